// The page side of the browser build: the canvas, pointer events, pictures, texts, sound,
// links and full screen. The game (escape.js and escape.wasm) calls Module.page; the page
// calls back the few functions the game exports. The page's loader (in index.html) runs
// this once the game's files are here, and says where pictures and sounds are.
"use strict";

(function () {
  const canvas = document.getElementById("game");
  const ctx = canvas.getContext("2d", { alpha: false });

  let started = false;  // the game runs
  const call = (name, ...args) => { if (started) Module["_" + name](...args); };

  // --- the canvas fills the window, in device pixels -------------------------------------
  let width = 1, height = 1;
  function fit() {
    const dpr = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(canvas.clientWidth * dpr));
    const h = Math.max(1, Math.round(canvas.clientHeight * dpr));
    if (w === width && h === height) return;
    width = canvas.width = w;
    height = canvas.height = h;
    call("escape_redraw");
  }
  fit();
  window.addEventListener("resize", fit);
  window.addEventListener("orientationchange", fit);
  if (window.visualViewport) window.visualViewport.addEventListener("resize", fit);
  // Esc closes the top panel, or asks before a room is left, as on the desktop.
  document.addEventListener("keydown", (e) => { if (e.key === "Escape") call("escape_back"); });
  // The browser may drop the canvas's picture while the page is hidden.
  document.addEventListener("visibilitychange", () => { if (!document.hidden) call("escape_redraw"); });

  function canvasPoint(e) {
    const r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * (width / r.width), (e.clientY - r.top) * (height / r.height)];
  }

  // --- the first tap: sound on, full screen where the browser allows it ------------------
  let audio = null;
  function unlock() {
    if (!audio) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (Context) {
        audio = new Context();
        for (const [id, s] of channels) if (s.loop && s.wanted) start(id);
      }
    }
    if (audio && audio.state === "suspended") audio.resume().catch(() => {});
  }
  let fullScreenTried = false;
  function goFullScreen() {
    if (fullScreenTried) return;
    fullScreenTried = true;
    const el = document.documentElement;
    const request = el.requestFullscreen || el.webkitRequestFullscreen;
    if (!request) return;
    try {
      const p = request.call(el, { navigationUI: "hide" });
      if (p && p.then) p.then(() => {
        if (screen.orientation && screen.orientation.lock) screen.orientation.lock("landscape").catch(() => {});
      }).catch(() => {});
    } catch (e) { /* a browser that refuses says so by throwing; play goes on in the page */ }
  }

  // --- pointers: touch and mouse alike, through the game's tap gesture ---------------------
  canvas.addEventListener("pointerdown", (e) => {
    if (e.pointerType === "mouse" && e.button !== 0) return;
    e.preventDefault();
    unlock();
    const [x, y] = canvasPoint(e);
    call("escape_pointer", 0, e.pointerId, x, y);
  });
  canvas.addEventListener("pointerup", (e) => {
    if (e.pointerType === "mouse" && e.button !== 0) return;
    e.preventDefault();
    unlock();
    goFullScreen();
    const [x, y] = canvasPoint(e);
    call("escape_pointer", 1, e.pointerId, x, y);
  });
  canvas.addEventListener("pointercancel", () => call("escape_pointer", 2, 0, 0, 0));
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());

  const quitCard = document.getElementById("quit");
  quitCard.addEventListener("pointerup", () => quitCard.classList.remove("shown"));

  // --- pictures: fetched when first asked for, rasterised at the size they are drawn -----
  const pictures = new Map();  // file -> { img, ready, rasters: Map }
  function picture(file) {
    let p = pictures.get(file);
    if (p && !(p.failedAt && performance.now() - p.failedAt > RETRY_MS)) return p;
    p = { img: new Image(), ready: false, failedAt: 0, rasters: new Map() };
    p.img.decoding = "async";
    p.img.onload = () => { p.ready = true; call("escape_redraw"); };
    p.img.onerror = () => pictureFailed(file, p);
    p.img.src = escapeSite.art(file);
    pictures.set(file, p);
    return p;
  }
  function raster(p, w, h, r, g, b) {
    const plain = r >= 1 && g >= 1 && b >= 1;
    const key = plain ? w + "x" + h : w + "x" + h + ":" + r + "," + g + "," + b;
    let c = p.rasters.get(key);
    if (c) return c;
    c = document.createElement("canvas");
    c.width = w;
    c.height = h;
    dropWhenLost(c, p.rasters, key);
    const x = c.getContext("2d");
    x.drawImage(p.img, 0, 0, w, h);
    if (!plain) {
      // Tints multiply colour: the colour over the picture, then the picture's own alpha.
      x.globalCompositeOperation = "multiply";
      x.fillStyle = rgb(r, g, b, 1);
      x.fillRect(0, 0, w, h);
      x.globalCompositeOperation = "destination-in";
      x.drawImage(p.img, 0, 0, w, h);
    }
    p.rasters.set(key, c);
    return c;
  }
  // --- lost canvases: the browser may drop a canvas's pixels (a huge resize, a GPU reset,
  // memory pressure), and gives back a blank one. The rasters go, and the frame is drawn
  // again from the pictures once the canvas is back.
  function dropWhenLost(c, rasters, key) {
    c.addEventListener("contextlost", () => {
      if (rasters.get(key) === c) rasters.delete(key);
      call("escape_redraw");
    });
  }
  function dropAllRasters() { for (const p of pictures.values()) p.rasters.clear(); }
  canvas.addEventListener("contextlost", dropAllRasters);
  canvas.addEventListener("contextrestored", () => {
    dropAllRasters();
    clipped = false;  // the restored context has no clip of ours
    call("escape_redraw");
  });

  // --- what did not come: said on screen, and asked for again when next needed ------------
  // Offline, a room whose pictures the worker has not cached yet would be black.
  const RETRY_MS = 2000;
  const missingCard = document.getElementById("missing");
  function pictureFailed(file, p) {
    console.warn("escape: picture " + file + " could not be loaded");
    p.failedAt = performance.now();
    missingCard.classList.add("shown");
  }
  function retryFailed() {
    for (const [file, p] of pictures) if (p.failedAt) pictures.delete(file);
    call("escape_redraw");
  }
  document.getElementById("missing-retry").addEventListener("click", () => {
    missingCard.classList.remove("shown");
    retryFailed();
  });
  window.addEventListener("online", retryFailed);

  const byte = (v) => Math.round(Math.min(1, Math.max(0, v)) * 255);
  const rgb = (r, g, b, a) => "rgba(" + byte(r) + "," + byte(g) + "," + byte(b) + "," + Math.min(1, Math.max(0, a)) + ")";

  // Boxes round their edges, not their sizes, so boxes laid edge to edge meet exactly.
  function box(x, y, w, h) {
    const x0 = Math.round(x), y0 = Math.round(y);
    return [x0, y0, Math.round(x + w) - x0, Math.round(y + h) - y0];
  }
  function turned(x, y, w, h, rot, draw) {
    if (!rot) return draw(x, y, w, h);
    ctx.save();
    ctx.translate(x + w / 2, y + h / 2);
    ctx.rotate(-rot * Math.PI / 180);  // the engine turns counter-clockwise, y up
    draw(-w / 2, -h / 2, w, h);
    ctx.restore();
  }

  // --- texts: the game's font, centred in the box upright; the game breaks the lines ---------
  function font(px) {
    const size = Math.max(1, Math.round(px));
    ctx.font = size + "px GameFont, sans-serif";
    return size;
  }

  // --- sound: Web Audio, one sound at a time per source ------------------------------------
  // A hidden page is silent: the music waits where it was and goes on when the page is
  // shown again, and effects asked for meanwhile are not played.
  document.addEventListener("visibilitychange", () => {
    if (!audio) return;
    (document.hidden ? audio.suspend() : audio.resume()).catch(() => {});
  });
  const channels = new Map();  // id -> { url, volume, loop, token, wanted, node, gain }
  const buffers = new Map();   // url -> Promise<AudioBuffer>
  function buffer(url) {
    let b = buffers.get(url);
    if (!b) {
      b = fetch(url).then((r) => {
        if (!r.ok) throw new Error(r.status + " " + r.statusText);
        return r.arrayBuffer();
      }).then((data) => new Promise((ok, fail) => audio.decodeAudioData(data, ok, fail)));
      // A sound that did not come is asked for again the next time it is played.
      b.catch((e) => {
        if (buffers.get(url) === b) buffers.delete(url);
        console.warn("escape: sound " + url + " could not be played:", e && e.message);
      });
      buffers.set(url, b);
    }
    return b;
  }
  function halt(s) {
    if (s.node) {
      s.node.onended = null;
      try { s.node.stop(); } catch (e) { /* never started */ }
      s.node.disconnect();
      s.node = null;
    }
  }
  function start(id) {
    const s = channels.get(id);
    const token = s.token;
    const { url, loop: points } = escapeSite.sound(s.url);
    buffer(url).then((decoded) => {
      if (s.token !== token || !s.wanted) return;  // replaced or stopped meanwhile
      halt(s);
      if (!s.gain) { s.gain = audio.createGain(); s.gain.connect(audio.destination); }
      s.gain.gain.value = s.volume;
      const node = audio.createBufferSource();
      node.buffer = decoded;
      node.loop = s.loop;
      // A music loop is encoded with a wrap-round on each side, for the codec's delay.
      if (points) { node.loopStart = points[0]; node.loopEnd = points[1]; }
      node.connect(s.gain);
      node.onended = () => { if (s.node === node) { s.node = null; s.wanted = false; call("escape_sound_ended", token); } };
      s.node = node;
      node.start(0, points && s.loop ? points[0] : 0);
    }).catch(() => { if (s.token === token) call("escape_sound_ended", token); });
  }

  let clipped = false;
  const page = {
    width: () => width,
    height: () => height,

    // For measurements: when the first picture reached the screen, and frames drawn.
    firstPictureAt: null,
    framesDrawn: 0,
    beginFrame(w, h) {
      page.framesDrawn++;
      if (clipped) { ctx.restore(); clipped = false; }
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.fillStyle = "#000";
      ctx.fillRect(0, 0, w, h);
    },
    clip(x, y, w, h) {
      if (clipped) { ctx.restore(); clipped = false; }
      if (x === null) return;
      ctx.save();
      clipped = true;
      const [bx, by, bw, bh] = box(x, y, w, h);
      ctx.beginPath();
      ctx.rect(bx, by, bw, bh);
      ctx.clip();
    },
    want(file) { picture(file); },
    image(file, x, y, w, h, rot, r, g, b, a) {
      const [bx, by, bw, bh] = box(x, y, w, h);
      if (bw <= 0 || bh <= 0) return;
      ctx.globalAlpha = Math.min(1, a);
      if (file === null) {
        ctx.fillStyle = rgb(r, g, b, 1);
        turned(x, y, w, h, rot, (x0, y0, w0, h0) => rot ? ctx.fillRect(x0, y0, w0, h0) : ctx.fillRect(bx, by, bw, bh));
      } else {
        const p = picture(file);
        if (p.ready) {
          if (page.firstPictureAt === null) {
            page.firstPictureAt = performance.now();
            window.dispatchEvent(new Event("escape:drawn"));
          }
          const c = raster(p, bw, bh, r, g, b);
          turned(bx, by, bw, bh, rot, (x0, y0) => ctx.drawImage(c, x0, y0));
        }
      }
      ctx.globalAlpha = 1;
    },
    text(text, x, y, w, h, px, r, g, b, a, align, rot) {
      const size = font(px);
      ctx.fillStyle = rgb(r, g, b, a);
      ctx.textBaseline = "middle";
      ctx.textAlign = ["left", "center", "right"][align];
      const rows = text.split("\n");
      const lineHeight = Math.round(size * 1.25);
      turned(x, y, w, h, rot, (x0, y0, w0, h0) => {
        const ax = align === 0 ? x0 : align === 2 ? x0 + w0 : x0 + w0 / 2;
        let ay = y0 + h0 / 2 - (rows.length - 1) * lineHeight / 2;
        for (const row of rows) { ctx.fillText(row, Math.round(ax), Math.round(ay)); ay += lineHeight; }
      });
    },
    measure(text, px) {
      font(px);
      return ctx.measureText(text).width;
    },
    sceneShown() {
      // The last scene's rasters go with it; the decoded pictures stay for a return.
      for (const p of pictures.values()) p.rasters.clear();
    },

    play(id, url, volume, loop, token) {
      let s = channels.get(id);
      if (!s) { s = {}; channels.set(id, s); }
      halt(s);
      Object.assign(s, { url, volume, loop, token, wanted: true });
      if (audio && (loop || !document.hidden)) start(id);
      else if (!loop) { s.wanted = false; setTimeout(() => call("escape_sound_ended", token), 0); }
    },
    stop(id) {
      const s = channels.get(id);
      if (s) { s.wanted = false; s.token = -1; halt(s); }
    },
    volume(id, v) {
      const s = channels.get(id);
      if (!s) return;
      s.volume = v;
      if (s.gain) s.gain.gain.value = v;
    },
    loop(id, l) {
      const s = channels.get(id);
      if (!s) return;
      s.loop = l;
      if (s.node) s.node.loop = l;
    },

    openUrl(url) {
      // The game checked the address; the new tab learns nothing of this one.
      // With noopener the browser hands back no window, so a blocked one cannot be told
      // from an opened one.
      window.open(url, "_blank", "noopener,noreferrer");
      return true;
    },
    quit() {
      if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(() => {});
      fullScreenTried = false;
      quitCard.classList.add("shown");
    },

    // For tests: where an object stands, in CSS pixels of the page; null when it is not
    // on screen or a tap there would reach something else.
    where(path) {
      const out = Module._malloc(8);
      try {
        const found = Module.ccall("escape_where", "number", ["string", "number"], [path, out]);
        if (!found) return null;
        const r = canvas.getBoundingClientRect();
        return { x: r.left + Module.HEAPF32[out >> 2] * r.width / width, y: r.top + Module.HEAPF32[(out >> 2) + 1] * r.height / height };
      } finally { Module._free(out); }
    },
    scene: () => Module.ccall("escape_scene", "string", [], []),
    check: (line) => Module.ccall("escape_check", "string", ["string"], [line]),
  };

  window.Module = {
    canvas,
    page,
    onRuntimeInitialized() {
      started = true;
      document.getElementById("loading").remove();
    },
    print: (t) => console.log(t),
    printErr: (t) => console.warn(t),
  };
})();
