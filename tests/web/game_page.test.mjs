// The game page end to end in Debian's headless Chromium, played as a person would: clicks, taps and keys on the canvas, its pixels read back, the coins in the page's storage.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { clickAt, launch, offOrigin, pressKey, readCanvas, screenshot, tapAt, waitForFirstFrame } from './browser.mjs';
import {
    BLACK,
    SAVE_KEY,
    allColour,
    boxPixels,
    buttonIs,
    canvasPng,
    canvasUntil,
    centre,
    countColour,
    layout,
    pictures,
    probeCount,
    root,
    sameAsSheet,
    saveLine,
    startDisabled,
    startEnabled,
    storedCoins,
    storedLine,
    storedUntil,
} from './game_kit.mjs';
import { start } from './serve.mjs';

const site = path.join(root, 'build/web');
const shots = path.join(root, 'build/web-screens');

let server;
let chromium;
let tab; // the tab that plays throughout, in order
const allRequests = [];
let firstFrame; // the canvas of a new game without any save: RECORD 0, SCORE 20

before(async () => {
    assert.ok(fs.existsSync(path.join(site, 'index.html')), `${site} is missing: run tools/web first`);
    server = await start(site);
    chromium = await launch();
    tab = await open();
});

after(async () => {
    await chromium?.close();
    await server?.close();
});

async function open() {
    const opened = await chromium.open(server.url);
    opened.requests.forEach((url) => allRequests.push(url));
    opened.page.on('request', (request) => allRequests.push(request.url()));
    await waitForFirstFrame(opened.page);
    return opened;
}

async function reload(page) {
    await page.reload({ waitUntil: 'load' });
    await waitForFirstFrame(page);
}

const click = (box) => clickAt(tab.page, ...centre(box));
const tap = (box) => tapAt(tab.page, ...centre(box));
const until = (what, condition, timeout) => canvasUntil(tab.page, what, condition, timeout);

// One turn with the mouse: start, then stop the reels left to right, each as soon as it is seen spinning red-free.
async function playTurn() {
    await until('the start button is enabled', startEnabled);
    await click(layout.startButton);
    await until('the turn has started', startDisabled);
    for (let i = 0; i < 3; i++) {
        await click(layout.stopButtons[i]);
        if (i < 2) await until(`stop button ${i} is red`, (canvas) => buttonIs(canvas, i, layout.red));
    }
}

// Whether the reel display shows, in every reel's window, a whole sheet cell above a whole sheet cell: the reel's
// symbol and the answer's, as a reveal leaves them (a reel at rest shows halves of two symbols in each half).
function revealedCells(png) {
    const cellTops = [];
    for (let row = 1; row <= layout.stripLength / layout.symbolSize; row++) cellTops.push(row * layout.symbolSize);
    const marks = [0, 1, 2];
    const isCell = (box) =>
        marks.some((mark) => cellTops.some((sy) => sameAsSheet(png, box, mark * layout.symbolSize, sy)));
    return layout.reelWindows.every((reel) => {
        const upper = { x: reel.x, y: reel.y, w: reel.w, h: layout.symbolSize };
        const lower = { x: reel.x, y: reel.y + layout.symbolSize, w: reel.w, h: reel.h - layout.symbolSize };
        return isCell(upper) && isCell(lower);
    });
}

test('the first frame: the canvas at a whole scale, dark grey reels, dark red buttons, both counters, the start button', async () => {
    const { page } = tab;
    assert.equal(await page.title(), 'Plimzo');
    const look = await page.$eval('#canvas', (canvas) => ({
        rendering: getComputedStyle(canvas).imageRendering,
        deviceWidth: canvas.getBoundingClientRect().width * devicePixelRatio,
        deviceHeight: canvas.getBoundingClientRect().height * devicePixelRatio,
        width: canvas.width,
        height: canvas.height,
    }));
    assert.equal(look.rendering, 'pixelated');
    assert.deepEqual([look.width, look.height], [layout.formWidth, layout.formHeight]);
    const scale = look.deviceWidth / layout.formWidth;
    assert.ok(Number.isInteger(scale) && scale >= 1, `the canvas is shown ${scale} times`);
    assert.equal(look.deviceHeight, layout.formHeight * scale);

    firstFrame = await readCanvas(page);
    assert.ok(allColour(firstFrame, layout.picture2, layout.picture2Ground), 'the reel display is dark grey');
    for (let i = 0; i < 3; i++) assert.ok(buttonIs(firstFrame, i, layout.darkRed), `stop button ${i} is dark red`);
    assert.ok(startEnabled(firstFrame), 'the start button shows its black caption');
    // Right-aligned: "0" and "20" reach the right edge of their counters and leave the left half bare.
    for (const counter of [layout.recordCounter, layout.scoreCounter]) {
        const right = { ...counter, x: counter.x + counter.w - 8, w: 8 };
        const left = { ...counter, w: 24 };
        assert.ok(countColour(firstFrame, right, BLACK) > 0, 'the digits reach the right edge');
        assert.equal(countColour(firstFrame, left, BLACK), 0, 'the left of the counter is bare');
    }
    const png = await canvasPng(page, 'first');
    const controls = [layout.reelDisplay, layout.recordCounter, layout.scoreCounter, layout.startButton, ...layout.stopButtons];
    assert.equal(probeCount('differ-outside', png, pictures.background, ...controls.flatMap((b) => [b.x, b.y, b.w, b.h])), 0,
        'everything outside the controls is the background picture');
    // The first wait already stored the fresh stake.
    await storedUntil(page, saveLine(20, 0));
    await screenshot(page, path.join(shots, 'game_first_frame.png'));
});

test('a turn: the coin is taken and stored at once, the stop buttons turn red, the lamps light, the counters change', async () => {
    const { page } = tab;
    await click(layout.startButton);
    await until('the turn has started', startDisabled);
    // Stored while the reels still spin: a tab closed now keeps the coin taken.
    await storedUntil(page, saveLine(19, 0));
    await click(layout.stopButtons[0]);
    await until('stop button 0 is red', (canvas) => buttonIs(canvas, 0, layout.red));
    await click(layout.stopButtons[1]);
    const midTurn = await until('stop button 1 is red', (canvas) => buttonIs(canvas, 1, layout.red));
    assert.ok(buttonIs(midTurn, 0, layout.red), 'stop button 0 stays red while the others spin');
    await click(layout.stopButtons[2]);
    const after = await until('the turn is over', startEnabled);
    const png = await canvasPng(page, 'after-turn');
    layout.lamps.forEach((lamp, i) =>
        assert.ok(probeCount('differ', png, pictures.background, lamp.x, lamp.y, lamp.w, lamp.h) > 0, `lamp ${i} is lit`));
    assert.notEqual(boxPixels(after, layout.scoreCounter), boxPixels(firstFrame, layout.scoreCounter), 'SCORE changed');
    assert.equal(boxPixels(after, layout.recordCounter), boxPixels(firstFrame, layout.recordCounter), 'RECORD did not');
    for (let i = 0; i < 3; i++) assert.ok(buttonIs(after, i, layout.darkRed), `stop button ${i} is released`);
    await screenshot(page, path.join(shots, 'game_after_turn.png'));
});

test('holding all three (taps) and calling (Space): the answer slides in under the reels and the holds are let go', async () => {
    const { page } = tab;
    for (let i = 0; i < 3; i++) {
        await tap(layout.stopButtons[i]);
        await until(`stop button ${i} holds, green`, (canvas) => buttonIs(canvas, i, layout.green));
    }
    assert.equal(revealedCells(await canvasPng(page, 'before-call')), false, 'reels at rest show no whole cells');
    await pressKey(page, 'Space');
    await until('the call has started', startDisabled);
    const done = await until('the call is over', startEnabled, 60_000);
    assert.ok(revealedCells(await canvasPng(page, 'after-call')), 'each reel window shows its symbol above the answer');
    for (let i = 0; i < 3; i++) assert.ok(buttonIs(done, i, layout.darkRed), `stop button ${i} is free again`);
    const { score } = await storedCoins(page);
    assert.ok(score >= 18, `SCORE ${score} is the 19 less the call's coin plus any payout`);
    await screenshot(page, path.join(shots, 'game_after_call.png'));
});

test('a reload restores SCORE and RECORD from the storage, and Enter starts a turn', async () => {
    const { page } = tab;
    const line = await storedLine(page);
    const before = await readCanvas(page);
    await reload(page);
    const restored = await readCanvas(page);
    for (const counter of [layout.recordCounter, layout.scoreCounter])
        assert.equal(boxPixels(restored, counter), boxPixels(before, counter));
    assert.equal(await storedLine(page), line);
    const { score, record } = await storedCoins(page);
    await pressKey(page, 'Enter');
    await until('the turn has started', startDisabled);
    await storedUntil(page, saveLine(score - 1, record));
    for (let i = 0; i < 3; i++) await click(layout.stopButtons[i]);
    await until('the turn is over', startEnabled);
});

test('a second tab says the game is open in another tab and does not play; the first plays on', async () => {
    const second = await chromium.open(server.url);
    second.page.on('request', (request) => allRequests.push(request.url()));
    second.requests.forEach((url) => allRequests.push(url));
    try {
        await second.page.waitForSelector('#elsewhere:not([hidden])', { visible: true, timeout: 10_000 });
        assert.equal(await second.page.$eval('#canvas', (canvas) => canvas.hidden), true);
        const line = await storedLine(tab.page);
        await clickAt(second.page, 5, 5); // nothing of the game answers there
        assert.equal(await storedLine(tab.page), line);
        await tab.page.bringToFront();
        await click(layout.startButton);
        await until('the first tab plays a turn', startDisabled);
        for (let i = 0; i < 3; i++) await click(layout.stopButtons[i]);
        await until('the turn is over', startEnabled);
        assert.deepEqual(second.errors, []);
    } finally {
        await second.page.close();
    }
});

test('the end of the game: the picture is uncovered and stays; Play again starts a new game from the stored 20 coins', async () => {
    const { page } = tab;
    // From one coin the turn's reveal may pay out and keep the game going; a save of 0 coins then ends it for sure,
    // since the next turn takes SCORE to -1. After a turn either the start button is back or Play again shows.
    const gameEnded = () => page.$eval('#again', (button) => !button.hidden);
    for (const coins of [1, 0]) {
        await page.evaluate((key, line) => localStorage.setItem(key, line), SAVE_KEY, saveLine(coins, 3));
        await reload(page); // the page-hidden store finds nothing changed, so the seeded line is what the page loads
        assert.notEqual(boxPixels(await readCanvas(page), layout.scoreCounter), boxPixels(firstFrame, layout.scoreCounter));
        await playTurn();
        const end = Date.now() + 60_000;
        while (!(await gameEnded()) && !startEnabled(await readCanvas(page))) {
            assert.ok(Date.now() < end, 'the turn ends');
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
        if (await gameEnded()) break;
    }
    assert.ok(await gameEnded(), 'the game has ended');
    const png = await canvasPng(page, 'end');
    const { x, y, w, h } = layout.reelDisplay;
    assert.equal(probeCount('differ', png, pictures.background, x, y, w, h), 0, 'the picture behind the reels shows');
    const { score } = await storedCoins(page);
    assert.equal(score, 20, 'the end stored the fresh stake');
    await screenshot(page, path.join(shots, 'game_end.png'));
    // Nothing of the game answers any more: the picture stays.
    await click(layout.startButton);
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.equal(await canvasPng(page, 'end-later').then((later) => probeCount('differ', png, later)), 0);

    await page.click('#again');
    const fresh = await until('a new game shows its dark grey reels', (canvas) =>
        allColour(canvas, layout.picture2, layout.picture2Ground));
    assert.equal(await page.$eval('#again', (button) => button.hidden), true);
    assert.equal(boxPixels(fresh, layout.scoreCounter), boxPixels(firstFrame, layout.scoreCounter), 'SCORE shows 20');
    await click(layout.startButton);
    await until('the new game plays', startDisabled);
    await storedUntil(page, saveLine(19, (await storedCoins(page)).record));
    for (let i = 0; i < 3; i++) await click(layout.stopButtons[i]);
    await until('the turn is over', startEnabled, 60_000);
    assert.deepEqual(tab.errors, []);
});

test('bad stored data gets the desktop fallbacks: 20 coins for junk, 1 coin and no record for a wrong check value', async () => {
    const { page } = tab;
    const cases = [
        ['junk', 'not a save', saveLine(20, 0)],
        ['an empty line', '', saveLine(20, 0)],
        ['two values', ' 5  6 \r\n', saveLine(20, 0)],
        ['a value past 16 bits', ' 40000  1  1 \r\n', saveLine(20, 0)],
        ['a letter in a value', ' 1x  2  3 \r\n', saveLine(20, 0)],
        ['text that is not ASCII', '¡２０ ０ ０!', saveLine(20, 0)],
        ['an edited value', saveLine(50, 3).replace(' 50 ', ' 51 '), saveLine(1, 0)],
        ['commas and line breaks', saveLine(7, 9).trim().split(/\s+/).join(',\n'), saveLine(7, 9)],
    ];
    for (const [what, stored, expected] of cases) {
        await page.evaluate((key, line) => localStorage.setItem(key, line), SAVE_KEY, stored);
        await reload(page);
        await storedUntil(page, expected).catch(async () => {
            assert.fail(`${what}: stored ${JSON.stringify(await storedLine(page))}, expected ${JSON.stringify(expected)}`);
        });
    }
    await page.evaluate((key) => localStorage.setItem(key, 'junk'), SAVE_KEY);
    await reload(page);
    const fallback = await readCanvas(page);
    for (const counter of [layout.recordCounter, layout.scoreCounter])
        assert.equal(boxPixels(fallback, counter), boxPixels(firstFrame, counter), 'RECORD 0 and SCORE 20 are shown');
    assert.deepEqual(tab.errors, []);
});

test('every request went to the page\'s own server, for the page and its code only', () => {
    assert.deepEqual(offOrigin(allRequests, server.url), []);
    const paths = new Set(allRequests.map((url) => new URL(url).pathname));
    assert.deepEqual([...paths].sort(), [
        '/',
        '/index.js',
        '/index.wasm',
    ]);
});
