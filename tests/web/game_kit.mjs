// What the game page's browser tests share: Form1's layout from game/layout.h, the game's own save line, the pixel probe, the game's pictures, and questions asked of the canvas.
//
// The desktop build provides them; ctest passes its folders in the environment (tests/web/pages_test.sh):
// PLIMZO_WEB_LAYOUT (layout.json, written from game/layout.h) and PLIMZO_E2E_HELPERS (save_line and shot_probe).
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { clickAt, readCanvas, waitInPage } from './browser.mjs';

// Node 18 has no import.meta.dirname.
const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '../..');
export const SAVE_KEY = 'Plimzo.dat';
// The page tools/web builds, and where the tests leave their screenshots for a person to look at.
export const builtPage = path.join(root, 'build/web');
export const screens = path.join(root, 'build/web-screens');

export function fromEnvironment(name) {
    const value = process.env[name];
    if (!value) throw new Error(`${name} is not set: run the browser tests through ctest (tools/test -L web)`);
    return value;
}

export const layout = JSON.parse(fs.readFileSync(fromEnvironment('PLIMZO_WEB_LAYOUT'), 'utf8'));
const helpers = fromEnvironment('PLIMZO_E2E_HELPERS');
export const e2eHelpers = helpers;

export const BLACK = [0, 0, 0];
export const CAPTION_GREY = [128, 128, 128]; // a disabled start button's etched caption

// A scratch folder of the test file's own, removed when the process ends.
export const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'plimzo-web-test-'));
process.once('exit', () => fs.rmSync(scratch, { recursive: true, force: true }));

// The exact line the game stores for these coins, from the game's own formatSaveLine.
export function saveLine(score, record) {
    return execFileSync(path.join(helpers, 'save_line'), [String(score), String(record)], { encoding: 'latin1' });
}

// shot_probe's answer to a counting question (see tests/e2e/shot_probe.cpp), as a number.
export function probeCount(...args) {
    return Number(execFileSync(path.join(helpers, 'shot_probe'), args.map(String), { encoding: 'utf8' }).trim());
}

// Whether the box of a PNG is exactly the sprite sheet's area at (sx, sy).
export function sameAsSheet(png, box, sx, sy) {
    const args = ['same', png, box.x, box.y, box.w, box.h, pictures.sprites, sx, sy].map(String);
    const { status, stderr } = spawnSync(path.join(helpers, 'shot_probe'), args, { encoding: 'utf8' });
    if (status !== 0 && status !== 1) throw new Error(`shot_probe: ${stderr}`);
    return status === 0;
}

// The game's pictures as PNGs, for the probe: converted from the committed BMPs by ImageMagick.
export const pictures = Object.fromEntries(
    ['background', 'sprites'].map((name) => {
        const png = path.join(scratch, `${name}.png`);
        execFileSync('convert', [path.join(root, 'assets', `${name}.bmp`), png]);
        return [name, png];
    }),
);

// The canvas as the game drew it, in its own pixels, written losslessly to a PNG.
export async function canvasPng(tab, name) {
    const dataUrl = await tab.evaluate(() => {
        const canvas = document.getElementById('canvas');
        const copy = document.createElement('canvas');
        copy.width = canvas.width;
        copy.height = canvas.height;
        copy.getContext('2d').drawImage(canvas, 0, 0);
        return copy.toDataURL('image/png');
    });
    const file = path.join(scratch, `${name}.png`);
    fs.writeFileSync(file, Buffer.from(dataUrl.replace(/^data:image\/png;base64,/, ''), 'base64'));
    return file;
}

export const centre = (box) => [box.x + Math.floor(box.w / 2), box.y + Math.floor(box.h / 2)];

function pixelsOf(canvas, box) {
    const found = [];
    for (let y = box.y; y < box.y + box.h; y++)
        for (let x = box.x; x < box.x + box.w; x++) found.push(canvas.pixel(x, y).slice(0, 3).join());
    return found;
}

export const allColour = (canvas, box, rgb) => pixelsOf(canvas, box).every((pixel) => pixel === rgb.join());
export const countColour = (canvas, box, rgb) => pixelsOf(canvas, box).filter((pixel) => pixel === rgb.join()).length;
// The box's pixels as one string, to compare what two frames show there.
export const boxPixels = (canvas, box) => pixelsOf(canvas, box).join(' ');

// The start button shows its caption in black while enabled, etched in grey while a turn runs.
export const startEnabled = (canvas) => countColour(canvas, layout.startButtonInside, BLACK) > 0;
export const startDisabled = (canvas) =>
    countColour(canvas, layout.startButtonInside, BLACK) === 0 &&
    countColour(canvas, layout.startButtonInside, CAPTION_GREY) > 0;
export const buttonIs = (canvas, i, rgb) => allColour(canvas, layout.stopButtonInsides[i], rgb);

// Reads the canvas until the condition holds; fails, saying what was awaited, after the time limit.
export async function canvasUntil(tab, what, condition, timeout = 30_000) {
    const end = Date.now() + timeout;
    for (;;) {
        const canvas = await readCanvas(tab);
        if (condition(canvas)) return canvas;
        if (Date.now() > end) throw new Error(`timed out waiting until ${what}`);
        await new Promise((resolve) => setTimeout(resolve, 40));
    }
}

// Runs in the page: what the page shows in the game's place, once it shows something: 'plays' once the game's first
// frame is drawn, 'waits' while the game is open in another tab, 'stopped' once the game stopped on an error,
// 'cannot-load' when its code could not run.
export function pageShows() {
    if (!document.getElementById('stopped').hidden) return 'stopped';
    if (!document.getElementById('cannot-load').hidden) return 'cannot-load';
    if (!document.getElementById('elsewhere').hidden) return 'waits';
    const canvas = document.getElementById('canvas');
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    copy.getContext('2d').drawImage(canvas, 0, 0);
    return copy.getContext('2d').getImageData(75, 80, 1, 1).data[3] === 255 ? 'plays' : null;
}

// What a tab alone on its site settles on. 'waits' there is passing: the tab's own old self, just reloaded away, is
// still letting go of the lock, which takes a loaded WebKit more than the notice's half second.
export async function settledShow(tab, timeout = 30_000) {
    const end = Date.now() + timeout;
    for (;;) {
        const shows = await waitInPage(tab, 'the game plays or says why not', pageShows, [], { timeout });
        if (shows !== 'waits' || Date.now() > end) return shows;
        await new Promise((resolve) => setTimeout(resolve, 40));
    }
}

export const storedLine = (tab) => tab.evaluate((key) => localStorage.getItem(key), SAVE_KEY);

// Waits until the page's storage holds exactly the line.
export async function storedUntil(tab, line, timeout = 10_000) {
    await waitInPage(tab, `the storage holds ${JSON.stringify(line)}`, (key, want) => localStorage.getItem(key) === want,
        [SAVE_KEY, line], { timeout });
}

// SCORE and RECORD as the stored line says, checked against the game's own line for them.
export async function storedCoins(tab) {
    const line = await storedLine(tab);
    const [score, record] = line.trim().split(/\s+/).map(Number);
    if (line !== saveLine(score, record)) throw new Error(`the stored line ${JSON.stringify(line)} is not the game's`);
    return { score, record };
}

// One turn with the mouse: start, then stop the reels left to right, each as soon as it is seen spinning red-free.
// Returns once the last stop button is clicked; the turn's reveal may still run.
export async function playTurn(tab) {
    await canvasUntil(tab, 'the start button is enabled', startEnabled);
    await clickAt(tab, ...centre(layout.startButton));
    await canvasUntil(tab, 'the turn has started', startDisabled);
    for (let i = 0; i < 3; i++) {
        await clickAt(tab, ...centre(layout.stopButtons[i]));
        if (i < 2) await canvasUntil(tab, `stop button ${i} is red`, (canvas) => buttonIs(canvas, i, layout.red));
    }
}
