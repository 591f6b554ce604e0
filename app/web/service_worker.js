// The page's service worker: keeps exactly one build's files in a cache named by their content and answers from it,
// so that the game loads and plays without a network, and never mixes the files of two builds.
//
// app/web/precache.sh writes sw.js from this file, putting the build's files and their SHA-256 in place of the two
// markers. A new build's worker fetches every file afresh, checks each against its hash (a server half-way through
// an update must not give it one file of each build), takes over at once and drops the older builds' caches of its
// own scope: a site may serve other builds of the page under other paths, each with its worker and cache. The page
// that saw the new worker arrive was already served whole from the old cache; the next load gets the new build.
const FILES = /*FILES*/{};
const BUILD = 'plimzo-/*BUILD*/';
const SCOPE = self.registration.scope;
const CACHE = `${BUILD} ${SCOPE}`;
const isOlderBuildHere = (name) => name !== CACHE && name.startsWith('plimzo-') && name.endsWith(` ${SCOPE}`);

async function sha256(bytes) {
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

async function precache() {
    const cache = await caches.open(CACHE);
    await Promise.all(Object.entries(FILES).map(async ([name, hash]) => {
        const response = await fetch(name, { cache: 'reload' });
        if (!response.ok) throw new Error(`${name}: ${response.status}`);
        if ((await sha256(await response.clone().arrayBuffer())) !== hash) throw new Error(`${name} is not this build's`);
        await cache.put(name, response);
    }));
}

self.addEventListener('install', (event) => {
    event.waitUntil(precache().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil((async () => {
        const names = await caches.keys();
        await Promise.all(names.filter(isOlderBuildHere).map((name) => caches.delete(name)));
        await self.clients.claim();
    })());
});

// The build's files by their names inside the worker's folder; the folder itself is index.html. Anything else
// goes to the network untouched.
self.addEventListener('fetch', (event) => {
    const { request } = event;
    const url = new URL(request.url);
    const scope = new URL(SCOPE);
    if (request.method !== 'GET' || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
    let name = url.pathname.slice(scope.pathname.length);
    if (name === '') name = 'index.html';
    if (!Object.prototype.hasOwnProperty.call(FILES, name)) return;
    event.respondWith((async () => {
        const cached = await caches.open(CACHE).then((cache) => cache.match(name));
        return cached || fetch(request);
    })());
});
