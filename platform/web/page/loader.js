// The page's start, written into index.html so that it begins at once: it checks that
// the browser can run the game, fetches the game's files with a progress bar counting
// their bytes, says so with a "Try again" when one fails, and then starts the game.
// The build fills in SITE: every file by its content-named address, and its size.
"use strict";

(function () {
  const SITE = __SITE__;
  const STALL_MS = 8000;  // no byte for this long: the file is not coming

  const lang = (navigator.language || "en").slice(0, 2).toLowerCase() === "ja" ? "ja" : "en";
  document.documentElement.lang = lang;
  for (const el of document.querySelectorAll("[data-" + lang + "]")) el.textContent = el.dataset[lang];
  const TEXT = {
    en: {
      unsupported: "This browser cannot run the game. It needs WebAssembly with exceptions and tail calls: Chrome or Android 112+, Firefox 121+ or Safari 18.2+.",
      failed: "The game could not be loaded. Check the network and try again.",
    },
    ja: {
      unsupported: "このブラウザではゲームを動かせません。例外と末尾呼び出しに対応したWebAssemblyが必要です（Chrome・Android 112以降、Firefox 121以降、Safari 18.2以降）。",
      failed: "ゲームを読み込めませんでした。ネットの接続を確かめて、もう一度お試しください。",
    },
  }[lang];

  const card = document.getElementById("loading");
  const bar = document.getElementById("bar");
  const status = document.getElementById("status");
  const retry = document.getElementById("retry");

  // Where the game's pictures and sounds are, by the names the game knows them by.
  window.escapeSite = {
    art: (file) => (SITE.art[file] ? SITE.art[file][0] : "assets/art/" + file),
    sound(url) {
      const s = SITE.sounds[url.slice(url.lastIndexOf("/") + 1)];
      return s ? { url: s.url, loop: s.loop || null } : { url, loop: null };
    },
  };

  // The smallest modules that use the two features the game is built with.
  const bytes = (list) => new Uint8Array(list);
  const exceptions = bytes([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 8, 1, 6, 0, 6, 64, 25, 11, 11]);
  const tailCalls = bytes([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 6, 1, 4, 0, 18, 0, 11]);
  function canRun() {
    try {
      return typeof WebAssembly === "object" && WebAssembly.validate(exceptions) && WebAssembly.validate(tailCalls);
    } catch (e) {
      return false;
    }
  }
  if (!canRun()) {
    bar.hidden = true;
    status.textContent = TEXT.unsupported;
    return;
  }

  // --- the game's files, fetched at once, their bytes counted as they arrive ---------------
  const wanted = ["game.js", "escape.js", "escape.wasm", "escape.data", "font"];
  const total = wanted.reduce((n, name) => n + SITE.core[name][1], 0);
  const got = new Map();       // name -> bytes so far, of the current attempt
  const done = new Map();      // name -> ArrayBuffer
  function shown() {
    let n = 0;
    for (const v of got.values()) n += v;
    const percent = Math.min(100, Math.floor((n * 100) / total));
    bar.firstElementChild.style.width = percent + "%";
    bar.setAttribute("aria-valuenow", String(percent));
  }

  async function load(name) {
    const [url, size] = SITE.core[name];
    const abort = new AbortController();
    let timer = setTimeout(() => abort.abort(), STALL_MS);
    const alive = () => { clearTimeout(timer); timer = setTimeout(() => abort.abort(), STALL_MS); };
    try {
      const response = await fetch(url, { signal: abort.signal });
      if (!response.ok) throw new Error(url + ": " + response.status);
      const out = new Uint8Array(size);
      let at = 0;
      const reader = response.body.getReader();
      for (;;) {
        const { done: end, value } = await reader.read();
        if (end) break;
        alive();
        if (at + value.length > size) throw new Error(url + ": longer than the build made it");
        out.set(value, at);
        at += value.length;
        got.set(name, at);
        shown();
      }
      if (at !== size) throw new Error(url + ": " + at + " of " + size + " bytes");
      done.set(name, out.buffer);
    } catch (e) {
      got.set(name, 0);
      shown();
      throw abort.signal.aborted ? new Error(url + ": no answer for " + STALL_MS / 1000 + " s") : e;
    } finally {
      clearTimeout(timer);
    }
  }

  // The Title's pictures come beside the game, so its first frame is drawn whole.
  for (const file of SITE.title) new Image().src = escapeSite.art(file);

  function run(source) {
    const script = document.createElement("script");
    script.textContent = new TextDecoder().decode(source);
    document.body.appendChild(script);
  }

  let failed = false;
  async function start() {
    retry.hidden = true;
    bar.hidden = false;
    status.textContent = document.getElementById("status").dataset[lang];
    const results = await Promise.allSettled(wanted.filter((n) => !done.has(n)).map(load));
    const fault = results.find((r) => r.status === "rejected");
    if (fault) {
      console.warn("escape: " + fault.reason.message);
      failed = true;
      bar.hidden = true;
      status.textContent = TEXT.failed;
      retry.hidden = false;
      retry.focus();
      return;
    }
    const face = new FontFace("GameFont", done.get("font"));
    document.fonts.add(await face.load());
    run(done.get("game.js"));
    Module.wasmBinary = done.get("escape.wasm");
    const data = done.get("escape.data");
    Module.getPreloadedPackage = () => data;
    run(done.get("escape.js"));
  }
  retry.addEventListener("click", () => { if (failed) { failed = false; start(); } });

  // Once the Title is up: the offline worker, and the rest of the game into its cache.
  window.addEventListener("escape:drawn", () => {
    if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
    navigator.serviceWorker.register("sw.js").then(async (registration) => {
      await navigator.serviceWorker.ready;
      (registration.active || navigator.serviceWorker.controller).postMessage("fill");
    }).catch((e) => console.warn("escape: no offline play:", e.message));
  }, { once: true });

  start();
})();
