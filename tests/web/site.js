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
    // A profile of its own each launch (puppeteer's), nothing fetched behind the tests' backs;
    // the sandbox cannot run as root.
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", "--autoplay-policy=user-gesture-required", "--lang=en-US",
      ...(process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [])],
  });
}

// A page (a new one of `browser`, or `page` as it is prepared) that records every console
// error and uncaught exception in `errors`.
async function openPage(browser, url, page) {
  page = page || await browser.newPage();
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

module.exports = { serve, launch, openPage, phone, root };
