// Drives Debian's headless Chromium for the browser tests: pages, clicks, taps and keys in game pixels, canvas reads, screenshots, and every request made.
//
// Only /usr/bin/chromium from Debian is used (PLIMZO_CHROMIUM may name another local binary); puppeteer-core
// never downloads a browser. Each launch gets a fresh profile in a temporary folder, removed on close or exit.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const CHROMIUM = process.env.PLIMZO_CHROMIUM ?? '/usr/bin/chromium';
export const GAME_WIDTH = 152;
export const GAME_HEIGHT = 166;

const FLAGS = [
    '--no-sandbox', // as root, as in CI, Chromium's sandbox will not start
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--no-default-browser-check',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-dev-shm-usage', // containers often have a tiny /dev/shm
    // Pixels read back must be the ones drawn: no colour management, no throttled timers in a hidden tab.
    '--force-color-profile=srgb',
    '--disable-background-timer-throttling',
    '--disable-renderer-backgrounding',
    '--disable-backgrounding-occluded-windows',
    '--mute-audio',
    '--hide-scrollbars',
];

export async function launch() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'plimzo-chromium-'));
    const removeProfile = () => fs.rmSync(profile, { recursive: true, force: true });
    process.once('exit', removeProfile);
    const browser = await puppeteer.launch({
        executablePath: CHROMIUM,
        headless: true, // Chromium's new headless mode (--headless=new)
        userDataDir: profile,
        args: FLAGS,
        // Touch on, so taps reach the page as touch events, as on a phone.
        defaultViewport: { width: 480, height: 520, hasTouch: true },
    });
    return {
        browser,
        // Opens url in a new tab, recording every request it makes and every error it reports.
        async open(url) {
            const page = await browser.newPage();
            const requests = [];
            const errors = [];
            page.on('request', (request) => requests.push(request.url()));
            page.on('pageerror', (error) => errors.push(String(error)));
            page.on('console', (message) => {
                if (message.type() === 'error') errors.push(message.text());
            });
            await page.goto(url, { waitUntil: 'load' });
            return { page, requests, errors };
        },
        async close() {
            await browser.close();
            removeProfile();
            process.removeListener('exit', removeProfile);
        },
    };
}

// The URLs in requests that are not on origin ("http://127.0.0.1:PORT"); inline data: and blob: URLs stay in the page.
export function offOrigin(requests, origin) {
    return requests.filter((url) => !/^(data|blob):/.test(url) && new URL(url).origin !== new URL(origin).origin);
}

// Runs in the page: the canvas's pixels, copied through a 2D canvas so a WebGL canvas reads the same way.
function canvasPixels(selector) {
    const canvas = document.querySelector(selector);
    if (!canvas || canvas.width === 0 || canvas.height === 0) return null;
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext('2d');
    context.drawImage(canvas, 0, 0);
    const { data } = context.getImageData(0, 0, copy.width, copy.height);
    return { width: copy.width, height: copy.height, rgba: Array.from(data) };
}

// Waits until the canvas shows a first frame: any opaque pixel, where an untouched canvas is all transparent.
export async function waitForFirstFrame(page, selector = 'canvas') {
    const drawn = `((pixels) => pixels !== null && pixels.rgba.some((value, index) => index % 4 === 3 && value !== 0))
        ((${canvasPixels})(${JSON.stringify(selector)}))`;
    await page.waitForFunction(drawn, { polling: 100, timeout: 30_000 });
}

// The canvas as the game drew it; pixel(x, y) takes game coordinates, whatever the canvas's backing size.
export async function readCanvas(page, selector = 'canvas') {
    const pixels = await page.evaluate(canvasPixels, selector);
    if (pixels === null) throw new Error(`no drawn canvas matches ${selector}`);
    const { width, height, rgba } = pixels;
    return {
        width,
        height,
        pixel(x, y) {
            const column = Math.floor((x * width) / GAME_WIDTH);
            const row = Math.floor((y * height) / GAME_HEIGHT);
            const at = (row * width + column) * 4;
            return rgba.slice(at, at + 4);
        },
    };
}

// The page point at the centre of game pixel (x, y), through the canvas's on-screen box and its CSS scale.
export async function pagePoint(page, x, y, selector = 'canvas') {
    const box = await page.$eval(selector, (canvas) => {
        const { left, top, width, height } = canvas.getBoundingClientRect();
        return { left, top, width, height };
    });
    return {
        x: box.left + ((x + 0.5) * box.width) / GAME_WIDTH,
        y: box.top + ((y + 0.5) * box.height) / GAME_HEIGHT,
    };
}

export async function clickAt(page, x, y, selector = 'canvas') {
    const point = await pagePoint(page, x, y, selector);
    await page.mouse.click(point.x, point.y);
}

export async function tapAt(page, x, y, selector = 'canvas') {
    const point = await pagePoint(page, x, y, selector);
    await page.touchscreen.tap(point.x, point.y);
}

// key is a puppeteer key name: 'Enter', 'ArrowLeft', 'Space', 'a'.
export async function pressKey(page, key) {
    await page.keyboard.press(key);
}

// Saves what a person would see of the canvas, at its on-screen size, as a PNG.
export async function screenshot(page, file, selector = 'canvas') {
    fs.mkdirSync(path.dirname(file), { recursive: true });
    const canvas = await page.$(selector);
    await canvas.screenshot({ path: file });
    return file;
}
