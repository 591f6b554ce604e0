// The page's corners: plain HTTP without Web Locks, a tab overtaken by another's store, storage that refuses the coins, fingers that overlap, and a page that cannot load its code.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { CAN_TOUCH, clickAt, inEachEngine, launch, pagePoint, waitForFirstFrame, waitInPage } from './browser.mjs';
import {
    SAVE_KEY,
    boxPixels,
    builtPage,
    buttonIs,
    canvasUntil,
    centre,
    layout,
    pageShows,
    saveLine,
    scratch,
    startDisabled,
    startEnabled,
    storedLine,
    storedUntil,
} from './game_kit.mjs';
import { inServedTab, serveForTests } from './test_log.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const shown = (tab, id) => tab.evaluate((element) => !document.getElementById(element).hidden, id);
const waitShown = (tab, id, timeout = 10_000) =>
    waitInPage(tab, `#${id} shows`, (element) => !document.getElementById(element).hidden, [id], { timeout });
const startTurn = async (tab) => {
    await canvasUntil(tab, 'the start button is enabled', startEnabled);
    await clickAt(tab, ...centre(layout.startButton));
};

// A plain HTTP address that is not this machine's own name, as a LAN address is: no secure context, so no Web Locks
// and no service worker. Chromium resolves it to the tests' server.
describe('on plain HTTP without Web Locks (Chromium)', () => {
    let server;
    let chromium;
    let address;
    before(async () => {
        server = await serveForTests(builtPage);
        address = `http://plimzo.test:${new URL(server.url).port}/`;
        chromium = await launch('chromium', {
            args: ['--host-resolver-rules=MAP plimzo.test 127.0.0.1', '--disable-features=HttpsUpgrades'],
        });
    });
    after(async () => {
        await chromium?.close();
        await server?.close();
    });

    test('a second tab still waits, and plays once the first is closed', async () => {
        const first = await chromium.open(address);
        await waitForFirstFrame(first);
        assert.deepEqual(await first.evaluate(() => [isSecureContext, 'locks' in navigator, 'serviceWorker' in navigator]),
            [false, false, false]);
        await storedUntil(first, saveLine(20, 0));

        const second = await chromium.open(address);
        await waitShown(second, 'elsewhere');
        assert.equal(await second.evaluate(() => document.getElementById('canvas').hidden), true);
        await first.bringToFront();
        await startTurn(first);
        await storedUntil(first, saveLine(19, 0));
        await sleep(1500); // past the second tab's next ask
        assert.equal(await shown(second, 'elsewhere'), true, 'the second tab still waits');

        await first.close();
        await second.bringToFront();
        await waitInPage(second, 'the second tab plays', () => !document.getElementById('canvas').hidden, [], { timeout: 10_000 });
        await waitForFirstFrame(second);
        await startTurn(second);
        await storedUntil(second, saveLine(18, 0));
        assert.deepEqual((await second.log()).errors, []);
        await second.close();
    });

    // A restored session opens several tabs at once; a player may open a second while the first is still asking.
    test('two tabs opened within the wait for an answer: exactly one plays, round after round', async () => {
        const showing = (tabs) => Promise.all(tabs.map((tab) => tab.evaluate(pageShows)));
        for (const apart of [0, 30, 80, 150, 220, 300, 380, 450]) {
            const tabs = [await chromium.open('about:blank'), await chromium.open('about:blank')];
            await Promise.all(tabs.map((tab, i) => sleep(i * apart).then(() => tab.goto(address))));
            // Settled once each tab plays or waits, and one plays: a tab left over from the round before may still
            // have been letting go, which the waiting tabs' next ask gets past.
            const settled = (shows) => shows.every((show) => show === 'plays' || show === 'waits') && shows.includes('plays');
            let shows;
            const end = Date.now() + 15_000;
            while (!settled((shows = await showing(tabs)))) {
                assert.ok(Date.now() < end, `${apart} ms apart the tabs settle: ${shows}`);
                await sleep(40);
            }
            assert.deepEqual(shows.filter((show) => show === 'plays'), ['plays'], `${apart} ms apart: ${shows}`);
            await sleep(1500); // past the waiting tab's next ask
            assert.deepEqual((await showing(tabs)).sort(), ['plays', 'waits'], `${apart} ms apart, a second later`);
            for (const tab of tabs) await tab.close();
        }
    });
});

inEachEngine((engine, browser) => {
    test('a tab never stores over coins another tab stored after it read them: it stops, says so and starts over from them', async () => {
        await inServedTab(browser(), builtPage, async (tab) => {
            await waitForFirstFrame(tab);
            await storedUntil(tab, saveLine(20, 0));
            const before = await canvasUntil(tab, 'the start button is enabled', startEnabled);
            // Another tab of the page, played on where this one's lock did not hold, stored 27 coins.
            const theirs = saveLine(27, 30);
            await tab.evaluate((key, line) => {
                localStorage.setItem(key, line);
                window.beforeStartingOver = true;
            }, SAVE_KEY, theirs);
            await clickAt(tab, ...centre(layout.startButton));
            // This tab's turn took a coin from its 20: that must not reach the storage.
            // The page reloads itself: a question asked while it goes may fail, and is asked again.
            const end = Date.now() + 15_000;
            while (await tab.evaluate(() => window.beforeStartingOver === true).catch(() => true)) {
                assert.ok(Date.now() < end, 'the page starts over');
                await sleep(40);
            }
            await waitForFirstFrame(tab);
            assert.equal(await storedLine(tab), theirs);
            const restarted = await canvasUntil(tab, 'the start button is enabled', startEnabled);
            assert.notEqual(boxPixels(restarted, layout.scoreCounter), boxPixels(before, layout.scoreCounter),
                'SCORE shows the other tab\'s 27');
            // Enter: Firefox sends the restarted page no pointer entering the canvas while the pointer has not moved,
            // and SDL takes no click from a pointer it has not seen enter.
            await tab.press('Enter');
            await storedUntil(tab, saveLine(26, 30));
            assert.deepEqual((await tab.log()).errors, []);
        });
    });

    test('storage that refuses the coins: the page says so under the game, plays on, and stores once it can', async () => {
        await inServedTab(browser(), builtPage, async (tab) => {
            await waitForFirstFrame(tab);
            await storedUntil(tab, saveLine(20, 0));
            // Other keys fill the origin's storage to the last character, and the game's line is gone.
            await tab.evaluate((key) => {
                localStorage.removeItem(key);
                let size = 1 << 20;
                for (let i = 0; size >= 1; ) {
                    try {
                        localStorage.setItem(`filler${i}`, 'x'.repeat(size));
                        i++;
                    } catch (error) {
                        size >>= 1;
                    }
                }
            }, SAVE_KEY);
            await tab.reload();
            await waitForFirstFrame(tab);
            await waitShown(tab, 'unsaved');
            assert.equal(await storedLine(tab), null);
            await startTurn(tab);
            await canvasUntil(tab, 'the turn has started', startDisabled);
            assert.equal(await shown(tab, 'unsaved'), true);
            // Room again: the next try stores the turn's coins and the notice goes.
            await tab.evaluate(() => localStorage.removeItem('filler0'));
            await storedUntil(tab, saveLine(19, 0));
            await waitInPage(tab, 'the notice goes', () => document.getElementById('unsaved').hidden);
            await tab.evaluate(() => localStorage.clear());
        });
    });

    test('each finger is a press of its own: two stop buttons held together both stop, a two-finger tap holds two reels', async (t) => {
        if (!CAN_TOUCH[engine]) {
            t.skip(`${engine} has no touch events`);
            return;
        }
        await inServedTab(browser(), builtPage, async (tab) => {
            await waitForFirstFrame(tab);
            const [stop0, stop1, stop2] = await Promise.all(layout.stopButtons.map((box) => pagePoint(tab, ...centre(box))));
            await canvasUntil(tab, 'the start button is enabled', startEnabled);
            await tab.press('Enter');
            await canvasUntil(tab, 'the turn has started', startDisabled);
            // Finger 1 down on stop 0, finger 2 down on stop 1, finger 2 up, finger 1 up.
            const first = await tab.touchStart(stop0.x, stop0.y);
            const second = await tab.touchStart(stop1.x, stop1.y);
            await second.end();
            await first.end();
            await canvasUntil(tab, 'stop buttons 0 and 1 are red', (canvas) =>
                buttonIs(canvas, 0, layout.red) && buttonIs(canvas, 1, layout.red));
            await clickAt(tab, ...centre(layout.stopButtons[2]));
            await canvasUntil(tab, 'the turn is over', startEnabled, 60_000);
            // Both fingers down on holds 0 and 2, then both up.
            const left = await tab.touchStart(stop0.x, stop0.y);
            const right = await tab.touchStart(stop2.x, stop2.y);
            await left.end();
            await right.end();
            await canvasUntil(tab, 'reels 0 and 2 are held, reel 1 is not', (canvas) =>
                buttonIs(canvas, 0, layout.green) && buttonIs(canvas, 2, layout.green) && buttonIs(canvas, 1, layout.darkRed));
            assert.deepEqual((await tab.log()).errors, []);
        });
    });

    test('a page that cannot load its code says what went wrong in the game\'s place', async () => {
        const site = path.join(scratch, `${engine}-no-code`);
        fs.cpSync(builtPage, site, { recursive: true });
        fs.rmSync(path.join(site, 'index.js'));
        await inServedTab(browser(), site, async (tab) => {
            await waitShown(tab, 'cannot-load');
            await sleep(1000); // past the tab lock's grant, which shows the game where there is one
            assert.equal(await tab.evaluate(() => document.getElementById('canvas').getClientRects().length), 0, 'the game is not shown');
        });
    });

    test('opened from disk, the page plays or says why it cannot', async (t) => {
        const tab = await browser().open(`file://${builtPage}/index.html`);
        const outcome = await waitInPage(tab, 'the game or the message shows', pageShows);
        t.diagnostic(`${engine} from disk: ${outcome === 'plays' ? 'the game plays' : 'the message shows'}`);
        assert.ok(['plays', 'cannot-load'].includes(outcome), outcome);
        if (engine === 'chromium') assert.equal(outcome, 'cannot-load', 'Chromium refuses the WebAssembly from disk');
        if (outcome === 'cannot-load') {
            await sleep(1000); // past the tab lock's grant
            assert.equal(await tab.evaluate(() => document.getElementById('canvas').getClientRects().length), 0, 'the game is not shown');
        }
        await tab.close();
    });

    test('a folder asked for without its slash is redirected to it, and the page there plays', async () => {
        const parent = path.join(scratch, `${engine}-folder`);
        fs.cpSync(builtPage, path.join(parent, 'web'), { recursive: true });
        const server = await serveForTests(parent);
        try {
            const tab = await browser().open(`${server.url}web`);
            await waitForFirstFrame(tab);
            assert.equal(await tab.evaluate(() => location.pathname), '/web/');
            await startTurn(tab);
            await storedUntil(tab, saveLine(19, 0));
            assert.deepEqual((await tab.log()).errors, []);
            await tab.close();
        } finally {
            await server.close();
        }
    });
});
