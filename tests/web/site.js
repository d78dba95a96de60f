// What the browser tests share: the built site served on a local port, and the system's
// Chromium emulating a phone held sideways.
"use strict";
const http = require("node:http");
const fs = require("node:fs");
const path = require("node:path");
const assert = require("node:assert");
const puppeteer = require("puppeteer-core");

const root = path.resolve(__dirname, "../../build/web");
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".svg": "image/svg+xml",
  ".wav": "audio/wav", ".ttf": "font/ttf", ".json": "application/json", ".webmanifest": "application/manifest+json",
  ".data": "application/octet-stream", ".png": "image/png" };

// Serves the site; `offline.cut = true` makes every request fail as with no network.
function serve() {
  const state = { cut: false, requests: [] };
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, "http://localhost");
    state.requests.push(url.pathname);
    if (state.cut) { req.socket.destroy(); return; }
    const file = path.normalize(path.join(root, decodeURIComponent(url.pathname === "/" ? "/index.html" : url.pathname)));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-cache" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((ok) => server.listen(0, "127.0.0.1", () => ok({ server, state, url: `http://localhost:${server.address().port}/` })));
}

const phone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };

async function launch() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--autoplay-policy=user-gesture-required", "--lang=en-US"],
  });
}

// A page that records every console error and uncaught exception in `errors`.
async function openPage(browser, url) {
  const page = await browser.newPage();
  const errors = [];
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  page.on("pageerror", (e) => errors.push(e.message));
  await page.setViewport(phone);
  const started = Date.now();
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(() => window.Module && Module.page && typeof Module._escape_scene === "function" && Module.page.scene() !== "", { timeout: 20000 });
  return { page, errors, started };
}

const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

// Plays the lines of a script by touch: each tap goes where the page says its object
// stands. `name` and `first` (the number of the first line) say where a failing step is.
async function playLines(page, lines, name, first = 1) {
  for (const [i, raw] of lines.entries()) {
    const line = raw.replace(/#.*/, "").trim();
    if (!line) continue;
    const where = `${name}:${first + i}: ${line}`;
    const [verb, ...rest] = line.split(/\s+/);
    if (verb === "tap" && rest.length === 1) {
      const at = await page.evaluate((p) => Module.page.where(p), rest[0]);
      assert.ok(at, `${where}: not on screen, or another object would take the tap`);
      await page.touchscreen.tap(at.x, at.y);
    } else if (verb === "tap") {
      const vp = page.viewport();
      await page.touchscreen.tap(Number(rest[0]) * vp.width, Number(rest[1]) * vp.height);
    } else if (verb === "wait") {
      await sleep(Number(rest[0]) * 1000 + 40);
    } else if (verb === "expect") {
      const why = await page.evaluate((l) => Module.page.check(l), line);
      assert.strictEqual(why, "", `${where}: ${why}`);
    }
  }
}

module.exports = { serve, launch, openPage, phone, root, playLines };
