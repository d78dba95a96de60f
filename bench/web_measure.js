// Figures for the browser build in headless Chromium, emulating the phone of the browser
// tests, served by tools/web_server.py (as tools/serve_web.sh serves it):
// - on localhost: navigation to the first drawn picture (a fresh visit, nothing cached),
//   one frame drawn in full, and the page's CPU while the Title stands still for 10 s;
// - on a slow mobile network (150 ms round trip, 1.6 Mbit/s down, 750 kbit/s up, CPU
//   four times slower): navigation to the Title drawn, the bytes on the wire before it,
//   and the bytes of the whole game's download into the offline cache.
// Run from tests/web (where puppeteer-core is installed): node ../../bench/web_measure.js
"use strict";
const path = require("node:path");
const { serve, launch, phone, cachedWhole } = require(path.resolve(__dirname, "../tests/web/site.js"));
const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));
const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const kib = (n) => (n / 1024).toFixed(0) + " KiB";
const SLOW = { offline: false, latency: 150, download: 1.6e6 / 8, upload: 750e3 / 8 };

async function freshVisit(browser, site, slow) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(phone);
  if (slow) {
    await page.emulateNetworkConditions(SLOW);
    await page.emulateCPUThrottling(4);
  }
  site.state.sent = 0;
  await page.goto(site.url, { waitUntil: "domcontentloaded" });
  await page.waitForFunction(() => window.Module && Module.page && Module.page.firstPictureAt !== null, { timeout: 60000, polling: 20 });
  const drawn = await page.evaluate(() => Module.page.firstPictureAt);
  const before = site.state.sent;
  return { context, page, drawn, before };
}

(async () => {
  const site = await serve();
  const browser = await launch();
  const firsts = [];
  let page;
  for (let i = 0; i < 5; i++) {
    const visit = await freshVisit(browser, site, false);
    firsts.push(visit.drawn);
    page = visit.page;
    if (i < 4) await visit.context.close();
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

  const slow = [];
  for (let i = 0; i < 3; i++) {
    const visit = await freshVisit(browser, site, true);
    await cachedWhole(visit.page, 180000);
    slow.push({ drawn: visit.drawn, before: visit.before, whole: site.state.sent });
    await visit.context.close();
  }

  console.log(`localhost, navigation to first drawn picture: median ${median(firsts).toFixed(0)} ms (${firsts.map((f) => f.toFixed(0)).join(", ")})`);
  console.log(`one frame drawn in full, Title, 2532x1170: median ${frame.toFixed(2)} ms`);
  console.log(`idle 10 s on the Title: ${drawn} frames drawn, page CPU ${cpu.toFixed(2)} % of a core`);
  console.log(`slow mobile, navigation to the Title drawn: median ${median(slow.map((s) => s.drawn)).toFixed(0)} ms (${slow.map((s) => s.drawn.toFixed(0)).join(", ")})`);
  console.log(`slow mobile, on the wire before the Title: ${slow.map((s) => kib(s.before)).join(", ")}`);
  console.log(`whole game into the offline cache, on the wire: ${slow.map((s) => kib(s.whole)).join(", ")}`);
  await browser.close();
  site.close();
})();
