// Keeps the page's files once it is opened from a web server, so that it opens and works with no
// network, installed as an application or not: each file is answered from the kept copy and
// refreshed from the server whenever it answers (a new version shows from the next opening).
"use strict";
const CACHE = "harmonie-et-filtre";
const FICHIERS = ["./", "index.html", "page.css", "page.js", "textes.js", "harmonie.js", "manifest.webmanifest",
                  "icone.svg", "icone-192.png", "icone-512.png"];

self.addEventListener("install", (e) => {
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(FICHIERS)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (e) => e.waitUntil(self.clients.claim()));

self.addEventListener("fetch", (e) => {
  const demande = e.request;
  if (demande.method !== "GET" || new URL(demande.url).origin !== self.location.origin) return;
  e.respondWith(
    caches.open(CACHE).then(async (c) => {
      const gardee = await c.match(demande, { ignoreSearch: true });
      const fraiche = fetch(demande).then((reponse) => {
        if (reponse.ok) c.put(demande, reponse.clone());
        return reponse;
      });
      if (gardee) {
        e.waitUntil(fraiche.catch(() => undefined));
        return gardee;
      }
      return fraiche;
    }),
  );
});
