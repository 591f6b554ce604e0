// The bare browser page end to end: Debian's Chromium runs the Emscripten build of Debian's SDL2, which fills the canvas, survives input, and asks nothing of any other origin.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import {
    GAME_HEIGHT,
    GAME_WIDTH,
    clickAt,
    launch,
    offOrigin,
    pressKey,
    readCanvas,
    screenshot,
    tapAt,
    waitForFirstFrame,
    waitInPage,
} from './browser.mjs';
import { serveForTests } from './test_log.mjs';

// Node 18 has no import.meta.dirname.
const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const site = path.join(root, 'build/web-bare');
const GREY = [64, 64, 64, 255]; // bare_page.cpp's fill, opaque

let server;
let chromium; // the bare page is the benchmarks' yardstick, measured in Chromium
let tab;

before(async () => {
    assert.ok(fs.existsSync(path.join(site, 'index.html')), `${site} is missing: run bench/web/build first`);
    server = await serveForTests(site);
    chromium = await launch('chromium');
    tab = await chromium.open(server.url);
    await waitForFirstFrame(tab);
});

after(async () => {
    await chromium?.close();
    await server?.close();
});

test('every pixel of the 152x166 canvas is the fill colour', async () => {
    const canvas = await readCanvas(tab);
    assert.deepEqual([canvas.width, canvas.height], [GAME_WIDTH, GAME_HEIGHT]);
    const wrong = [];
    for (let y = 0; y < GAME_HEIGHT; y++) {
        for (let x = 0; x < GAME_WIDTH; x++) {
            if (canvas.pixel(x, y).join() !== GREY.join()) wrong.push(`${x},${y}=${canvas.pixel(x, y)}`);
        }
    }
    assert.deepEqual(wrong.slice(0, 5), [], `${wrong.length} pixels are not the fill colour`);
    await screenshot(tab, path.join(root, 'build/web-screens/bare_page.png'));
});

test('clicks, taps and keys reach the game pixel asked for at 3x scale, and the loop keeps drawing after them', async () => {
    const page = tab;
    // Record input as SDL would see it, in canvas pixels, and count the frames SDL hands to the 2D context.
    await page.evaluate(() => {
        const canvas = document.querySelector('canvas');
        canvas.style.width = `${canvas.width * 3}px`;
        canvas.style.height = `${canvas.height * 3}px`;
        const seen = (window.seen = []);
        const inCanvas = (kind, clientX, clientY) => {
            const box = canvas.getBoundingClientRect();
            seen.push([
                kind,
                Math.floor(((clientX - box.left) * canvas.width) / box.width),
                Math.floor(((clientY - box.top) * canvas.height) / box.height),
            ]);
        };
        canvas.addEventListener('mousedown', (event) => inCanvas('click', event.clientX, event.clientY));
        canvas.addEventListener('touchstart', (event) => inCanvas('tap', event.touches[0].clientX, event.touches[0].clientY));
        window.addEventListener('keydown', (event) => seen.push(['key', event.key]));
        const context = canvas.getContext('2d');
        const put = context.putImageData.bind(context);
        window.frames = 0;
        context.putImageData = (...args) => {
            window.frames++;
            put(...args);
        };
    });
    await clickAt(page, 10, 20);
    await tapAt(page, 150, 165);
    await pressKey(page, 'Enter');
    assert.deepEqual(await page.evaluate(() => window.seen), [
        ['click', 10, 20],
        ['tap', 150, 165],
        ['key', 'Enter'],
    ]);
    // A frame drawn after all that input means the Asyncify loop came back from every sleep.
    await waitInPage(page, 'three frames are drawn', () => window.frames >= 3);
    assert.deepEqual((await readCanvas(page)).pixel(75, 80), GREY);
    assert.deepEqual((await tab.log()).errors, []);
});

test('every request the page made went to the local server, and it needed only the three built files', async () => {
    const { requests } = await tab.log();
    assert.deepEqual(offOrigin(requests, server.url), []);
    const paths = new Set(requests.map((url) => new URL(url).pathname));
    assert.deepEqual([...paths].sort(), ['/', '/index.js', '/index.wasm']);
});
