// Measures the game page against the bare SDL page in one Chromium: bytes of one load (gzip) with the manifest and service worker, the worker's first-visit precache, time to the first drawn frame, online and of a second load offline from the worker's cache, the renderer's processor time during a 10 s spin, and the frame period.
//
// Usage: node bench/web/measure.mjs GAME_DIR BARE_DIR [LOADS [SPINS]]   (bench/web/run builds both folders first)
// Prints a Markdown table on standard output. Every figure comes from the same browser and the same local server
// kind; the two pages alternate load by load and spin by spin, so a busy moment of the machine hits both alike.
// A spin's figures are the medians over SPINS spins (default 3): one late frame in ten seconds moves a p99.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { launch } from '../../tests/web/browser.mjs';
import { start } from '../../tests/web/serve.mjs';

const [gameDir, bareDir, loadsArgument, spinsArgument] = process.argv.slice(2);
if (!gameDir || !bareDir) {
    console.error('usage: node measure.mjs GAME_DIR BARE_DIR [LOADS [SPINS]]');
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

// The processor time, in ms, all renderer processes have used so far (only the page under test is open).
async function rendererCpuMs(browserSession) {
    const { processInfo } = await browserSession.send('SystemInfo.getProcessInfo');
    return processInfo.filter((p) => p.type === 'renderer').reduce((sum, p) => sum + p.cpuTime * 1000, 0);
}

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
const sites = { game: await start(gameDir), bare: await start(bareDir) };
const dirs = { game: gameDir, bare: bareDir };
const spinFigures = () => ({ cpuMs: [], p50: [], p99: [], frames: [] });
const results = { game: { firstFrame: [], offlineFirstFrame: [], ...spinFigures() }, bare: { firstFrame: [], ...spinFigures() } };
try {
    for (let load = 0; load < LOADS; load++) {
        for (const kind of ['game', 'bare']) {
            const { page, requests, firstFrameMs } = await openPage(chromium, sites[kind]);
            results[kind].firstFrame.push(firstFrameMs);
            results[kind].bytes = gzipBytes(dirs[kind], requests, sites[kind].url);
            await page.close();
        }
        results.game.offlineFirstFrame.push(await offlineFirstFrame(chromium, sites.game));
    }
    // The spin: the game's start button pressed once and its reels never stopped; the bare page simply runs its loop.
    for (let spin = 0; spin < SPINS; spin++) for (const kind of ['game', 'bare']) {
        const { page } = await openPage(chromium, sites[kind]);
        if (kind === 'game') await page.keyboard.press('Enter'); // Enter clicks the start button
        await new Promise((resolve) => setTimeout(resolve, 1000)); // the spin under way
        const framesBefore = await page.evaluate(() => window.plimzoFrames.length);
        const cpuBefore = await rendererCpuMs(browserSession);
        await new Promise((resolve) => setTimeout(resolve, SPIN_MS));
        const cpuAfter = await rendererCpuMs(browserSession);
        const frames = await page.evaluate((from) => window.plimzoFrames.slice(from), framesBefore);
        const periods = frames.slice(1).map((time, i) => time - frames[i]);
        results[kind].cpuMs.push(cpuAfter - cpuBefore);
        results[kind].p50.push(quantile(periods, 0.5));
        results[kind].p99.push(quantile(periods, 0.99));
        results[kind].frames.push(frames.length);
        await page.close();
    }
} finally {
    await chromium.close();
    await sites.game.close();
    await sites.bare.close();
}

const { game, bare } = results;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const ms = (value) => `${value.toFixed(1)} ms`;
const ratio = (a, b) => `${(a / b).toFixed(2)}×`;
// Each spin's figure in the order taken, after the median.
const spins = (values) => (SPINS > 1 ? ` (${values.map((v) => v.toFixed(1)).join(', ')})` : '');
const [gameCpu, bareCpu] = [median(game.cpuMs), median(bare.cpuMs)];
console.log(`| figure | game page | bare page | ratio | goal |
|---|---|---|---|---|
| bytes of one load with the manifest and service worker, gzip -9 | ${kb(game.bytes)} | ${kb(bare.bytes)} | ${ratio(game.bytes, bare.bytes)} | game ≤ 450 KB |
| the service worker's precache on a first visit, gzip -9 | ${kb(precacheBytes(gameDir))} | | | |
| navigation to first drawn frame, median of ${LOADS} | ${ms(median(game.firstFrame))} | ${ms(median(bare.firstFrame))} | ${ratio(median(game.firstFrame), median(bare.firstFrame))} | ≤ 1.3× |
| the same, a second load offline from the worker's cache, median of ${LOADS} | ${ms(median(game.offlineFirstFrame))} | ${ms(median(bare.firstFrame))} (online) | ${ratio(median(game.offlineFirstFrame), median(bare.firstFrame))} | ≤ 1.3× |
| renderer processor time in a ${SPIN_MS / 1000} s spin, median of ${SPINS} | ${ms(gameCpu)}${spins(game.cpuMs)} | ${ms(bareCpu)}${spins(bare.cpuMs)} | ${ratio(gameCpu, bareCpu)} | ≤ 2× |
| frame period p50, median of ${SPINS} spins (${median(game.frames)} / ${median(bare.frames)} frames each) | ${ms(median(game.p50))}${spins(game.p50)} | ${ms(median(bare.p50))}${spins(bare.p50)} | | 50 ± 1 ms |
| frame period p99, median of ${SPINS} spins | ${ms(median(game.p99))}${spins(game.p99)} | ${ms(median(bare.p99))}${spins(bare.p99)} | | ≤ 52 ms |`);
