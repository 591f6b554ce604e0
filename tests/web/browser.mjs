// The browser tests' tabs in any engine, and what they ask of the game's canvas: pixels read back, clicks, taps and keys in game pixels, screenshots, waits.
//
// Chromium and Firefox are driven by puppeteer-core (puppeteer_engine.mjs), WebKit by WebDriver
// (webkit_engine.mjs); every one is Debian's own. A tab has the same methods in each: evaluate(fn, ...args),
// goto, reload, title, click(x, y), tap(x, y), press(key), screenshot(file, selector), setViewport, bringToFront,
// close, log(); and where the engine has touch, touchStart(x, y), a held finger whose end() lifts it.
import { after, before, describe } from 'node:test';
import { launchPuppeteer } from './puppeteer_engine.mjs';
import { launchWebKit } from './webkit_engine.mjs';

export const GAME_WIDTH = 152;
export const GAME_HEIGHT = 166;

// The engines the tests run in: all of them, or those PLIMZO_ENGINES names (comma-separated).
export const ENGINES = (process.env.PLIMZO_ENGINES || 'chromium,firefox,webkit').split(',').filter(Boolean);

// What each engine's driver can do to a page: WebKitGTK has no touch events, so a tap there is a mouse click.
export const CAN_TOUCH = { chromium: true, firefox: true, webkit: false };

// options: { width, height } of the viewport (WebKit: of the window); languages, the browser's ("ja,en"), where the
// engine can be given them (Chromium and Firefox).
export function launch(engine = 'chromium', options = {}) {
    return engine === 'webkit' ? launchWebKit(options) : launchPuppeteer(engine, options);
}

// One suite per engine, each with a browser of its own for its tests: body(engine, browser), where browser() is the
// launched one once the tests run.
export function inEachEngine(body) {
    for (const engine of ENGINES)
        describe(engine, () => {
            let browser;
            before(async () => {
                browser = await launch(engine);
            });
            after(async () => {
                await browser?.close();
            });
            body(engine, () => browser);
        });
}

// The URLs in requests that are not on origin ("http://127.0.0.1:PORT"); inline data: and blob: URLs stay in the page.
export function offOrigin(requests, origin) {
    return requests.filter((url) => !/^(data|blob):/.test(url) && new URL(url).origin !== new URL(origin).origin);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Evaluates fn(...args) in the tab until it answers something truthy, and returns that; fails after the time limit.
export async function waitInPage(tab, what, fn, args = [], { timeout = 30_000, polling = 40 } = {}) {
    const end = Date.now() + timeout;
    for (;;) {
        const answer = await tab.evaluate(fn, ...args);
        if (answer) return answer;
        if (Date.now() > end) throw new Error(`timed out waiting until ${what}`);
        await sleep(polling);
    }
}

// Runs in the page: the canvas's pixels as base64 RGBA, copied through a 2D canvas so a WebGL canvas reads the
// same way; null before the canvas exists.
function canvasPixels(selector) {
    const canvas = document.querySelector(selector);
    if (!canvas || canvas.width === 0 || canvas.height === 0) return null;
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext('2d');
    context.drawImage(canvas, 0, 0);
    const { data } = context.getImageData(0, 0, copy.width, copy.height);
    let text = '';
    for (let at = 0; at < data.length; at += 0x8000) text += String.fromCharCode.apply(null, data.subarray(at, at + 0x8000));
    return { width: copy.width, height: copy.height, rgba: btoa(text) };
}

// The canvas as the game drew it, or null before it exists; pixel(x, y) takes game coordinates, whatever the
// canvas's backing size.
async function canvasOrNull(tab, selector) {
    const pixels = await tab.evaluate(canvasPixels, selector);
    if (pixels === null) return null;
    const { width, height } = pixels;
    const rgba = Buffer.from(pixels.rgba, 'base64');
    return {
        width,
        height,
        opaque: () => rgba.some((value, index) => index % 4 === 3 && value !== 0),
        pixel(x, y) {
            const column = Math.floor((x * width) / GAME_WIDTH);
            const row = Math.floor((y * height) / GAME_HEIGHT);
            const at = (row * width + column) * 4;
            return [...rgba.subarray(at, at + 4)];
        },
    };
}

export async function readCanvas(tab, selector = 'canvas') {
    const canvas = await canvasOrNull(tab, selector);
    if (canvas === null) throw new Error(`no drawn canvas matches ${selector}`);
    return canvas;
}

// Waits until the canvas shows a first frame: any opaque pixel, where an untouched canvas is all transparent.
export async function waitForFirstFrame(tab, selector = 'canvas', timeout = 30_000) {
    const end = Date.now() + timeout;
    while (!(await canvasOrNull(tab, selector))?.opaque()) {
        if (Date.now() > end) throw new Error(`no first frame in ${selector} after ${timeout} ms`);
        await sleep(100);
    }
}

// The page point at the centre of game pixel (x, y), through the canvas's on-screen box and its CSS scale.
export async function pagePoint(tab, x, y, selector = 'canvas') {
    const box = await tab.evaluate((chosen) => {
        const { left, top, width, height } = document.querySelector(chosen).getBoundingClientRect();
        return { left, top, width, height };
    }, selector);
    return {
        x: box.left + ((x + 0.5) * box.width) / GAME_WIDTH,
        y: box.top + ((y + 0.5) * box.height) / GAME_HEIGHT,
    };
}

export async function clickAt(tab, x, y, selector = 'canvas') {
    const point = await pagePoint(tab, x, y, selector);
    await tab.click(point.x, point.y);
}

export async function tapAt(tab, x, y, selector = 'canvas') {
    const point = await pagePoint(tab, x, y, selector);
    await tab.tap(point.x, point.y);
}

// A real click in the middle of a page element, such as a button.
export async function clickElement(tab, selector) {
    const centre = await tab.evaluate((chosen) => {
        const { left, top, width, height } = document.querySelector(chosen).getBoundingClientRect();
        return { x: left + width / 2, y: top + height / 2 };
    }, selector);
    await tab.click(centre.x, centre.y);
}

// key: 'Space', 'Enter' or a character.
export const pressKey = (tab, key) => tab.press(key);

// Saves what a person would see of the canvas, at its on-screen size, as a PNG.
export async function screenshot(tab, file, selector = 'canvas') {
    await tab.screenshot(file, selector);
    return file;
}
