// The start when a file fails: each file the start needs answering 404 or 500, cut off
// halfway, or never answering. The page must say so in the browser's language, not stay
// black, and start the game on "Try again" once the file is served. A browser without
// the WebAssembly features the game needs is told so.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const { serve, launch, titleUp, named, phone } = require("./site.js");

const FAILED = {
  en: "The game could not be loaded. Check the network and try again.",
  ja: "ゲームを読み込めませんでした。ネットの接続を確かめて、もう一度お試しください。",
};
const UNSUPPORTED = { en: /cannot run the game/, ja: /このブラウザではゲームを動かせません/ };

const cases = [];
for (const file of ["escape.wasm", "escape.data", "escape.js", "game.js"]) {
  for (const fault of ["404", "500", "truncate", "hang"]) cases.push({ file, fault, lang: "en" });
}
cases.push({ file: "font.woff2", fault: "hang", lang: "en" });
cases.push({ file: "escape.wasm", fault: "500", lang: "ja" });

// A fresh visit, the browser set to lang, with `before` run ahead of the page's scripts.
async function visit(browser, site, lang, before) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const thrown = [];
  page.on("pageerror", (e) => thrown.push(e.message));
  await page.setViewport(phone);
  if (lang === "ja") await page.evaluateOnNewDocument(() => Object.defineProperty(Navigator.prototype, "language", { get: () => "ja-JP" }));
  if (before) await page.evaluateOnNewDocument(before);
  await page.goto(site.url, { waitUntil: "load" });
  return { context, page, thrown };
}

test("the start when a file fails", { timeout: 400000 }, async (t) => {
  const site = await serve();
  const browser = await launch();
  t.after(async () => { await browser.close(); site.close(); });

  for (const { file, fault, lang } of cases) {
    await t.test(`${file} ${fault} (${lang}): the page says so, and Try again starts the game`, async () => {
      site.state.fault = (p) => (named(p, file) ? fault : null);
      const { context, page, thrown } = await visit(browser, site, lang);
      try {
        await page.waitForSelector("#retry:not([hidden])", { timeout: 15000 });
        assert.strictEqual(await page.$eval("#status", (e) => e.textContent), FAILED[lang]);
        assert.strictEqual(await page.$eval("#loading", (e) => getComputedStyle(e).display), "flex");
        site.state.fault = null;
        await page.click("#retry");
        await titleUp(page);
        assert.strictEqual(await page.evaluate(() => Module.page.scene()), "Title");
        await page.waitForFunction(() => Module.page.firstPictureAt !== null, { timeout: 10000, polling: 100 });
        assert.strictEqual(await page.$("#loading"), null, "the loading card is gone");
        assert.deepStrictEqual(thrown, []);
      } finally {
        site.state.fault = null;
        await context.close();
      }
    });
  }

  for (const lang of ["en", "ja"]) {
    await t.test(`a browser without WebAssembly exceptions or tail calls is told so (${lang})`, async () => {
      const asked = site.state.requests.length;
      const { context, page, thrown } = await visit(browser, site, lang, () => { WebAssembly.validate = () => false; });
      try {
        assert.match(await page.$eval("#status", (e) => e.textContent), UNSUPPORTED[lang]);
        assert.strictEqual(await page.$eval("html", (e) => e.lang), lang);
        assert.ok(!site.state.requests.slice(asked).some((p) => named(p, "escape.wasm")), "the game's files were not fetched");
        assert.strictEqual(await page.evaluate(() => typeof window.Module), "undefined", "the game was not started");
        assert.deepStrictEqual(thrown, []);
      } finally {
        await context.close();
      }
    });
  }
});
