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

  const bar = document.getElementById("bar");
  const status = document.getElementById("status");
  const retry = document.getElementById("retry");

  // Where the game's pictures and sounds are, by the names the game knows them by.
  window.escapeSite = {
    art: (file) => SITE.art[file] || "assets/art/" + file,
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
  function stopped(message) {
    bar.hidden = true;
    status.textContent = message;
  }
  if (!canRun()) {
    stopped(TEXT.unsupported);
    return;
  }

  // --- the game's files, fetched at once, their bytes counted as they arrive ---------------
  // The font's Japanese part is needed before the Title only by a player in Japanese.
  const wanted = ["game.js", "escape.js", "escape.wasm", "escape.data", "font"].concat(lang === "ja" ? ["font-ja"] : []);
  const LATIN = "U+0-2FFF", JAPANESE = "U+3000-10FFFF";
  const total = wanted.reduce((n, name) => n + SITE.core[name][1], 0);
  const got = new Map();       // name -> bytes so far, of the current attempt
  const done = new Map();      // name -> its bytes (the game's code: compiled)
  function shown() {
    let n = 0;
    for (const v of got.values()) n += v;
    const percent = Math.min(100, Math.floor((n * 100) / total));
    bar.firstElementChild.style.width = percent + "%";
    bar.setAttribute("aria-valuenow", String(percent));
  }

  // One file: its bytes counted as they come, the whole checked against the build's size,
  // and a stall of STALL_MS cutting it off. The game's code is compiled as it streams in.
  async function load(name) {
    const [url, size] = SITE.core[name];
    const abort = new AbortController();
    let timer = 0;
    const alive = () => { clearTimeout(timer); timer = setTimeout(() => abort.abort(), STALL_MS); };
    alive();
    try {
      const response = await fetch(url, { signal: abort.signal });
      if (!response.ok) throw new Error(url + ": " + response.status);
      let at = 0;
      const counted = response.body.pipeThrough(new TransformStream({
        transform(chunk, out) {
          alive();
          at += chunk.length;
          if (at > size) throw new Error(url + ": longer than the build made it");
          got.set(name, at);
          shown();
          out.enqueue(chunk);
        },
        flush() { if (at !== size) throw new Error(url + ": " + at + " of " + size + " bytes"); },
      }));
      const wasm = name === "escape.wasm";
      const body = new Response(counted, wasm ? { headers: { "Content-Type": "application/wasm" } } : {});
      done.set(name, await (wasm ? WebAssembly.compileStreaming(body) : body.arrayBuffer()));
    } catch (e) {
      got.set(name, 0);
      shown();
      throw abort.signal.aborted ? new Error(url + ": no answer for " + STALL_MS / 1000 + " s") : e;
    } finally {
      clearTimeout(timer);
    }
  }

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
      stopped(TEXT.failed);
      retry.hidden = false;
      retry.focus();
      return;
    }
    document.fonts.add(await new FontFace("GameFont", done.get("font"), { unicodeRange: LATIN }).load());
    if (done.has("font-ja")) document.fonts.add(await new FontFace("GameFont", done.get("font-ja"), { unicodeRange: JAPANESE }).load());
    // A task each, so that a tap or a frame of the progress bar can come between.
    await nextTask();
    run(done.get("game.js"));
    const compiled = done.get("escape.wasm");
    Module.instantiateWasm = (imports, receive) => {
      WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled), (e) => {
        console.error("escape: the game could not start:", e.message);
        stopped(TEXT.failed);
      });
      return {};
    };
    const data = done.get("escape.data");
    Module.getPreloadedPackage = () => data;
    await nextTask();
    run(done.get("escape.js"));
  }
  const nextTask = () => new Promise((ok) => setTimeout(ok, 0));
  retry.addEventListener("click", () => { if (failed) { failed = false; start(); } });

  // Once the Title is up: the font's Japanese part, should a text need it, and the offline
  // worker, with the rest of the game into its cache.
  window.addEventListener("escape:drawn", () => {
    if (!done.has("font-ja")) {
      new FontFace("GameFont", "url(" + SITE.core["font-ja"][0] + ")", { unicodeRange: JAPANESE }).load()
        .then((face) => { document.fonts.add(face); Module._escape_redraw(); })
        .catch((e) => console.warn("escape: the font's Japanese part did not come:", e.message));
    }
    if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
    navigator.serviceWorker.register("sw.js").then(async (registration) => {
      await navigator.serviceWorker.ready;
      (registration.active || navigator.serviceWorker.controller).postMessage("fill");
    }).catch((e) => console.warn("escape: no offline play:", e.message));
  }, { once: true });

  // The card is painted first, then the downloads begin: the player sees at once that the
  // game is coming. The Title's pictures come beside the game, so its first frame is whole.
  // A page opened behind another gets no frames: there the downloads begin anyway.
  let begun = false;
  const begin = () => {
    if (begun) return;
    begun = true;
    for (const file of SITE.title) new Image().src = escapeSite.art(file);
    start();
  };
  requestAnimationFrame(() => setTimeout(begin, 0));
  setTimeout(begin, 500);
})();
