// Saved progress in the browser under the faults a phone's storage has: reads refused
// (once, always, or the whole storage), a state that cannot be read, one as large as the
// quota, and storage full when a room is cleared. Either progress is kept, or the player
// is told on screen, and nothing stored is lost to a fault in reading it.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");
const { serve, launch, phone, root } = require("./site.js");
const { play, pixelsAt, repo, sleep } = require("./play.js");

const KEY = "escape:progress.json";
const RESET = "tap Canvas/option\ntap Canvas_option/reset\ntap Canvas_option/confirm/erase\nwait 0.6\nexpect scene RoomSelect";

// A page of its own (its own storage and offline worker) whose storage holds `items`
// when the game starts, with `fault` run before the page's own scripts on every load.
async function gameWith(browser, url, items, fault, language) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  page.on("console", (m) => { if (m.type() === "error" && !/Failed to load resource/.test(m.text())) errors.push(m.text()); });
  await page.setViewport(phone);
  // Another document of the site, so that the game does not start before the items are in.
  await page.goto(url + "icon.svg");
  await page.evaluate((all) => { for (const [k, v] of Object.entries(all)) localStorage.setItem(k, v); }, items);
  if (language) await page.evaluateOnNewDocument((l) => Object.defineProperty(navigator, "language", { get: () => l }), language);
  const injected = fault ? await page.evaluateOnNewDocument(fault) : null;
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(() => window.Module && Module._escape_scene && Module.page.scene() === "Title", { timeout: 20000 });
  await sleep(200);
  return {
    page, errors, context,
    // Read from a page of its own, where no fault is injected.
    stored: async () => {
      const other = await context.newPage();
      await other.goto(url + "icon.svg");
      const all = await other.evaluate(() => Object.fromEntries(Object.keys(localStorage).map((k) => [k, localStorage.getItem(k)])));
      await other.close();
      return all;
    },
    shown: (p) => page.evaluate((q) => Module.page.check("expect shown " + q) === "", p),
    lift: async () => { if (injected) await page.removeScriptToEvaluateOnNewDocument(injected.identifier); },
    reload: async () => {
      await page.reload({ waitUntil: "load" });
      await page.waitForFunction(() => window.Module && Module._escape_scene && Module.page.scene() === "Title", { timeout: 20000 });
      await sleep(200);
    },
  };
}

test("saved progress in the browser", { timeout: 300000 }, async (t) => {
  assert.ok(fs.existsSync(path.join(root, "sw.js")), "build/web is not built: cmake --preset web");
  const site = await serve();
  const browser = await launch();
  t.after(async () => { await browser.close(); site.close(); });
  const seed = { [KEY]: '{\n  "main11": 1,\n  "main7": 1\n}\n', "escape:notes.txt": "the player's own" };

  await t.test("storage that refuses a read once is read on a second try", async () => {
    const g = await gameWith(browser, site.url, seed, () => {
      const get = Storage.prototype.getItem;
      let refused = false;
      Storage.prototype.getItem = function (key) {
        if (!refused && key.startsWith("escape:")) { refused = true; throw new DOMException("not now", "SecurityError"); }
        return get.call(this, key);
      };
    });
    assert.strictEqual(await g.page.evaluate(() => Module.page.check("expect pref main7 1")), "");
    assert.strictEqual(await g.shown("Canvas_progress/note_not_saved"), false);
    assert.deepStrictEqual(await g.stored(), seed);
    assert.deepStrictEqual(g.errors, []);
    await g.context.close();
  });

  // A reset is the save that would do the most harm: it writes an empty state.
  for (const [name, fault] of [
    ["every read of an item refused", () => {
      Storage.prototype.getItem = function () { throw new DOMException("refused", "SecurityError"); };
    }],
    ["the whole storage refused", () => {
      Object.defineProperty(window, "localStorage", { get() { throw new DOMException("refused", "SecurityError"); } });
    }],
  ]) {
    await t.test(`with ${name}, nothing stored is written over or removed, and the player is told`, async () => {
      const g = await gameWith(browser, site.url, seed, fault);
      assert.ok(await g.shown("Canvas_progress/note_not_saved/text_en"), "the title says progress cannot be saved");
      await play(g.page, "reset", RESET);
      assert.ok(await g.shown("Canvas_progress/note_not_saved/text_en"), "and the room select says it again");
      assert.deepStrictEqual(await g.stored(), seed);
      await g.lift();
      await g.reload();
      assert.strictEqual(await g.page.evaluate(() => Module.page.check("expect pref main7 1")), "");
      assert.strictEqual(await g.shown("Canvas_progress/note_not_saved"), false);
      assert.deepStrictEqual(g.errors, []);
      await g.context.close();
    });
  }

  await t.test("an unreadable state is set aside and the player told, in either language", async () => {
    const cases = [
      ["{\"main11\": ", "en"],
      ["{\"main11\": \"yes\"}", "en"],
      ["{\"main11\": 4294967297}", "ja"],
      ["[1, 2]", "ja"],
    ];
    for (const [text, language] of cases) {
      const g = await gameWith(browser, site.url, { [KEY]: text }, null, language);
      const other = language === "en" ? "jp" : "en";
      assert.ok(await g.shown(`Canvas_progress/note_set_aside/text_${language === "en" ? "en" : "jp"}`), `${text}: told`);
      assert.strictEqual(await g.shown(`Canvas_progress/note_set_aside/text_${other}`), false);
      const stored = await g.stored();
      const aside = Object.keys(stored).filter((k) => k.startsWith(KEY + ".broken-"));
      assert.strictEqual(aside.length, 1, `${text}: one copy set aside`);
      assert.strictEqual(stored[aside[0]], text);
      assert.ok(!(KEY in stored), `${text}: the progress item is free for the next save`);
      // On screen: the note's dark strip, beside its words.
      // The picture stands below the banner's strip (90 device pixels), 16:9 in the middle.
      const bannerH = 90 / phone.deviceScaleFactor, pictureH = phone.height - bannerH;
      const [strip] = await pixelsAt(g.page, [[0.5 + (750 / 1920) * (pictureH * 16 / 9) / phone.width,
                                               (bannerH + pictureH * (0.5 + 361 / 1080)) / phone.height]]);
      assert.ok(strip[0] < 80 && strip[1] < 70 && strip[2] < 90, `${text}: the note is drawn, not ${strip}`);
      await g.reload();
      assert.strictEqual(await g.shown("Canvas_progress/note_set_aside"), false, `${text}: told once`);
      assert.deepStrictEqual(g.errors, []);
      await g.context.close();
    }
  });

  await t.test("a state as large as the quota is set aside as a bounded copy, and saves go on", async () => {
    // A copy set aside whole on an earlier visit stays whole.
    const earlier = { [KEY + ".broken-20250101-000000"]: "y".repeat(100000) };
    const huge = "x".repeat(5100000);
    const g = await gameWith(browser, site.url, { [KEY]: huge, ...earlier });
    assert.ok(await g.shown("Canvas_progress/note_set_aside"));
    let stored = await g.stored();
    const aside = Object.keys(stored).filter((k) => k.startsWith(KEY + ".broken-") && !(k in earlier));
    assert.strictEqual(aside.length, 1);
    assert.strictEqual(stored[aside[0]], huge.slice(0, 65536), "its first 64 KiB");
    assert.ok(!(KEY in stored));
    await play(g.page, "reset", RESET);
    assert.strictEqual(await g.shown("Canvas_progress/note_not_saved"), false);
    stored = await g.stored();
    assert.deepStrictEqual(JSON.parse(stored[KEY]), {});
    for (const [k, v] of Object.entries(earlier)) assert.strictEqual(stored[k], v);
    await g.reload();
    assert.strictEqual(await g.shown("Canvas_progress/note_set_aside"), false, "nothing left to set aside");
    assert.deepStrictEqual(g.errors, []);
    await g.context.close();
  });

  await t.test("storage full when a room is cleared: the player is told, plays on with the clear, and a later save succeeds", async () => {
    const g = await gameWith(browser, site.url, {});
    // Fill what is left of the quota, to the last character.
    const filled = await g.page.evaluate(() => {
      let n = 0;
      for (let size = 1 << 22; size >= 1; size >>= 1) {
        for (;;) {
          try { localStorage.setItem("filler" + n, "f".repeat(size)); n++; } catch (e) { break; }
        }
      }
      return n;
    });
    assert.ok(filled > 0);
    await play(g.page, path.join(repo, "tests/fixtures/web/title_to_room11.txt"));
    await play(g.page, path.join(repo, "assets/walkthroughs/Room11.txt"));
    assert.strictEqual(await g.page.evaluate(() => Module.page.scene()), "RoomSelect");
    assert.ok(await g.shown("Canvas_progress/note_not_saved/text_en"), "the room select says the clear could not be saved");
    assert.strictEqual(await g.page.evaluate(() => Module.page.check("expect shown start_main2")), "", "kept for this visit");
    const stored = await g.stored();
    assert.ok(!(KEY in stored));
    assert.strictEqual(Object.keys(stored).length, filled, "what filled the storage is left as it was");
    // With room again, the next save is stored.
    await g.page.evaluate(() => { for (const k of Object.keys(localStorage)) if (k.startsWith("filler")) localStorage.removeItem(k); });
    await play(g.page, "back", "tap Canvas/back\nwait 0.8\nexpect scene Title");
    await play(g.page, "reset", RESET);
    assert.deepStrictEqual(JSON.parse((await g.stored())[KEY]), {});
    assert.deepStrictEqual(g.errors, []);
    await g.context.close();
  });
});
