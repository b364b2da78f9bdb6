// The service worker keeps this build's files, so the game starts without a network. The page
// itself is asked for from the network first (a new build comes on the next visit) and taken
// from here when there is none; the versioned files never change, so the kept copy answers.
var RENOVARA_BUILD = null;
const build = RENOVARA_BUILD;
const cacheName = 'renovara-page-' + build.version;
const urls = ['./', ...build.files.map((f) => `${f}?v=${build.version}`), ...build.plain];

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(cacheName).then((c) => c.addAll(urls)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  // Older builds' files go; the generated art's copy is the page's to keep or drop.
  e.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('renovara-page-') && k !== cacheName)
      .map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (e) => {
  const req = e.request;
  if (req.method !== 'GET' || new URL(req.url).origin !== location.origin) return;
  if (req.mode === 'navigate') {
    e.respondWith(fetch(req).catch(() => caches.open(cacheName).then((c) => c.match('./'))
      .then((r) => r || Response.error())));
    return;
  }
  e.respondWith(caches.open(cacheName).then((c) => c.match(req)).then((r) => r || fetch(req)));
});
