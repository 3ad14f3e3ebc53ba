// Keeps the page's files for offline play, one complete version at a time. The build lists the
// version and each file's SHA-256 in offline.json (offline_files.py); the page names its version
// in every file it asks for (index.js?v=...), so a page gets the files of its own version only.
//
// Each visit is served the newest complete version kept, and the worker then looks for a newer
// one in the background: every file is fetched and checked against its hash, and only a complete
// version becomes the one the next visit gets. Saved progress lives in IndexedDB, untouched.
'use strict';
const PREFIX = 'pacific-gunner-';
const STATE = PREFIX + 'state';

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

async function currentVersion() {
  const kept = await (await caches.open(STATE)).match('current');
  return kept ? kept.text() : null;
}

// The file as the version has it, or null: the browser's own cache may hold an older one.
async function fetchChecked(name, hash, mode) {
  const response = await fetch(name, {cache: mode});
  if (!response.ok) return null;
  const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
  return digest === hash ? response : null;
}

let looking = null;
// Fetches the newest version whole, if it is not the one kept, and makes it the current one.
function lookForNewVersion() {
  looking = looking || (async () => {
    const listed = await fetch('offline.json', {cache: 'no-store'});
    if (!listed.ok) return;
    const {version, files} = await listed.json();
    const current = await currentVersion();
    if (version === current) return;
    const cache = await caches.open(PREFIX + version);
    for (const [name, hash] of Object.entries(files)) {
      if (await cache.match(name)) continue;
      const response = await fetchChecked(name, hash, 'force-cache') ||
        await fetchChecked(name, hash, 'reload');
      if (!response) throw new Error(name + ' does not match version ' + version);
      await cache.put(name, response);
    }
    await (await caches.open(STATE)).put('current', new Response(version));
    // The version before stays for pages still open on it; older ones go.
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && ![STATE, PREFIX + version, PREFIX + current].includes(name)) {
        await caches.delete(name);
      }
    }
  })().catch(() => {}).finally(() => { looking = null; });
  return looking;
}

self.addEventListener('install', (event) => {
  event.waitUntil(lookForNewVersion().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

async function fromCache(version, name, request) {
  const cache = version && await caches.open(PREFIX + version);
  return (cache && await cache.match(name)) || fetch(request);
}

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  const scope = new URL(self.registration.scope);
  if (event.request.method !== 'GET' || url.origin !== scope.origin ||
      !url.pathname.startsWith(scope.pathname)) {
    return;
  }
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  const asked = url.searchParams.get('v');
  if (name === 'offline.json' || name === 'sw.js') return;
  if (event.request.mode === 'navigate') {
    // The page under any query string is the one page.
    if (name !== 'index.html') return;
    event.respondWith(currentVersion().then((version) => fromCache(version, name, event.request)));
    event.waitUntil(lookForNewVersion());
  } else if (asked) {
    event.respondWith(fromCache(asked, name, event.request));
  } else {
    event.respondWith(currentVersion().then((version) => fromCache(version, name, event.request)));
  }
});
