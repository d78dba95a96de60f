// The offline worker. What the Title needs is cached when it installs; the pictures and
// sounds of the rooms follow once the page says the Title is up, so that after the first
// visit the whole game plays with no network. Every build has a cache of its own; the old
// one is dropped only once the new one is whole, so a player is never left between two.
"use strict";

const VERSION = "__VERSION__";
const CORE = __CORE__;
const REST = __REST__;
const CACHE = "escape-" + VERSION;
const PARALLEL = 6;  // requests at a time while filling: a phone's network, not its one connection
// Files named by their content cannot be stale in the browser's HTTP cache, nor in another
// build's cache; every other file is fetched past the HTTP cache, from the network.
const VERSIONED = /\.[0-9a-f]{12}\.[A-Za-z0-9]+$/;

async function fetchInto(cache, file) {
  if (VERSIONED.test(file)) {
    const kept = await caches.match(file);
    if (kept) return cache.put(file, kept);
  }
  const response = await fetch(file, { cache: VERSIONED.test(file) ? "default" : "reload" });
  if (!response.ok) throw new Error(file + ": " + response.status);
  await cache.put(file, response);
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await Promise.all(CORE.map((file) => fetchInto(cache, file)));
    await self.skipWaiting();
  })());
});


// Fills this build's cache with what it lacks, then drops the older builds' caches. One
// fill at a time; a file that fails is left for the next fill (the next visit, or the
// page asking again).
let filling = null;
function fill() {
  filling = filling || (async () => {
    const cache = await caches.open(CACHE);
    const have = new Set((await cache.keys()).map((r) => new URL(r.url).pathname));
    const scope = new URL(self.registration.scope).pathname;
    const todo = CORE.concat(REST).filter((f) => !have.has(scope + f));
    let failed = 0;
    await Promise.all(Array.from({ length: PARALLEL }, async () => {
      for (let file; (file = todo.shift()) !== undefined;) await fetchInto(cache, file).catch(() => failed++);
    }));
    if (failed === 0) {
      for (const name of await caches.keys()) if (name.startsWith("escape-") && name !== CACHE) await caches.delete(name);
    }
    return failed === 0;
  })().finally(() => { filling = null; });
  return filling;
}

// A new build's worker starts filling as soon as it takes over, not waited for (fetches
// wait for an activation); the page's message after the Title keeps the worker alive.
self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
  fill();
});

self.addEventListener("message", (event) => {
  if (event.data === "fill") event.waitUntil(fill());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // Going to the game is its page, whatever the address; the pages its links open are
    // their own files.
    const game = request.mode === "navigate" && !new URL(request.url).pathname.includes("/assets/pages/");
    const cached = game ? await cache.match("index.html") : (await cache.match(request)) ||
      (VERSIONED.test(new URL(request.url).pathname) ? await caches.match(request) : undefined);
    if (cached) return cached;
    const response = await fetch(request);
    if (response.ok && response.type === "basic" && !game) cache.put(request, response.clone());
    return response;
  })());
});
