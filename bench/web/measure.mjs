// Measures the game page against two floors in one Chromium: the bare SDL page (the same SDL2 build, a grey window) and
// the plain canvas page (plain JavaScript, no WebAssembly: the least any page drawing the game can cost). Bytes of one
// load (gzip) with the manifest and service worker, the worker's first-visit precache, time to the first drawn frame,
// online and of a second load offline from the worker's cache, the renderer's processor time during a 10 s spin, and
// the frame period; each of the game's figures beside its goal, met or missed.
//
// Usage: node bench/web/measure.mjs GAME_DIR BARE_DIR PLAIN_DIR [LOADS [SPINS]]   (bench/web/run builds the first two)
// Prints a Markdown table on standard output. Every figure comes from the same browser and the same local server
// kind; the pages alternate load by load and spin by spin, so a busy moment of the machine hits all alike.
// A spin's figures are the medians over SPINS spins (default 3): one late frame in ten seconds moves a p99.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { launch } from '../../tests/web/browser.mjs';
import { start } from '../../tests/web/serve.mjs';

const [gameDir, bareDir, plainDir, loadsArgument, spinsArgument] = process.argv.slice(2);
if (!gameDir || !bareDir || !plainDir) {
    console.error('usage: node measure.mjs GAME_DIR BARE_DIR PLAIN_DIR [LOADS [SPINS]]');
    process.exit(2);
}
const LOADS = Number(loadsArgument ?? 9);
const SPINS = Number(spinsArgument ?? 3);
const SPIN_MS = 10_000;

// Runs in the page before its own scripts: the time of every frame SDL hands to the canvas, from the navigation's
// start (performance.now's origin).
function recordFrames() {
    window.plimzoFrames = [];
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
        window.plimzoFrames.push(performance.now());
        return put.apply(this, args);
    };
}

const median = (values) => quantile(values, 0.5);
function quantile(values, q) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

const gzipped = (dir, file) => zlib.gzipSync(fs.readFileSync(path.join(dir, file)), { level: 9 }).length;

// What one load asks for, each file as a host would send it gzipped, with the web app manifest and the service worker
// where the page has them: the browser fetches those itself, out of the page's sight.
function gzipBytes(dir, requests, origin) {
    const files = new Set(requests.filter((url) => url.startsWith(origin)).map((url) => new URL(url).pathname));
    for (const own of ['/manifest.webmanifest', '/sw.js']) if (fs.existsSync(path.join(dir, own))) files.add(own);
    let total = 0;
    for (const file of files) total += gzipped(dir, file.endsWith('/') ? `${file}index.html` : file);
    return total;
}

// What the service worker fetches on a first visit to keep for offline play: every file it lists, gzipped.
function precacheBytes(dir) {
    const worker = fs.readFileSync(path.join(dir, 'sw.js'), 'utf8');
    const files = Object.keys(JSON.parse(/const FILES = (\{.*\});/.exec(worker)[1]));
    return files.reduce((total, file) => total + gzipped(dir, file), 0);
}

// The processor time, in ms, each renderer process has used so far, by process id (only the page under test is open,
// but the renderer of the page closed before it may still be going away).
async function rendererCpuMs(browserSession) {
    const { processInfo } = await browserSession.send('SystemInfo.getProcessInfo');
    return new Map(processInfo.filter((p) => p.type === 'renderer').map((p) => [p.id, p.cpuTime * 1000]));
}

// The processor time renderers used between two counts, of the processes alive at both: one that ended between them
// took its count with it.
const cpuBetween = (before, after) =>
    [...after].reduce((sum, [id, ms]) => sum + (before.has(id) ? ms - before.get(id) : 0), 0);

const firstFrame = async (page) => {
    await page.waitForFunction(() => window.plimzoFrames.length > 0, { polling: 10, timeout: 30_000 });
    return page.evaluate(() => window.plimzoFrames[0]);
};

async function openPage(chromium, site) {
    const requests = [];
    const page = await chromium.browser.newPage();
    await page.evaluateOnNewDocument(recordFrames);
    page.on('request', (request) => requests.push(request.url()));
    await page.goto(site.url, { waitUntil: 'load' });
    return { page, requests, firstFrameMs: await firstFrame(page) };
}

// A second load of the game with the network cut, from the service worker's cache, in a tab whose first load
// installed it.
async function offlineFirstFrame(chromium, site) {
    const { page } = await openPage(chromium, site);
    await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        while (!navigator.serviceWorker.controller) await new Promise((resolve) => setTimeout(resolve, 10));
    });
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    const ms = await firstFrame(page);
    await page.setOfflineMode(false);
    await page.close();
    return ms;
}

const chromium = await launch();
const browserSession = await chromium.browser.target().createCDPSession();
const KINDS = ['game', 'bare', 'plain'];
const dirs = { game: gameDir, bare: bareDir, plain: plainDir };
const sites = {};
for (const kind of KINDS) sites[kind] = await start(dirs[kind]);
const results = {};
for (const kind of KINDS) results[kind] = { firstFrame: [], cpuMs: [], p50: [], p99: [], frames: [] };
results.game.offlineFirstFrame = [];
try {
    for (let load = 0; load < LOADS; load++) {
        for (const kind of KINDS) {
            const { page, requests, firstFrameMs } = await openPage(chromium, sites[kind]);
            results[kind].firstFrame.push(firstFrameMs);
            results[kind].bytes = gzipBytes(dirs[kind], requests, sites[kind].url);
            await page.close();
        }
        results.game.offlineFirstFrame.push(await offlineFirstFrame(chromium, sites.game));
    }
    // The spin: the game's start button pressed once and its reels never stopped; the floors simply run their loops.
    for (let spin = 0; spin < SPINS; spin++) for (const kind of KINDS) {
        const { page } = await openPage(chromium, sites[kind]);
        if (kind === 'game') await page.keyboard.press('Enter'); // Enter clicks the start button
        await new Promise((resolve) => setTimeout(resolve, 1000)); // the spin under way
        const framesBefore = await page.evaluate(() => window.plimzoFrames.length);
        const cpuBefore = await rendererCpuMs(browserSession);
        await new Promise((resolve) => setTimeout(resolve, SPIN_MS));
        const cpuAfter = await rendererCpuMs(browserSession);
        const frames = await page.evaluate((from) => window.plimzoFrames.slice(from), framesBefore);
        const periods = frames.slice(1).map((time, i) => time - frames[i]);
        results[kind].cpuMs.push(cpuBetween(cpuBefore, cpuAfter));
        results[kind].p50.push(quantile(periods, 0.5));
        results[kind].p99.push(quantile(periods, 0.99));
        results[kind].frames.push(frames.length);
        await page.close();
    }
} finally {
    await chromium.close();
    for (const kind of KINDS) await sites[kind].close();
}

const { game, bare, plain } = results;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const ms = (value) => `${value.toFixed(1)} ms`;
const times = (value) => `${value.toFixed(2)}×`;
// Each spin's figure in the order taken, after the median.
const spins = (values) => (SPINS > 1 ? ` (${values.map((v) => v.toFixed(1)).join(', ')})` : '');
const spinFigure = (kind, figure) => `${ms(median(results[kind][figure]))}${spins(results[kind][figure])}`;
const verdict = (met) => (met ? 'met' : 'MISSED');

// The goals: the game's load no larger than it was, its first frame within 1.1x of the bare SDL page's, its processor
// time within 1.3x of the plain canvas page's, and its frames on time.
const MAX_LOAD_KB = 237;
const MAX_FIRST_FRAME_RATIO = 1.1;
const MAX_CPU_RATIO = 1.3;
const FRAME_MS = 50;
const MAX_P50_OFF_MS = 1;
const MAX_P99_MS = 52;

const firstFrameRatio = median(game.firstFrame) / median(bare.firstFrame);
const offlineRatio = median(game.offlineFirstFrame) / median(bare.firstFrame);
const cpuRatio = median(game.cpuMs) / median(plain.cpuMs);
const p50 = median(game.p50);
const p99 = median(game.p99);
const rows = [
    ['bytes of one load with the manifest and service worker, gzip -9', kb(game.bytes), kb(bare.bytes), kb(plain.bytes),
        '', `≤ ${MAX_LOAD_KB} KB`, verdict(game.bytes / 1024 <= MAX_LOAD_KB)],
    ['the service worker\'s precache on a first visit, gzip -9', kb(precacheBytes(gameDir)), '', '', '', '—', '—'],
    [`navigation to first drawn frame, median of ${LOADS}; ratio game / bare`, ms(median(game.firstFrame)),
        ms(median(bare.firstFrame)), ms(median(plain.firstFrame)), times(firstFrameRatio),
        `≤ ${MAX_FIRST_FRAME_RATIO}×`, verdict(firstFrameRatio <= MAX_FIRST_FRAME_RATIO)],
    [`the same, a second load of the game offline from the worker's cache, median of ${LOADS}; ratio to the bare ` +
        'page online', ms(median(game.offlineFirstFrame)), '', '', times(offlineRatio), `≤ ${MAX_FIRST_FRAME_RATIO}×`,
        verdict(offlineRatio <= MAX_FIRST_FRAME_RATIO)],
    [`renderer processor time in a ${SPIN_MS / 1000} s spin, median of ${SPINS}; ratio game / plain`,
        spinFigure('game', 'cpuMs'), spinFigure('bare', 'cpuMs'), spinFigure('plain', 'cpuMs'), times(cpuRatio),
        `≤ ${MAX_CPU_RATIO}×`, verdict(cpuRatio <= MAX_CPU_RATIO)],
    ['· the bare SDL page against the plain canvas page', '', '', '', times(median(bare.cpuMs) / median(plain.cpuMs)),
        '—', '—'],
    [`frame period p50, median of ${SPINS} spins (${KINDS.map((kind) => median(results[kind].frames)).join(' / ')} ` +
        'frames each)', spinFigure('game', 'p50'), spinFigure('bare', 'p50'), spinFigure('plain', 'p50'), '',
        `${FRAME_MS} ± ${MAX_P50_OFF_MS} ms`, verdict(Math.abs(p50 - FRAME_MS) <= MAX_P50_OFF_MS)],
    [`frame period p99, median of ${SPINS} spins`, spinFigure('game', 'p99'), spinFigure('bare', 'p99'),
        spinFigure('plain', 'p99'), '', `≤ ${MAX_P99_MS} ms`, verdict(p99 <= MAX_P99_MS)],
];
console.log('| figure | game page | bare SDL page | plain canvas page | ratio | goal | result |');
console.log('|---|---|---|---|---|---|---|');
for (const row of rows) console.log(`| ${row.join(' | ')} |`);
