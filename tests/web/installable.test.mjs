// The page as an installable web app that plays offline, in every engine: its manifest and icons, the service worker's cache of exactly one build, a reload with the server gone, and a rebuilt page taking over.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { inEachEngine, waitForFirstFrame, waitInPage } from './browser.mjs';
import {
    builtPage,
    canvasUntil,
    playTurn,
    probeCount,
    root,
    saveLine,
    scratch,
    startEnabled,
    storedCoins,
    storedUntil,
} from './game_kit.mjs';
import { serveForTests } from './test_log.mjs';


// A copy of the built page of this test's own, which the rebuild test may change and rebuild.
function copyOfSite(name) {
    const site = path.join(scratch, name);
    fs.cpSync(builtPage, site, { recursive: true });
    return site;
}

// Runs in the page: the names of the caches of this origin, once the service worker controls the page.
async function cachesOnceControlled() {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) return null;
    return caches.keys();
}

// The cache name the build's worker uses where it is served at url: the build's name from sw.js, and the worker's
// scope, which is the folder of the page.
const cacheOf = (site, url) => `${/const BUILD = '([^']+)'/.exec(fs.readFileSync(path.join(site, 'sw.js'), 'utf8'))[1]} ${url}`;

// A rebuild of the page in site: a changed page, and its worker written again as tools/web does.
function rebuild(site) {
    const page = path.join(site, 'index.html');
    fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('<head>', '<head><meta name="build" content="rebuilt">'));
    execFileSync(path.join(root, 'app/web/precache.sh'), [site]);
}

// A first visit to the site served at url: a tab whose first frame is drawn and whose service worker has taken
// control with this build's cache, and among this origin's caches, those named.
async function firstVisit(browser, url, site, caches = [cacheOf(site, url)]) {
    const tab = await browser.open(url);
    await waitForFirstFrame(tab);
    const names = await waitInPage(tab, 'the service worker controls the page', cachesOnceControlled);
    assert.deepEqual(names.sort(), [...caches].sort());
    return tab;
}

test('the icons are the desktop icon enlarged by whole numbers: 192 and 512 px, and a maskable 512 px one on the cork', () => {
    const icon = path.join(root, 'assets/icon.bmp');
    const cases = [
        ['icon-192.png', ['-scale', '600%']],
        ['icon-512.png', ['-scale', '1600%']],
        ['icon-maskable-512.png', ['-scale', '900%', '-background', '#eca48c', '-gravity', 'center', '-extent', '512x512']],
    ];
    for (const [name, drawing] of cases) {
        const expected = path.join(scratch, `expected-${name}`);
        execFileSync('convert', [icon, ...drawing, expected]);
        assert.equal(probeCount('differ', path.join(builtPage, name), expected), 0, name);
    }
    const manifest = JSON.parse(fs.readFileSync(path.join(builtPage, 'manifest.webmanifest'), 'utf8'));
    for (const { src, sizes } of manifest.icons) {
        const size = execFileSync(path.join(process.env.PLIMZO_E2E_HELPERS, 'shot_probe'), ['size', path.join(builtPage, src)], {
            encoding: 'utf8',
        }).trim();
        assert.equal(size, sizes, src);
    }
});

test('the service worker lists exactly the build\'s files, each with its SHA-256', () => {
    const worker = fs.readFileSync(path.join(builtPage, 'sw.js'), 'utf8');
    const files = JSON.parse(/const FILES = (\{.*\});/.exec(worker)[1]);
    const onDisk = fs.readdirSync(builtPage).filter((name) => name !== 'sw.js').sort();
    assert.deepEqual(Object.keys(files).sort(), onDisk);
    for (const name of onDisk) {
        const hash = execFileSync('sha256sum', [path.join(builtPage, name)], { encoding: 'utf8' }).split(' ')[0];
        assert.equal(files[name], hash, name);
    }
});

inEachEngine((engine, browser) => {
    test('Chromium finds the page installable, and the manifest parses without errors', async (t) => {
        if (engine !== 'chromium') {
            t.skip('only Chromium tells installability (DevTools protocol)');
            return;
        }
        const server = await serveForTests(builtPage);
        try {
            const tab = await browser().open(server.url);
            await waitInPage(tab, 'the service worker controls the page', cachesOnceControlled);
            const cdp = await tab.page.createCDPSession();
            const manifest = await cdp.send('Page.getAppManifest');
            assert.deepEqual(manifest.errors, []);
            assert.equal(manifest.url, `${server.url}manifest.webmanifest`);
            assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
            await tab.close();
        } finally {
            await server.close();
        }
    });

    test('after one visit, with the server gone, a reload plays a turn and stores the coins', async () => {
        const site = copyOfSite(`${engine}-offline`);
        let server = await serveForTests(site);
        try {
            const tab = await firstVisit(browser(), server.url, site);
            await storedUntil(tab, saveLine(20, 0));
            await server.close();
            server = null;
            await tab.reload();
            await waitForFirstFrame(tab);
            await playTurn(tab);
            await canvasUntil(tab, 'the turn is over', startEnabled, 60_000);
            const { score } = await storedCoins(tab);
            assert.ok(score >= 19 && score !== 20, `the turn's coin is stored: SCORE ${score}`);
            assert.deepEqual((await tab.log()).errors, []);
            await tab.close();
        } finally {
            await server?.close();
        }
    });

    test('a page rebuilt at the same address replaces the old build\'s cache on the next load, and the load after runs it', async () => {
        const site = copyOfSite(`${engine}-rebuilt`);
        const server = await serveForTests(site);
        try {
            const oldCache = cacheOf(site, server.url);
            const tab = await firstVisit(browser(), server.url, site);
            rebuild(site);
            const newCache = cacheOf(site, server.url);
            assert.notEqual(newCache, oldCache);

            await tab.reload();
            await waitForFirstFrame(tab);
            await waitInPage(tab, 'only the new build\'s cache is left', async (name) => {
                const names = await caches.keys();
                return names.length === 1 && names[0] === name;
            }, [newCache]);
            await tab.reload();
            await waitForFirstFrame(tab);
            assert.ok(await tab.evaluate(() => document.querySelector('meta[name="build"]') !== null), 'the page is the rebuilt one');
            assert.deepEqual((await tab.log()).errors, []);
            await tab.close();
        } finally {
            await server.close();
        }
    });

    test('two builds served under two paths of one site each keep their own cache, and both load offline', async () => {
        const site = path.join(scratch, `${engine}-two-builds`);
        fs.cpSync(builtPage, path.join(site, 'a'), { recursive: true });
        fs.cpSync(builtPage, path.join(site, 'b'), { recursive: true });
        rebuild(path.join(site, 'b'));
        let server = await serveForTests(site);
        try {
            const builds = ['a', 'b'].map((folder) => ({ folder, url: `${server.url}${folder}/` }));
            const caches = builds.map(({ folder, url }) => cacheOf(path.join(site, folder), url));
            // One tab at a time: the save, and so the one-tab rule, is the site's.
            for (const [i, { folder, url }] of builds.entries())
                await (await firstVisit(browser(), url, path.join(site, folder), caches.slice(0, i + 1))).close();
            await server.close();
            server = null;
            for (const { folder, url } of builds) {
                const tab = await browser().open(url);
                await waitForFirstFrame(tab);
                const rebuilt = await tab.evaluate(() => document.querySelector('meta[name="build"]') !== null);
                assert.equal(rebuilt, folder === 'b', `/${folder}/ runs its own build`);
                await tab.close();
            }
        } finally {
            await server?.close();
        }
    });
});
