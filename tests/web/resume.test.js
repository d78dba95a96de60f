// The room in progress in the browser: kept in local storage as it is played, so a page
// reloaded (a tab the phone discarded) at five points of Room 11's walkthrough comes back
// into the room, and the rest of the walkthrough passes by touch; leaving the room ends
// it, and a reload then shows the Title.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");
const { serve, launch, openPage, root } = require("./site.js");
const { playLines } = require("./play.js");

const repo = path.resolve(__dirname, "../..");
const kept = "escape:progress.room.json";
const stored = (page, key) => page.evaluate((k) => localStorage.getItem(k), key);

// Lines after which a reload leaves the room in progress: from entering it to its exit's tap.
function cuts(lines, room) {
  const entered = lines.indexOf(`expect scene ${room}`);
  const left = lines.indexOf("expect scene RoomSelect");
  let exitTap = entered;
  for (let i = entered; i < left; i++) if (lines[i].startsWith("tap ")) exitTap = i;
  const steps = [];
  for (let i = entered; i < exitTap; i++) if (lines[i].replace(/#.*/, "").trim()) steps.push(i);
  return [0, 1, 2, 3, 4].map((k) => steps[Math.round((k * (steps.length - 1)) / 4)]);
}

async function reloaded(page, scene) {
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction((s) => window.Module && Module.page && Module._escape_scene && Module.page.scene() === s,
    { timeout: 20000 }, scene);
}

test("the room in progress survives a reload", { timeout: 300000 }, async (t) => {
  assert.ok(fs.existsSync(path.join(root, "sw.js")), "build/web is not built: cmake --preset web");
  const site = await serve();
  const browser = await launch();
  t.after(async () => { await browser.close(); site.close(); });
  const { page, errors } = await openPage(browser, site.url);
  await playLines(page, fs.readFileSync(path.join(repo, "tests/fixtures/web/title_to_room11.txt"), "utf8").split("\n"),
    "title_to_room11.txt");

  await t.test("reloaded at five points of Room 11, it comes back each time and plays to the exit", async () => {
    const lines = fs.readFileSync(path.join(repo, "assets/walkthroughs/Room11.txt"), "utf8").split("\n");
    let from = 0;
    for (const cut of cuts(lines, "Room11")) {
      await playLines(page, lines.slice(from, cut + 1), "Room11.txt", from + 1);
      assert.ok(await stored(page, kept), `kept after line ${cut + 1}`);
      await reloaded(page, "Room11");
      from = cut + 1;
    }
    await playLines(page, lines.slice(from), "Room11.txt", from + 1);
    assert.strictEqual(await page.evaluate(() => Module.page.scene()), "RoomSelect");
    assert.strictEqual(JSON.parse(await stored(page, "escape:progress.json")).main11, 1);
    assert.strictEqual(await stored(page, kept), null, "clearing the room ended it");
    assert.deepStrictEqual(errors, []);
  });

  await t.test("left, the room is over: a reload shows the Title", async () => {
    await playLines(page, ["tap start_main1", "wait 1.2", "expect scene Room11", "tap move/main/left"], "enter");
    assert.ok(await stored(page, kept));
    await playLines(page, ["tap Canvas/bar/return_title", "tap canvas_leave/leave", "wait 1.2", "expect scene Title"],
      "leave");
    assert.strictEqual(await stored(page, kept), null);
    await reloaded(page, "Title");
    assert.deepStrictEqual(errors, []);
  });
});
