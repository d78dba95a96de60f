// What the browser takes away from a page and gives back: the canvases' pixels (lost on a
// huge resize, restored blank), and the page itself (hidden behind another tab).
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");
const { serve, launch, openPage, phone, root } = require("./site.js");
const { play, pixelsAt, sleep } = require("./play.js");

// The Title's sign is red and its start button teal, when the pictures are drawn.
async function titleDrawn(page) {
  // The picture stands below the banner's strip, 1920 x 1080 device pixels in the middle.
  const [sign, start] = await pixelsAt(page, [[0.315, 0.262], [0.5, 0.64]]);
  return sign[0] > 180 && sign[1] < 120 && sign[2] < 120 && start[1] > 120 && start[0] < 110;
}

test("lost canvases and hidden pages", { timeout: 120000 }, async (t) => {
  assert.ok(fs.existsSync(path.join(root, "sw.js")), "build/web is not built: cmake --preset web");
  const site = await serve();
  const browser = await launch();
  t.after(async () => { await browser.close(); site.close(); });

  await t.test("the pictures are back after the canvases were lost", async () => {
    const { page, errors } = await openPage(browser, site.url);
    await page.waitForFunction(() => Module.page.firstPictureAt !== null, { timeout: 10000 });
    await sleep(300);
    assert.ok(await titleDrawn(page), "drawn before");
    await page.evaluate(() => {
      window.canvasEvents = [];
      const c = document.getElementById("game");
      for (const e of ["contextlost", "contextrestored"]) c.addEventListener(e, () => canvasEvents.push(e));
    });
    // Far past the largest canvas the browser keeps (8000 x 8000 points, three pixels each).
    await page.setViewport({ ...phone, width: 8000, height: 8000 });
    await page.waitForFunction(() => canvasEvents.includes("contextlost"), { timeout: 10000 });
    await page.setViewport(phone);
    await page.waitForFunction(() => canvasEvents.includes("contextrestored"), { timeout: 10000 });
    await sleep(500);
    assert.ok(await titleDrawn(page), "drawn again once the canvas is back");
    // And the game goes on: a tap still lands.
    await play(page, "start", "tap Canvas/start\nwait 0.8\nexpect scene RoomSelect");
    assert.deepStrictEqual(errors, []);
    await page.close();
  });

  await t.test("the music pauses while the page is hidden, and no effect plays then", async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    // Every audio context the page makes, and every sound it starts, with the page's state then.
    await page.evaluateOnNewDocument(() => {
      window.sound = { contexts: [], starts: [] };
      const Context = window.AudioContext;
      window.AudioContext = class extends Context {
        constructor(...a) { super(...a); sound.contexts.push(this); }
      };
      const start = AudioBufferSourceNode.prototype.start;
      AudioBufferSourceNode.prototype.start = function (...a) {
        sound.starts.push({ loop: this.loop, hidden: document.hidden });
        return start.apply(this, a);
      };
    });
    const { errors } = await openPage(context, site.url, { page });
    const clock = () => page.evaluate(() => ({ state: sound.contexts[0].state, time: sound.contexts[0].currentTime }));
    // The first tap unlocks sound; the title's music starts.
    await play(page, "open", "tap Canvas/option");
    await page.waitForFunction(() => sound.starts.some((s) => s.loop) && sound.contexts[0].state === "running", { timeout: 10000 });
    const playing = await clock();
    await sleep(300);
    assert.ok((await clock()).time > playing.time, "the music plays");

    const other = await context.newPage();
    await other.bringToFront();
    await page.waitForFunction(() => document.hidden && sound.contexts[0].state === "suspended", { timeout: 5000 });
    const paused = await clock();
    await sleep(500);
    assert.strictEqual((await clock()).time, paused.time, "the music is paused while hidden");
    // A tap that asks for an effect while the page is hidden (the browser sends a hidden
    // page no touches, so the page's own events stand in): the panel closes, silently.
    const effectsBefore = (await page.evaluate(() => sound.starts)).filter((s) => !s.loop).length;
    await page.evaluate(() => {
      const at = Module.page.where("Canvas_option/close");
      const c = document.getElementById("game");
      for (const type of ["pointerdown", "pointerup"])
        c.dispatchEvent(new PointerEvent(type, { clientX: at.x, clientY: at.y, pointerId: 7, pointerType: "touch", isPrimary: true, bubbles: true, cancelable: true }));
    });
    assert.strictEqual(await page.evaluate(() => Module.page.check("expect hidden Canvas_option")), "", "the tap was played");
    const starts = await page.evaluate(() => sound.starts);
    assert.deepStrictEqual(starts.filter((s) => s.hidden && !s.loop), [], "no effect started while hidden");
    assert.strictEqual(starts.filter((s) => !s.loop).length, effectsBefore);

    await page.bringToFront();
    await page.waitForFunction(() => !document.hidden && sound.contexts[0].state === "running", { timeout: 5000 });
    const back = await clock();
    await sleep(300);
    assert.ok((await clock()).time > back.time, "the music goes on when the page is shown");
    assert.strictEqual((await page.evaluate(() => sound.starts)).filter((s) => s.loop).length, 1, "the same music, resumed");
    await play(page, "open again", "tap Canvas/option\nwait 0.3");
    assert.ok((await page.evaluate(() => sound.starts)).filter((s) => !s.loop).length > effectsBefore, "effects play again");
    assert.deepStrictEqual(errors, []);
    await context.close();
  });
});
