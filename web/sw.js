// Tovani's service worker: the page, its code and all its content kept for
// play without a network. Each build has its own cache, named by its
// version; the page asks for its files with "?v=VERSION", so a page that
// is still running an older build keeps getting that build's files (never
// old code with new content) while a new build's page gets the new ones.
// The page itself and the site's settings.json are fetched from the
// network first, so the next visit after a deploy runs the new build;
// offline, the last ones seen are used.
"use strict";
const VERSION = "@VERSION@";
const PREFIX = "tovani-";
const CACHE = PREFIX + VERSION;
const FILES = @FILES@;
// Caches of older builds are kept while a page may still run them; more
// than this many are removed, oldest first.
const KEEP = 2;

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(FILES.map((f) => f + "?v=" + VERSION).concat(["./"]));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    const ours = (await caches.keys()).filter((k) => k.startsWith(PREFIX));
    const order = JSON.parse((await (await caches.open(PREFIX + "order")).match("order")
      .then((r) => r ? r.text() : "[]")));
    const next = order.filter((v) => v !== VERSION).concat([VERSION]);
    while (next.length > KEEP) {
      const old = next.shift();
      await caches.delete(PREFIX + old);
    }
    for (const k of ours) {
      const v = k.slice(PREFIX.length);
      if (v !== "order" && v !== "page" && !next.includes(v)) await caches.delete(k);
    }
    await (await caches.open(PREFIX + "order")).put("order", new Response(JSON.stringify(next)));
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  if (request.mode === "navigate" || url.pathname.endsWith("/settings.json")) {
    event.respondWith((async () => {
      try {
        // (A navigation request cannot be fetched with options: its URL is.)
        const fresh = await fetch(request.url, { cache: "no-store", credentials: "same-origin" });
        if (fresh.ok) {
          // The last page seen online is the one to open offline: it may
          // be a newer build than this worker's, whose files it then cached
          // as it fetched them. Kept while the page already loads.
          const key = request.mode === "navigate" ? "./" : "settings.json";
          const copy = fresh.clone();
          event.waitUntil(caches.open(PREFIX + "page").then((c) => c.put(key, copy)));
          return fresh;
        }
      } catch (e) {
        // offline: the page kept with this build
      }
      if (request.mode !== "navigate") {
        return (await caches.match("settings.json", { cacheName: PREFIX + "page" })) ||
          new Response("", { status: 404 });
      }
      return (await caches.match("./", { cacheName: PREFIX + "page" })) ||
        (await caches.match("./", { cacheName: CACHE })) ||
        (await caches.match(request, { ignoreSearch: true })) || Response.error();
    })());
    return;
  }
  const version = url.searchParams.get("v");
  if (!version) return;
  event.respondWith((async () => {
    const cache = await caches.open(PREFIX + version);
    const kept = await cache.match(request);
    if (kept) return kept;
    const fresh = await fetch(request);
    if (fresh.ok) event.waitUntil(cache.put(request, fresh.clone()));
    return fresh;
  })());
});
