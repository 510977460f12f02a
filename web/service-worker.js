// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the page's files so that it runs offline after one visit. Each build has a cache of its own,
// named after its files' hash; activating a build's worker drops the caches of the others. The network
// comes first, so a new build is never hidden behind a stale one.
const cacheName = 'quolvane-@QUOLVANE_BUILD_ID@';
const pageFiles = [@QUOLVANE_CACHED_FILES@];

self.addEventListener('install', function (event) {
  // Past the browser's own cache, which may still hold the files of the build before.
  const requests = pageFiles.map(function (file) { return new Request(file, { cache: 'reload' }); });
  event.waitUntil(caches.open(cacheName).then(function (cache) { return cache.addAll(requests); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name !== cacheName; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  event.respondWith(fetch(event.request).catch(function () {
    return caches.open(cacheName).then(function (cache) { return cache.match(event.request, { ignoreSearch: true }); })
      .then(function (response) { return response || Response.error(); });
  }));
});
