// The browser build in the system's Chromium, emulating a phone held sideways (844 x 390,
// three device pixels to the CSS pixel, touch): it loads cleanly and draws the Title, Room
// 11 is played through by touches where the objects stand, progress survives a reload and
// a turn of the phone, and the game plays with the network cut after the first visit.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");
const { serve, launch, openPage, cachedWhole, phone, root } = require("./site.js");
const { play, pixelsAt, repo, sleep } = require("./play.js");

const progress = (page) => page.evaluate(() => JSON.parse(localStorage.getItem("escape:progress.json") || "{}"));

test("the browser build", { timeout: 240000 }, async (t) => {
  assert.ok(fs.existsSync(path.join(root, "sw.js")), "build/web is not built: cmake --preset web");
  const site = await serve();
  const browser = await launch();
  t.after(async () => { await browser.close(); site.close(); });
  const { page, errors } = await openPage(browser, site.url);

  await t.test("loads with no console error and draws the Title", async () => {
    await page.waitForFunction(() => Module.page.firstPictureAt !== null, { timeout: 10000 });
    await sleep(300);
    assert.strictEqual(await page.evaluate(() => Module.page.scene()), "Title");
    // The picture stands below the banner's strip (90 of 1170 device pixels), 1920 x 1080 in the middle.
    const [bar, banner, sign, start] = await pixelsAt(page, [[0.03, 0.5], [0.5, 0.03], [0.315, 0.262], [0.5, 0.64]]);
    assert.deepStrictEqual(bar.slice(0, 3), [0, 0, 0], "the bars beside the 16:9 picture are black");
    assert.ok(banner[2] > banner[0] && banner[0] < 60, `the banner is night blue, not ${banner}`);
    assert.ok(sign[0] > 180 && sign[1] < 120 && sign[2] < 120, `the title's sign is red, not ${sign}`);
    assert.ok(start[1] > 120 && start[0] < 110, `the start button is teal, not ${start}`);
    const canvas = await page.evaluate(() => [document.getElementById("game").width, document.getElementById("game").height]);
    assert.deepStrictEqual(canvas, [phone.width * 3, phone.height * 3], "drawn at the device's pixels");
    assert.deepStrictEqual(errors, []);
  });

  await t.test("a still screen draws nothing", async () => {
    const before = await page.evaluate(() => Module.page.framesDrawn);
    await sleep(1000);
    assert.strictEqual(await page.evaluate(() => Module.page.framesDrawn), before);
  });

  await t.test("Room 11 is played by touch to its exit", async () => {
    await play(page, path.join(repo, "tests/fixtures/web/title_to_room11.txt"));
    await play(page, path.join(repo, "assets/walkthroughs/Room11.txt"));
    assert.strictEqual(await page.evaluate(() => Module.page.scene()), "RoomSelect");
    assert.strictEqual((await progress(page)).main11, 1);
    assert.deepStrictEqual(errors, []);
  });

  await t.test("a reload and a turn of the phone keep slot 2 open and taps on target", async () => {
    await page.reload({ waitUntil: "load" });
    await page.waitForFunction(() => window.Module && Module.page && Module._escape_scene && Module.page.scene() === "Title");
    await page.setViewport({ ...phone, width: phone.height, height: phone.width, isLandscape: false });
    await sleep(200);
    assert.strictEqual(await page.evaluate(() => getComputedStyle(document.getElementById("turn")).display), "flex");
    await page.setViewport(phone);
    await sleep(200);
    await play(page, path.join(repo, "tests/scripts/room11_cleared.txt"));
    assert.deepStrictEqual(errors, []);
  });

  await t.test("with the network cut after the first visit, the game loads and plays", async () => {
    await cachedWhole(page);
    site.state.cut = true;
    await page.reload({ waitUntil: "load" });
    await page.waitForFunction(() => window.Module && Module.page && Module._escape_scene && Module.page.scene() === "Title", { timeout: 20000 });
    await play(page, path.join(repo, "tests/scripts/room11_cleared.txt"));
    site.state.cut = false;
  });
});
