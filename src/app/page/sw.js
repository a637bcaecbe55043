/// <reference lib="webworker" />
// Keeps the page for offline use: everything it needs is stored on the first
// visit and served from the store from then on. A new page comes with a new
// version, whose store replaces the old one.
const Store = 'numchart-@PAGE_VERSION@';
// The page's address and every file of the site but this one, as page.sh
// writes them in.
const Files = '@SITE_FILES@'.split(' ');
const worker = /** @type {ServiceWorkerGlobalScope} */ (/** @type {unknown} */ (self));

worker.addEventListener('install', (event) => {
  event.waitUntil(caches.open(Store).then((store) => store.addAll(Files)).then(() => worker.skipWaiting()));
});

worker.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== Store).map((name) => caches.delete(name))))
      .then(() => worker.clients.claim()),
  );
});

worker.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches.open(Store).then(async (store) => {
      const kept = await store.match(event.request, { ignoreSearch: true });
      if (kept) return kept;
      if (event.request.mode === 'navigate') {
        const page = await store.match('./');
        if (page) return page;
      }
      return fetch(event.request);
    }),
  );
});
