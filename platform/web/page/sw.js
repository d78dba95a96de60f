// The offline worker. The page's own files are cached when it installs; the pictures and
// sounds of the rooms not yet visited follow in the background once it runs, so that
// after the first visit the whole game plays with no network. Every build has a cache of
// its own, and the old one goes when the new one takes over.
"use strict";

const VERSION = "__VERSION__";
const CORE = __CORE__;
const REST = __REST__;
const CACHE = "escape-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(CORE)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) if (name.startsWith("escape-") && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
  // Not waited for: the game is playable meanwhile, and a file missed now is cached when
  // the page first asks for it.
  caches.open(CACHE).then(async (cache) => {
    for (const file of REST) {
      if (!(await cache.match(file))) await cache.add(file).catch(() => {});
    }
  });
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // Going to the game is its page, whatever the address; the pages its links open are
    // their own files.
    const game = request.mode === "navigate" && !new URL(request.url).pathname.includes("/assets/pages/");
    const key = game ? "index.html" : request;
    const cached = await cache.match(key, { ignoreSearch: game });
    if (cached) return cached;
    const response = await fetch(request);
    if (response.ok && response.type === "basic") cache.put(request, response.clone());
    return response;
  })());
});
