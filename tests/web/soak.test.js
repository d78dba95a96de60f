// A soak: thousands of random touches, fast, over the Title, the room select and Room 11,
// each scene in turn, with no page error and no growth of memory beyond what the first
// round of the three scenes settled at.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");
const { serve, launch, openPage, root } = require("./site.js");
const { sleep } = require("./play.js");

const TAPS_PER_SCENE = 1000;
// The way from one scene to the next: what to tap, or the back key while it is covered.
const ROUTE = {
  Title: { RoomSelect: "Canvas/start", Room11: "Canvas/start" },
  RoomSelect: { Title: "Canvas/back", Room11: "start_main1" },
  Room11: { Title: "canvas_leave/leave", RoomSelect: "canvas_leave/leave" },
};

// Random numbers that repeat from run to run, so that a failure can be played again.
function random(seed) {
  return () => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed / 2147483648;
  };
}

test("a soak of random touches", { timeout: 300000 }, async (t) => {
  assert.ok(fs.existsSync(path.join(root, "sw.js")), "build/web is not built: cmake --preset web");
  const site = await serve();
  const browser = await launch();
  t.after(async () => { await browser.close(); site.close(); });
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  // Links are counted, not opened: the soak stays on this page and off the network.
  await page.evaluateOnNewDocument(() => {
    window.linksOpened = 0;
    window.open = () => { window.linksOpened++; return null; };
  });
  const { errors } = await openPage(context, site.url, { page });
  const cdp = await page.createCDPSession();
  const scene = () => page.evaluate(() => Module.page.scene());

  async function reach(target) {
    for (let step = 0; step < 40; step++) {
      const now = await scene();
      if (now === target) return;
      const at = ROUTE[now] && (await page.evaluate((p) => Module.page.where(p), ROUTE[now][target]));
      if (at) {
        await page.touchscreen.tap(at.x, at.y);
        await sleep(900);
      } else {
        // A panel or a card covers the way; in a room, the back key asks to leave.
        await page.keyboard.press("Escape");
        await page.touchscreen.tap(2, 2);  // and a tap takes away the quit card, if it is up
        await sleep(300);
      }
    }
    assert.fail(`the soak could not get back to ${target} from ${await scene()}`);
  }

  async function memory() {
    await cdp.send("HeapProfiler.collectGarbage");
    const { JSHeapUsedSize } = await page.metrics();
    const wasm = await page.evaluate(() => Module.HEAPF32.buffer.byteLength);
    return { heap: JSHeapUsedSize, wasm };
  }

  // A first round of the three scenes fills the caches that stay: the pictures and sounds.
  for (const s of ["RoomSelect", "Room11", "Title"]) await reach(s);
  await sleep(1000);
  const before = await memory();

  const next = random(20241226);
  const { width, height } = page.viewport();
  const tapped = {};
  let taps = 0;
  for (const target of ["Title", "RoomSelect", "Room11"]) {
    await reach(target);
    for (let n = 0; n < TAPS_PER_SCENE; n += 20) {
      if ((await scene()) !== target) await reach(target);
      // Twenty touches sent at once, as fast as the browser takes them.
      const sent = [];
      for (let k = 0; k < 20; k++) {
        const point = { x: next() * width, y: next() * height, id: k };
        sent.push(cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [point] }));
        sent.push(cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] }));
      }
      await Promise.all(sent);
      taps += 20;
      tapped[target] = (tapped[target] || 0) + 20;
    }
  }
  await sleep(1500);
  const after = await memory();
  const mib = (b) => (b / 1048576).toFixed(2) + " MiB";
  t.diagnostic(`${taps} taps (${JSON.stringify(tapped)}), ${await page.evaluate(() => linksOpened)} links; ` +
    `JS heap ${mib(before.heap)} -> ${mib(after.heap)}, wasm ${mib(before.wasm)} -> ${mib(after.wasm)}`);

  assert.deepStrictEqual(errors, []);
  assert.ok(after.heap < before.heap * 1.5 + 512 * 1024, `the JS heap grew from ${mib(before.heap)} to ${mib(after.heap)}`);
  assert.strictEqual(after.wasm, before.wasm, `the game's memory grew from ${mib(before.wasm)} to ${mib(after.wasm)}`);
  // Still playing: the way to Room 11 is open.
  await reach("Room11");
  await context.close();
});
