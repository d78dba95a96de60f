// The Title's links in the browser build open the pages shipped beside the game, by their
// address relative to the game's page, and each page is there in both languages.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");
const { serve, launch, openPage, root } = require("./site.js");

const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

test("the title's links open the shipped pages", { timeout: 120000 }, async (t) => {
  assert.ok(fs.existsSync(path.join(root, "sw.js")), "build/web is not built: cmake --preset web");
  const site = await serve();
  const browser = await launch();
  t.after(async () => { await browser.close(); site.close(); });
  const { page } = await openPage(browser, site.url);
  await page.waitForFunction(() => Module.page.firstPictureAt !== null, { timeout: 10000 });

  for (const [button, file] of [["Canvas/walkthrough", "walkthrough.html"], ["Canvas/privacy", "privacy.html"],
                                ["Canvas/more_games", "about.html"]]) {
    const url = new URL("assets/pages/" + file, site.url).href;
    const at = await page.evaluate((p) => Module.page.where(p), button);
    assert.ok(at, `${button} is not on screen`);
    await page.touchscreen.tap(at.x, at.y);
    // The new tab, once it has loaded the page.
    let tab;
    for (let i = 0; i < 50 && !tab; ++i) {
      tab = browser.targets().find((x) => x.url() === url);
      if (!tab) await sleep(100);
    }
    assert.ok(tab, `${button} opened no tab at ${url}`);
    const shown = await tab.page();
    await shown.waitForSelector("section#ja", { timeout: 5000 });
    assert.ok(await shown.$("section#en"), `${file} has both languages`);
    await shown.close();
  }
});
