// The game page end to end in every engine (Chromium, Firefox, WebKit), played as a person would: clicks, taps and keys on the canvas, its pixels read back, the coins in the page's storage.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
    CAN_TOUCH,
    ENGINES,
    clickAt,
    clickElement,
    launch,
    offOrigin,
    pressKey,
    readCanvas,
    screenshot,
    tapAt,
    waitForFirstFrame,
    waitInPage,
} from './browser.mjs';
import {
    BLACK,
    SAVE_KEY,
    allColour,
    boxPixels,
    builtPage,
    buttonIs,
    canvasPng,
    canvasUntil,
    centre,
    countColour,
    layout,
    pictures,
    playTurn,
    probeCount,
    sameAsSheet,
    saveLine,
    screens,
    startDisabled,
    startEnabled,
    storedCoins,
    storedLine,
    storedUntil,
} from './game_kit.mjs';
import { serveForTests } from './test_log.mjs';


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

for (const engine of ENGINES) describe(engine, () => {
    let server;
    let browser;
    let tab; // the tab that plays throughout, in order
    const allRequests = [];
    let firstFrame; // the canvas of a new game without any save: RECORD 0, SCORE 20

    before(async () => {
        assert.ok(fs.existsSync(path.join(builtPage, 'index.html')), `${builtPage} is missing: run tools/web first`);
        server = await serveForTests(builtPage);
        browser = await launch(engine);
        tab = await open();
    });

    after(async () => {
        await browser?.close();
        await server?.close();
    });

    async function open() {
        const opened = await browser.open(server.url);
        await waitForFirstFrame(opened);
        return opened;
    }

    async function reload() {
        await tab.reload();
        await waitForFirstFrame(tab);
    }

    const click = (box) => clickAt(tab, ...centre(box));
    const tap = (box) => tapAt(tab, ...centre(box));
    const until = (what, condition, timeout) => canvasUntil(tab, what, condition, timeout);
    const shot = (name) => screenshot(tab, path.join(screens, `${engine}_${name}.png`));

    test('the first frame: the canvas at a whole scale, dark grey reels, dark red buttons, both counters, the start button', async () => {
        assert.equal(await tab.title(), 'Plimzo');
        const look = await tab.evaluate(() => {
            const canvas = document.getElementById('canvas');
            return {
                rendering: getComputedStyle(canvas).imageRendering,
                deviceWidth: canvas.getBoundingClientRect().width * devicePixelRatio,
                deviceHeight: canvas.getBoundingClientRect().height * devicePixelRatio,
                width: canvas.width,
                height: canvas.height,
            };
        });
        assert.equal(look.rendering, 'pixelated');
        assert.deepEqual([look.width, look.height], [layout.formWidth, layout.formHeight]);
        const scale = look.deviceWidth / layout.formWidth;
        assert.ok(Number.isInteger(scale) && scale >= 1, `the canvas is shown ${scale} times`);
        assert.equal(look.deviceHeight, layout.formHeight * scale);

        firstFrame = await readCanvas(tab);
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
        const png = await canvasPng(tab, `${engine}-first`);
        const controls = [layout.reelDisplay, layout.recordCounter, layout.scoreCounter, layout.startButton, ...layout.stopButtons];
        assert.equal(probeCount('differ-outside', png, pictures.background, ...controls.flatMap((b) => [b.x, b.y, b.w, b.h])), 0,
            'everything outside the controls is the background picture');
        // The first wait already stored the fresh stake.
        await storedUntil(tab, saveLine(20, 0));
        await shot('game_first_frame');
    });

    test('a turn: the coin is taken and stored at once, the stop buttons turn red, the lamps light, the counters change', async (t) => {
        // The page asks the browser to keep its storage once the coins have changed, and only then.
        const canPersist = await tab.evaluate(() => {
            if (!navigator.storage || !navigator.storage.persist) return false;
            window.persistAsked = 0;
            const persist = navigator.storage.persist.bind(navigator.storage);
            navigator.storage.persist = () => {
                window.persistAsked++;
                return persist();
            };
            return true;
        });
        if (!canPersist) t.diagnostic(`${engine} has no navigator.storage: nothing to ask`);
        await click(layout.startButton);
        await until('the turn has started', startDisabled);
        // Stored while the reels still spin: a tab closed now keeps the coin taken.
        await storedUntil(tab, saveLine(19, 0));
        if (canPersist) await waitInPage(tab, 'persistent storage is asked for', () => window.persistAsked === 1);
        await click(layout.stopButtons[0]);
        await until('stop button 0 is red', (canvas) => buttonIs(canvas, 0, layout.red));
        await click(layout.stopButtons[1]);
        const midTurn = await until('stop button 1 is red', (canvas) => buttonIs(canvas, 1, layout.red));
        assert.ok(buttonIs(midTurn, 0, layout.red), 'stop button 0 stays red while the others spin');
        await click(layout.stopButtons[2]);
        const after = await until('the turn is over', startEnabled);
        const png = await canvasPng(tab, 'after-turn');
        layout.lamps.forEach((lamp, i) =>
            assert.ok(probeCount('differ', png, pictures.background, lamp.x, lamp.y, lamp.w, lamp.h) > 0, `lamp ${i} is lit`));
        assert.notEqual(boxPixels(after, layout.scoreCounter), boxPixels(firstFrame, layout.scoreCounter), 'SCORE changed');
        assert.equal(boxPixels(after, layout.recordCounter), boxPixels(firstFrame, layout.recordCounter), 'RECORD did not');
        for (let i = 0; i < 3; i++) assert.ok(buttonIs(after, i, layout.darkRed), `stop button ${i} is released`);
        if (canPersist) assert.equal(await tab.evaluate(() => window.persistAsked), 1, 'persistent storage is asked for once');
        await shot('game_after_turn');
    });

    test('holding all three (taps) and calling (Space): the answer slides in under the reels and the holds are let go', async (t) => {
        // WebKitGTK has no touch events: there the holds are clicks.
        const hold = CAN_TOUCH[engine] ? tap : click;
        if (!CAN_TOUCH[engine]) t.diagnostic(`${engine} has no touch events: held by clicks`);
        for (let i = 0; i < 3; i++) {
            await hold(layout.stopButtons[i]);
            await until(`stop button ${i} holds, green`, (canvas) => buttonIs(canvas, i, layout.green));
        }
        assert.equal(revealedCells(await canvasPng(tab, 'before-call')), false, 'reels at rest show no whole cells');
        await pressKey(tab, 'Space');
        await until('the call has started', startDisabled);
        const done = await until('the call is over', startEnabled, 60_000);
        assert.ok(revealedCells(await canvasPng(tab, 'after-call')), 'each reel window shows its symbol above the answer');
        for (let i = 0; i < 3; i++) assert.ok(buttonIs(done, i, layout.darkRed), `stop button ${i} is free again`);
        const { score } = await storedCoins(tab);
        assert.ok(score >= 18, `SCORE ${score} is the 19 less the call's coin plus any payout`);
        await shot('game_after_call');
    });

    test('a reload restores SCORE and RECORD from the storage, and Enter starts a turn', async () => {
        const line = await storedLine(tab);
        const before = await readCanvas(tab);
        await reload();
        const restored = await readCanvas(tab);
        for (const counter of [layout.recordCounter, layout.scoreCounter])
            assert.equal(boxPixels(restored, counter), boxPixels(before, counter));
        assert.equal(await storedLine(tab), line);
        const { score, record } = await storedCoins(tab);
        await pressKey(tab, 'Enter');
        await until('the turn has started', startDisabled);
        await storedUntil(tab, saveLine(score - 1, record));
        for (let i = 0; i < 3; i++) await click(layout.stopButtons[i]);
        await until('the turn is over', startEnabled);
    });

    test('the keys 1, 2 and 3 hold and let go of the reels between turns, and stop them in a turn', async () => {
        await pressKey(tab, '1');
        await until('the key 1 holds reel 0, green', (canvas) => buttonIs(canvas, 0, layout.green));
        await pressKey(tab, '1');
        await until('the key 1 again lets reel 0 go, dark red', (canvas) => buttonIs(canvas, 0, layout.darkRed));
        await pressKey(tab, 'Enter');
        await until('the turn has started', startDisabled);
        for (let i = 0; i < 3; i++) {
            await pressKey(tab, String(i + 1));
            if (i < 2) await until(`the key ${i + 1} stops reel ${i}, red`, (canvas) => buttonIs(canvas, i, layout.red));
        }
        await until('the turn is over', startEnabled);
    });

    test('F1 brings "How to play" into view with the focus, its pay table a table, its keys the page\'s', async () => {
        const before = await tab.evaluate(() => {
            scrollTo(0, 0);
            return { top: document.getElementById('how').getBoundingClientRect().top, height: innerHeight };
        });
        assert.ok(before.top >= before.height, 'below the game, "How to play" starts out of view');
        await pressKey(tab, 'F1');
        await waitInPage(tab, '"How to play" is in view with the focus', () => {
            const how = document.getElementById('how');
            const { top } = how.getBoundingClientRect();
            return document.activeElement === how && top >= 0 && top < innerHeight / 2;
        });
        await screenshot(tab, path.join(screens, `${engine}_how_to_play.png`), '#how');
        // A header row of red lamps, then a row for each count of yellow ones: coins, or a dash where scoring never
        // gives the pair (the numbers themselves are checked against the rules by how_to_play_test).
        const rows = await tab.evaluate(() => [...document.querySelectorAll('#how table tr')]
            .map((row) => [...row.cells].map((cell) => cell.textContent)));
        assert.deepEqual(rows[0], ['', '0 red', '1 red', '2 red', '3 red']);
        assert.deepEqual(rows.slice(1).map((row) => row[0]), ['0 yellow', '1 yellow', '2 yellow', '3 yellow']);
        for (const row of rows.slice(1)) for (const cell of row.slice(1)) assert.match(cell, /^(\d+|–)$/);
        // There the player reads, with the reels out of view: Space scrolls the page, and no key reaches the game.
        // (From the top, "How to play" keeping the focus, so that there is room to scroll.)
        const coins = await storedCoins(tab);
        await tab.evaluate(() => scrollTo(0, 0));
        for (const key of ['Space', 'Enter', '1']) await pressKey(tab, key);
        await waitInPage(tab, 'Space scrolls the page', () => scrollY > 0);
        // Back to the game, focused as the page starts, for the tests that click it: Firefox scrolls a moment later,
        // and brings a focused "How to play" back into view whenever its tab comes to the front; Space's smooth scroll
        // may still be under way. Done once the page has stayed at the top since the last look.
        await waitInPage(tab, 'the game has the focus, at the top of the page', () => {
            document.getElementById('canvas').focus();
            const stayed = scrollY === 0;
            scrollTo(0, 0);
            return stayed;
        });
        // The game takes its keys in order: had one of those reached it, a turn would have started (Space, Enter) or
        // reel 0 would be held (1) by the time the key 2 holds reel 1.
        await pressKey(tab, '2');
        const held = await until('the key 2 holds reel 1, green', (canvas) => buttonIs(canvas, 1, layout.green));
        assert.ok(startEnabled(held), 'no turn started');
        assert.ok(buttonIs(held, 0, layout.darkRed), 'reel 0 is not held');
        assert.deepEqual(await storedCoins(tab), coins, 'no coin taken');
        await pressKey(tab, '2');
        await until('the key 2 lets reel 1 go again', (canvas) => buttonIs(canvas, 1, layout.darkRed));
    });

    test('a second tab says the game is open in another tab and does not play; the first plays on', async () => {
        const second = await browser.open(server.url);
        try {
            await waitInPage(second, 'the second tab shows its notice', () => !document.getElementById('elsewhere').hidden,
                [], { timeout: 10_000 });
            assert.equal(await second.evaluate(() => document.getElementById('canvas').hidden), true);
            const line = await storedLine(tab);
            await clickAt(second, 5, 5, '#elsewhere'); // nothing of the game answers there
            assert.equal(await storedLine(tab), line);
            await tab.bringToFront();
            await click(layout.startButton);
            await until('the first tab plays a turn', startDisabled);
            for (let i = 0; i < 3; i++) await click(layout.stopButtons[i]);
            await until('the turn is over', startEnabled);
            const { errors, requests } = await second.log();
            allRequests.push(...requests);
            assert.deepEqual(errors, []);
        } finally {
            await second.close();
        }
    });

    test('the end of the game: the picture is uncovered and stays; Play again starts a new game from the stored 20 coins', async () => {
        // From one coin the turn's reveal may pay out and keep the game going; a save of 0 coins then ends it for sure,
        // since the next turn takes SCORE to -1. After a turn either the start button is back or Play again shows.
        const gameEnded = () => tab.evaluate(() => !document.getElementById('again').hidden);
        for (const coins of [1, 0]) {
            await tab.evaluate((key, line) => localStorage.setItem(key, line), SAVE_KEY, saveLine(coins, 3));
            await reload(); // the page-hidden store finds nothing changed, so the seeded line is what the page loads
            assert.notEqual(boxPixels(await readCanvas(tab), layout.scoreCounter), boxPixels(firstFrame, layout.scoreCounter));
            await playTurn(tab);
            const end = Date.now() + 60_000;
            while (!(await gameEnded()) && !startEnabled(await readCanvas(tab))) {
                assert.ok(Date.now() < end, 'the turn ends');
                await new Promise((resolve) => setTimeout(resolve, 50));
            }
            if (await gameEnded()) break;
        }
        assert.ok(await gameEnded(), 'the game has ended');
        const png = await canvasPng(tab, 'end');
        const { x, y, w, h } = layout.reelDisplay;
        assert.equal(probeCount('differ', png, pictures.background, x, y, w, h), 0, 'the picture behind the reels shows');
        const { score } = await storedCoins(tab);
        assert.equal(score, 20, 'the end stored the fresh stake');
        await shot('game_end');
        // Nothing of the game answers any more: the picture stays.
        await click(layout.startButton);
        await new Promise((resolve) => setTimeout(resolve, 300));
        assert.equal(await canvasPng(tab, 'end-later').then((later) => probeCount('differ', png, later)), 0);

        await clickElement(tab, '#again');
        const fresh = await until('a new game shows its dark grey reels', (canvas) =>
            allColour(canvas, layout.picture2, layout.picture2Ground));
        assert.equal(await tab.evaluate(() => document.getElementById('again').hidden), true);
        assert.equal(boxPixels(fresh, layout.scoreCounter), boxPixels(firstFrame, layout.scoreCounter), 'SCORE shows 20');
        await click(layout.startButton);
        await until('the new game plays', startDisabled);
        await storedUntil(tab, saveLine(19, (await storedCoins(tab)).record));
        for (let i = 0; i < 3; i++) await click(layout.stopButtons[i]);
        await until('the turn is over', startEnabled, 60_000);
        assert.deepEqual((await tab.log()).errors, []);
    });

    test('bad stored data gets the desktop fallbacks: 20 coins for junk, 1 coin and no record for a wrong check value', async () => {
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
            await tab.evaluate((key, line) => localStorage.setItem(key, line), SAVE_KEY, stored);
            await reload();
            await storedUntil(tab, expected).catch(async () => {
                assert.fail(`${what}: stored ${JSON.stringify(await storedLine(tab))}, expected ${JSON.stringify(expected)}`);
            });
        }
        await tab.evaluate((key) => localStorage.setItem(key, 'junk'), SAVE_KEY);
        await reload();
        const fallback = await readCanvas(tab);
        for (const counter of [layout.recordCounter, layout.scoreCounter])
            assert.equal(boxPixels(fallback, counter), boxPixels(firstFrame, counter), 'RECORD 0 and SCORE 20 are shown');
        assert.deepEqual((await tab.log()).errors, []);
    });

    test('every request went to the page\'s own server, for the page\'s own files only', async () => {
        allRequests.push(...(await tab.log()).requests);
        assert.deepEqual(offOrigin(allRequests, server.url), []);
        const own = allRequests.filter((url) => new URL(url).origin === new URL(server.url).origin);
        const paths = new Set(own.map((url) => new URL(url).pathname));
        const built = new Set(['/', ...fs.readdirSync(builtPage).map((name) => `/${name}`)]);
        assert.deepEqual([...paths].filter((asked) => !built.has(asked)), []);
        for (const code of ['/', '/index.js', '/index.wasm']) assert.ok(paths.has(code), `${code} was loaded`);
    });
});
