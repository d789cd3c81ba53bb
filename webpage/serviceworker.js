// The site's worker: it keeps every file of the site at the first opening and answers from them,
// so that the page opens with no network from then on. A new site comes under a new name, which
// replaces the old files once it is kept whole.
"use strict";
const name = "morvane-" + keep;

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(name).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});
self.addEventListener("activate", (event) => {
    const old = (names) => names.filter((kept) => kept.startsWith("morvane-") && kept !== name);
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(old(names).map((kept) => caches.delete(kept))))
        .then(() => self.clients.claim()));
});
self.addEventListener("fetch", (event) => {
    event.respondWith(caches.open(name)
        .then((cache) => cache.match(event.request, { ignoreSearch: true }))
        .then((kept) => kept || fetch(event.request)));
});
