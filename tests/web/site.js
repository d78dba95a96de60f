// What the browser tests share: the built site served by the game's own server
// (tools/web_server.py) behind a proxy that can fail as networks and hosts do, and the
// system's Chromium emulating a phone held sideways.
"use strict";
const http = require("node:http");
const path = require("node:path");
const { spawn } = require("node:child_process");
const puppeteer = require("puppeteer-core");

const repo = path.resolve(__dirname, "../..");
const root = path.join(repo, "build/web");

// The server on a free port, for one folder.
function upstream(dir) {
  return new Promise((ok, fail) => {
    const proc = spawn("python3", [path.join(repo, "tools/web_server.py"), "--port", "0", "--quiet", dir], { stdio: ["ignore", "pipe", "inherit"] });
    proc.on("error", fail);
    process.on("exit", () => proc.kill());
    proc.on("exit", (code) => fail(new Error("web_server.py ended with " + code)));
    proc.stdout.once("data", (line) => {
      const m = /serving http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(line));
      if (m) ok({ proc, port: Number(m[1]) }); else fail(new Error("web_server.py said " + line));
    });
  });
}

// A file's request by the name the build gave it before its content hash: "escape.wasm"
// matches /escape.0123456789ab.wasm.
const named = (pathname, name) => {
  const dot = name.lastIndexOf(".");
  return new RegExp("/" + name.slice(0, dot).replace(/[.]/g, "\\.") + "\\.[0-9a-f]{12}\\" + name.slice(dot) + "$").test(pathname);
};

// Serves the site. The state steers it:
//   cut: every request fails as with no network;
//   fault(pathname): "404", "500", "truncate" (half the body, then the connection drops),
//     "hang" (no answer ever), or nothing to serve the file;
//   headers(pathname): headers to set on the answer, over the server's own.
// state.sent counts the bodies' bytes as they went out, as compressed on the wire.
// serveFrom(dir) switches to another build's folder.
async function serve(dir = root) {
  const state = { cut: false, fault: null, headers: null, requests: [], sent: 0 };
  let up = await upstream(dir);
  const server = http.createServer((req, res) => {
    const pathname = new URL(req.url, "http://localhost").pathname;
    state.requests.push(pathname);
    if (state.cut) { req.socket.destroy(); return; }
    const fault = state.fault ? state.fault(pathname) : null;
    if (fault === "hang") return;
    if (fault === "404" || fault === "500") { res.writeHead(Number(fault), { "Cache-Control": "no-store" }).end(); return; }
    const ask = http.request({ host: "127.0.0.1", port: up.port, path: req.url, method: req.method, headers: req.headers }, (answer) => {
      res.writeHead(answer.statusCode, { ...answer.headers, ...(state.headers ? state.headers(pathname) : {}) });
      answer.on("data", (c) => { state.sent += c.length; });
      if (fault !== "truncate") { answer.pipe(res); return; }
      const chunks = [];
      answer.on("data", (c) => chunks.push(c));
      answer.on("end", () => {
        const body = Buffer.concat(chunks);
        res.write(body.subarray(0, body.length >> 1), () => res.socket.destroy());
      });
    });
    ask.on("error", () => res.destroy());
    req.pipe(ask);
  });
  await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
  return {
    server,
    state,
    url: `http://localhost:${server.address().port}/`,
    async serveFrom(other) {
      const next = await upstream(other);
      up.proc.removeAllListeners("exit");
      up.proc.kill();
      up = next;
    },
    close() {
      up.proc.removeAllListeners("exit");
      up.proc.kill();
      server.closeAllConnections();
      server.close();
    },
  };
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
// error and uncaught exception in `errors`; `wait` for its first scene.
async function openPage(browser, url, { wait = true, page } = {}) {
  page = page || await browser.newPage();
  const errors = [];
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  page.on("pageerror", (e) => errors.push(e.message));
  await page.setViewport(phone);
  const started = Date.now();
  await page.goto(url, { waitUntil: "load" });
  if (wait) await titleUp(page);
  return { page, errors, started };
}

// The game runs and shows a scene. Polled by time: a page in the background gets no
// animation frames to poll by.
const titleUp = (page, timeout = 20000) => page.waitForFunction(
  () => window.Module && Module.page && typeof Module._escape_scene === "function" && Module.page.scene() !== "", { timeout, polling: 100 });

// The offline cache of the build being served holds every file the worker lists.
async function cachedWhole(page, timeout = 60000) {
  await page.waitForFunction(async () => {
    const names = (await caches.keys()).filter((k) => k.startsWith("escape-"));
    if (names.length !== 1) return false;
    const worker = await (await fetch("sw.js", { cache: "no-store" })).text().catch(() => "");
    const lists = worker.match(/const (CORE|REST) = (\[.*\]);/g);
    if (!lists) return false;
    const files = lists.flatMap((l) => JSON.parse(l.slice(l.indexOf("["), -1)));
    return (await (await caches.open(names[0])).keys()).length >= files.length;
  }, { timeout, polling: 250 });
}

module.exports = { serve, launch, openPage, titleUp, cachedWhole, named, phone, root, repo };
