// Figures for the browser build in headless Chromium, emulating the phone of the browser
// tests: navigation to the first drawn picture (a fresh visit, nothing cached), one frame
// drawn in full, and the page's CPU while the Title stands still for 10 s.
// Run from tests/web (where puppeteer-core is installed): node ../../bench/web_measure.js
"use strict";
const path = require("node:path");
const { serve, launch, phone } = require(path.resolve(__dirname, "../tests/web/site.js"));
const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));
const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];

(async () => {
  const site = await serve();
  const browser = await launch();
  const firsts = [];
  let page;
  for (let i = 0; i < 5; i++) {
    const context = await browser.createBrowserContext();
    page = await context.newPage();
    await page.setViewport(phone);
    await page.goto(site.url, { waitUntil: "load" });
    await page.waitForFunction(() => window.Module && Module.page && Module.page.firstPictureAt !== null, { timeout: 20000 });
    firsts.push(await page.evaluate(() => Module.page.firstPictureAt));
    if (i < 4) await context.close();
  }
  await sleep(500);
  const frame = await page.evaluate(() => {
    const times = [];
    for (let i = 0; i < 30; i++) {
      Module._escape_redraw();
      const t0 = performance.now();
      Module._escape_pointer(1, -7, -1, -1);  // a release with no press: a frame, no tap
      times.push(performance.now() - t0);
    }
    return times.sort((a, b) => a - b)[15];
  });
  await sleep(1000);
  const before = await page.metrics();
  const drawnBefore = await page.evaluate(() => Module.page.framesDrawn);
  await sleep(10000);
  const after = await page.metrics();
  const drawn = (await page.evaluate(() => Module.page.framesDrawn)) - drawnBefore;
  const cpu = ((after.TaskDuration - before.TaskDuration) / 10) * 100;
  console.log(`navigation to first drawn picture: median ${median(firsts).toFixed(0)} ms (${firsts.map((f) => f.toFixed(0)).join(", ")})`);
  console.log(`one frame drawn in full, Title, 2532x1170: median ${frame.toFixed(2)} ms`);
  console.log(`idle 10 s on the Title: ${drawn} frames drawn, page CPU ${cpu.toFixed(2)} % of a core`);
  await browser.close();
  site.close();
})();
