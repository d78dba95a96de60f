// A phone's first visit, and what the offline worker keeps: the network cut after the
// Title still plays Room 11 once the background caching is done; cut before it is done,
// a room says it cannot be loaded yet and comes back on "Try again"; a sound that failed
// is asked for again; a new build's cache is filled from the network and the old one goes
// only once the new one is whole.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const zlib = require("node:zlib");
const crypto = require("node:crypto");
const { serve, launch, openPage, titleUp, cachedWhole, named, root, repo } = require("./site.js");
const { play } = require("./play.js");

const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));
const room11Art = (p) => p.includes("/assets/art/room11/");
const shown = (page, id) => page.evaluate((i) => getComputedStyle(document.getElementById(i)).display !== "none", id);
const cacheNames = (page) => page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith("escape-")));

test("a first visit", { timeout: 300000 }, async (t) => {
  assert.ok(fs.existsSync(path.join(root, "sw.js")), "build/web is not built: cmake --preset web");
  const site = await serve();
  const browser = await launch();
  t.after(async () => { await browser.close(); site.close(); });

  await t.test("cut off after the Title, Room 11 plays once the background caching is done", async () => {
    const context = await browser.createBrowserContext();
    const { page } = await openPage(context, site.url);
    await cachedWhole(page);
    site.state.cut = true;
    try {
      await play(page, path.join(repo, "tests/fixtures/web/title_to_room11.txt"));
      await play(page, path.join(repo, "assets/walkthroughs/Room11.txt"));
      assert.strictEqual(await page.evaluate(() => Module.page.scene()), "RoomSelect");
      assert.strictEqual(await shown(page, "missing"), false);
    } finally {
      site.state.cut = false;
      await context.close();
    }
  });

  await t.test("cut off before the caching is done, a room says it cannot be loaded yet, and loads on Try again", async () => {
    const context = await browser.createBrowserContext();
    site.state.fault = (p) => (room11Art(p) ? "404" : null);
    const { page } = await openPage(context, site.url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000, polling: 100 });
    site.state.cut = true;
    site.state.fault = null;
    try {
      await page.reload({ waitUntil: "load" });
      await titleUp(page);
      await play(page, path.join(repo, "tests/fixtures/web/title_to_room11.txt"));
      await page.waitForFunction(() => getComputedStyle(document.getElementById("missing")).display !== "none", { timeout: 10000, polling: 100 });
      assert.match(await page.$eval("#missing", (e) => e.textContent), /This room cannot be loaded yet/);
      site.state.cut = false;
      await page.click("#missing-retry");
      await sleep(1500);
      assert.strictEqual(await shown(page, "missing"), false, "the room's pictures came on Try again");
      await play(page, path.join(repo, "assets/walkthroughs/Room11.txt"));
      assert.strictEqual(await page.evaluate(() => Module.page.scene()), "RoomSelect");
    } finally {
      site.state.cut = false;
      await context.close();
    }
  });

  await t.test("a sound that failed is fetched again the next time it is played", async () => {
    const context = await browser.createBrowserContext();
    const press = (p) => named(p, "press.mp3");
    site.state.fault = (p) => (press(p) ? "500" : null);
    const { page } = await openPage(context, site.url);
    try {
      await page.touchscreen.tap(5, 200);  // a tap on the bar beside the picture unlocks sound
      const asked = () => site.state.requests.filter(press).length;
      const played = async () => {
        const before = asked();
        await page.evaluate(() => Module.page.play(900, "assets/sounds/press.wav", 1, false, 900));
        for (let i = 0; i < 40 && asked() === before; i++) await sleep(50);
        return asked() - before;
      };
      assert.strictEqual(await played(), 1);
      site.state.fault = null;
      assert.strictEqual(await played(), 1, "asked for again after it failed");
      assert.strictEqual(await played(), 0, "kept once it came");
    } finally {
      site.state.fault = null;
      await context.close();
    }
  });
});

// A copy of the built site that differs as a new build would: another page and worker,
// and one picture of Room 11 with new bytes, so under a new name.
function nextBuild() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "escape-next-build-"));
  fs.cpSync(root, dir, { recursive: true });
  const worker = fs.readFileSync(path.join(dir, "sw.js"), "utf8");
  const picture = /"(assets\/art\/room11\/[^"]+\.svg)"/.exec(worker)[1];
  const bytes = Buffer.concat([fs.readFileSync(path.join(dir, picture)), Buffer.from("<!-- the next build -->\n")]);
  const hash = crypto.createHash("sha256").update(bytes).digest("hex").slice(0, 12);
  const renamed = picture.replace(/\.[0-9a-f]{12}\.svg$/, "." + hash + ".svg");
  fs.writeFileSync(path.join(dir, renamed), bytes);
  const rewrite = (name, change) => {
    const file = path.join(dir, name);
    const text = change(fs.readFileSync(file, "utf8").split(picture).join(renamed));
    fs.writeFileSync(file, text);
    fs.writeFileSync(file + ".br", zlib.brotliCompressSync(text));
    fs.writeFileSync(file + ".gz", zlib.gzipSync(text));
  };
  rewrite("index.html", (s) => s.replace("<title>", "<!-- the next build -->\n<title>"));
  let version = "";
  rewrite("sw.js", (s) => s.replace(/const VERSION = "([0-9a-f]+)"/, (m, v) => {
    version = v.split("").reverse().join("");
    return `const VERSION = "${version}"`;
  }));
  return { dir, cache: "escape-" + version, renamed: "/" + renamed };
}

test("a new build", { timeout: 300000 }, async (t) => {
  const site = await serve();
  const browser = await launch();
  const next = nextBuild();
  t.after(async () => { await browser.close(); site.close(); fs.rmSync(next.dir, { recursive: true, force: true }); });

  await t.test("fills its cache from the network, not the HTTP cache, and drops the old one once it is whole", async () => {
    // A host that lets the browser keep the page for an hour.
    site.state.headers = (p) => (p === "/" || p === "/index.html" ? { "cache-control": "max-age=3600" } : null);
    const { page } = await openPage(browser, site.url);
    await cachedWhole(page);
    const [old] = await cacheNames(page);

    await site.serveFrom(next.dir);
    site.state.fault = (p) => (p === next.renamed ? "404" : null);
    await page.reload({ waitUntil: "load" });
    await titleUp(page);
    await page.waitForFunction(async (name) => (await caches.keys()).includes(name), { timeout: 20000, polling: 250 }, next.cache);
    await sleep(3000);
    assert.deepStrictEqual((await cacheNames(page)).sort(), [old, next.cache].sort(), "the old cache stays while the new one lacks files");

    site.state.fault = null;
    await page.reload({ waitUntil: "load" });
    await titleUp(page);
    await cachedWhole(page);
    assert.deepStrictEqual(await cacheNames(page), [next.cache]);
    const page0 = await page.evaluate(async (name) => (await (await caches.open(name)).match("index.html")).text(), next.cache);
    assert.match(page0, /the next build/, "the new cache holds the new build's page");
  });
});
