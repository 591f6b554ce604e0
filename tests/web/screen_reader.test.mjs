// The page as a player with a screen reader and a keyboard meets it, in every engine: the controls' roles and names
// through each engine's own accessibility (Chromium's tree, Firefox's ARIA queries, WebKit's computed role and label),
// a whole turn by the keyboard alone, and the live region's sentences in order with the coins the storage holds.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { ENGINES, clickAt, launch, pressKey, readCanvas, screenshot, waitForFirstFrame, waitInPage } from './browser.mjs';
import {
    SAVE_KEY,
    builtPage,
    buttonIs,
    canvasUntil,
    centre,
    layout,
    playTurn,
    probeCount,
    saveLine,
    screens,
    startDisabled,
    startEnabled,
    storedCoins,
    storedUntil,
} from './game_kit.mjs';
import { serveForTests } from './test_log.mjs';

const CANVAS_NAME = 'Plimzo, the slot machine: Space starts, 1, 2 and 3 stop the reels, F1 gives the rules';

// Runs in the page: the page's buttons as the DOM has them, "name" or "name (off)" where aria-disabled.
function buttonsInPage() {
    return [...document.querySelectorAll('#controls button')].map(
        (button) => button.textContent + (button.getAttribute('aria-disabled') === 'true' ? ' (off)' : ''));
}

// The controls as the engine's accessibility reads them: the canvas's role and name, then each button as "name" or
// "name (off)" while a press on it does nothing. Chromium: its accessibility tree, disabled state included. Firefox:
// its ARIA query finds each button by role and accessible name. WebKit: WebDriver's computed role and label. Neither
// of the last two tells aria-disabled: there it is read from the button itself.
async function controlsRead(tab) {
    if (tab.engine === 'chromium') {
        const found = [];
        const walk = (node) => {
            if (node.role === 'image' || node.role === 'button') found.push(node);
            for (const child of node.children ?? []) walk(child);
        };
        walk(await tab.page.accessibility.snapshot());
        const image = found.find((node) => node.role === 'image');
        return {
            canvas: image && `${image.role}: ${image.name}`,
            buttons: found.filter((node) => node.role === 'button').map((node) => node.name + (node.disabled ? ' (off)' : '')),
        };
    }
    const inPage = await tab.evaluate(buttonsInPage);
    if (tab.engine === 'firefox') {
        const named = async (role, name) => (await tab.page.$$(`aria/${name}[role="${role}"]`)).length === 1;
        const buttons = [];
        for (const read of inPage) {
            const name = read.replace(/ \(off\)$/, '');
            buttons.push((await named('button', name)) ? read : `${read}, not found by its role and name`);
        }
        return { canvas: (await named('image', CANVAS_NAME)) ? `image: ${CANVAS_NAME}` : 'no named image', buttons };
    }
    const [image, ...buttons] = await tab.accessible('canvas, #controls button');
    return {
        canvas: `${image.role}: ${image.label}`,
        buttons: buttons.map((button, i) =>
            button.role === 'button' ? button.label + inPage[i].slice(inPage[i].replace(/ \(off\)$/, '').length) : `${button.role}?`),
    };
}

for (const engine of ENGINES) describe(engine, () => {
    let server;
    let browser;
    let tab;

    before(async () => {
        assert.ok(fs.existsSync(path.join(builtPage, 'index.html')), `${builtPage} is missing: run tools/web first`);
        server = await serveForTests(builtPage);
        browser = await launch(engine);
        tab = await browser.open(server.url);
        await waitForFirstFrame(tab);
    });

    after(async () => {
        await browser?.close();
        await server?.close();
    });

    // Waits until the engine reads the four buttons so; fails with what it last read.
    async function buttonsReadUntil(expected) {
        const end = Date.now() + 30_000;
        for (;;) {
            const { buttons } = await controlsRead(tab);
            if (JSON.stringify(buttons) === JSON.stringify(expected)) return;
            if (Date.now() > end) assert.deepEqual(buttons, expected, 'the buttons as the screen reader reads them');
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
    }

    const focused = () => tab.evaluate(() => document.activeElement.id || document.activeElement.textContent);

    // The sentences said from now on, in order: every paragraph added to the live region, as a screen reader hears it.
    const listen = () => tab.evaluate(() => {
        window.heard = [];
        new MutationObserver((changes) => {
            for (const change of changes) for (const node of change.addedNodes) window.heard.push(node.textContent);
        }).observe(document.getElementById('said'), { childList: true });
    });
    const heardUntil = (what, count) =>
        waitInPage(tab, what, (n) => window.heard.length >= n && window.heard, [count], { timeout: 60_000 });

    test('the canvas is a named image, the four controls are named buttons, the counters are text', async () => {
        const read = await controlsRead(tab);
        assert.equal(read.canvas, `image: ${CANVAS_NAME}`);
        assert.deepEqual(read.buttons, ['Start, one coin', 'Reel 1: hold', 'Reel 2: hold', 'Reel 3: hold']);
        await storedUntil(tab, saveLine(20, 0));
        assert.equal(await tab.evaluate(() => document.getElementById('counters').textContent), 'Coins 20, record 0');
        assert.deepEqual(await tab.evaluate(() => {
            const region = document.getElementById('said');
            return [region.getAttribute('role'), region.getAttribute('aria-live'), region.textContent];
        }), ['log', 'polite', 'Plimzo. 20 coins, record 0. F1 for the rules.']);
    });

    test('a whole turn by the keyboard alone: Tab from the game to each button, Enter and Space; each disabled as the game\'s is', async () => {
        await waitInPage(tab, 'the game has the focus', () => {
            document.getElementById('canvas').focus();
            return document.activeElement.id === 'canvas';
        });
        await pressKey(tab, 'Tab');
        assert.equal(await focused(), 'Start, one coin', 'Tab leaves the canvas for the start button');
        await pressKey(tab, 'Enter');
        await canvasUntil(tab, 'the turn has started', startDisabled);
        await buttonsReadUntil(['Start, one coin (off)', 'Reel 1: stop', 'Reel 2: stop', 'Reel 3: stop']);
        await storedUntil(tab, saveLine(19, 0));
        const stops = [
            ['Start, one coin (off)', 'Reel 1: stopped (off)', 'Reel 2: stop', 'Reel 3: stop'],
            ['Start, one coin (off)', 'Reel 1: stopped (off)', 'Reel 2: stopped (off)', 'Reel 3: stop'],
        ];
        for (let i = 0; i < 3; i++) {
            await pressKey(tab, 'Tab');
            assert.equal(await focused(), `Reel ${i + 1}: stop`);
            await pressKey(tab, i === 1 ? 'Enter' : 'Space');
            if (i === 0) await screenshot(tab, path.join(screens, `${engine}_keyboard_focus.png`), 'main');
            if (i < 2) {
                await canvasUntil(tab, `stop button ${i} is red`, (canvas) => buttonIs(canvas, i, layout.red));
                await buttonsReadUntil(stops[i]);
            }
        }
        await canvasUntil(tab, 'the turn is over', startEnabled);
        await buttonsReadUntil(['Start, one coin', 'Reel 1: hold', 'Reel 2: hold', 'Reel 3: hold']);
        assert.equal(await focused(), 'Reel 3: hold', 'the focus stays on the button pressed');
        const { score, record } = await storedCoins(tab);
        assert.equal(await tab.evaluate(() => document.getElementById('counters').textContent),
            `Coins ${score}, record ${record}`);
    });

    test('unfocused, the page\'s buttons show nothing over the canvas; the one the keyboard reaches a ring round its control', async (t) => {
        const shot = async (name, controlsShown) => {
            await tab.evaluate((shown) => {
                document.getElementById('controls').hidden = !shown;
            }, controlsShown);
            const file = path.join(screens, `${engine}_${name}.png`);
            await screenshot(tab, file, '#game');
            return file;
        };
        await clickAt(tab, ...centre(layout.reelDisplay)); // nothing of the game is pressed there
        assert.equal(await focused(), 'canvas', 'a click on the game gives it the keyboard');
        const without = await shot('page_without_buttons', false);
        const unfocused = await shot('page_buttons_unfocused', true);
        assert.equal(probeCount('differ', without, unfocused), 0, 'the buttons show nothing');
        await pressKey(tab, 'Tab');
        assert.equal(await focused(), 'Start, one coin');
        // MiniBrowser's window under the tests' Xvfb, which has no window manager, never becomes the active one: its
        // page has no focus to show (document.hasFocus() is false, and no element matches :focus).
        if (!(await tab.evaluate(() => document.hasFocus()))) {
            t.diagnostic(`${engine}'s window is not the active one: no focus is shown`);
            return;
        }
        const focusedShot = await shot('page_button_focused', true);
        assert.ok(probeCount('differ', without, focusedShot) > 0, 'the focused start button shows its ring');
    });

    test('Enter and Space on a focused button press it alone, 1 to 3 the reels\' buttons; none starts a turn', async () => {
        const before = await storedCoins(tab);
        await waitInPage(tab, 'the button of reel 2 has the focus', () => {
            const button = document.querySelectorAll('#controls button')[2];
            button.focus();
            return document.activeElement === button;
        });
        await pressKey(tab, 'Enter');
        await canvasUntil(tab, 'reel 1 is held, green', (canvas) => buttonIs(canvas, 1, layout.green));
        await buttonsReadUntil(['Start, one coin', 'Reel 1: hold', 'Reel 2: held', 'Reel 3: hold']);
        await pressKey(tab, 'Space');
        await canvasUntil(tab, 'reel 1 is let go, dark red', (canvas) => buttonIs(canvas, 1, layout.darkRed));
        await buttonsReadUntil(['Start, one coin', 'Reel 1: hold', 'Reel 2: hold', 'Reel 3: hold']);
        await pressKey(tab, '3');
        await canvasUntil(tab, 'the key 3 holds reel 2, green', (canvas) => buttonIs(canvas, 2, layout.green));
        await pressKey(tab, '3');
        await canvasUntil(tab, 'the key 3 lets reel 2 go, dark red', (canvas) => buttonIs(canvas, 2, layout.darkRed));
        // A turn started by either key would have taken a coin and stored it before its first frame's wait.
        await new Promise((resolve) => setTimeout(resolve, 300));
        assert.ok(startEnabled(await readCanvas(tab)), 'no turn has started');
        assert.deepEqual(await storedCoins(tab), before);
    });

    test('the live region says a turn, holds (the same twice), a call and a reveal in order, the coins as stored', async () => {
        await listen();
        await playTurn(tab);
        const [spin] = await heardUntil('the turn is told', 1);
        const spun = spin.match(/^\w+, \w+, \w+\.( Reel \d (slower|faster)\.)* (None found|\d found, \d in place)\. (-?\d+) coins?\.$/);
        assert.ok(spun, `the turn: ${spin}`);
        const { score, record } = await storedCoins(tab);
        assert.equal(Number(spun[4]), score, 'the coins said are the coins stored');

        // The keys on the canvas, as a player who can see would hold them: the same sentence said twice is heard twice.
        await canvasUntil(tab, 'the turn is over', startEnabled);
        await clickAt(tab, ...centre(layout.reelDisplay)); // the focus back on the game
        for (const key of ['1', '1', '1', '2', '3']) await pressKey(tab, key);
        const holds = (await heardUntil('the holds are told', 6)).slice(1);
        assert.equal(holds.length, 5, holds.join(' | '));
        assert.match(holds[0], /^Reel 1 held, \w+\.$/);
        assert.equal(holds[1], holds[0].replace('held', 'free'));
        assert.equal(holds[2], holds[0], 'heard again');
        assert.match(holds[3], /^Reel 2 held, \w+\.$/);
        assert.match(holds[4], /^Reel 3 held, \w+\.$/);
        await buttonsReadUntil(['Call, one coin', 'Reel 1: held', 'Reel 2: held', 'Reel 3: held']);

        await pressKey(tab, 'Space');
        await canvasUntil(tab, 'the call is over', startEnabled, 60_000);
        const call = (await heardUntil('the call is told', 7))[6];
        const called = call.match(/^Call\. Answer \w+, \w+, \w+\. (None found|\d found, \d in place)\. Pays (\d+)\. (\d+) coins?\.( New record\.)?$/);
        assert.ok(called, `the call: ${call}`);
        const afterCall = await storedCoins(tab);
        assert.equal(Number(called[3]), afterCall.score, 'the coins said are the coins stored');
        assert.equal(afterCall.score, score - 1 + Number(called[2]), 'the coin of the call, then the payout');
        assert.equal(Boolean(called[4]), afterCall.record > record, 'a new record is said when there is one');

        // The last coin spent: the reveal, and the end of the game when it pays nothing.
        await tab.evaluate((key, line) => localStorage.setItem(key, line), SAVE_KEY, saveLine(1, 3));
        await tab.reload();
        await waitForFirstFrame(tab);
        await waitInPage(tab, 'the start is said', () => document.getElementById('said').textContent ===
            'Plimzo. 1 coin, record 3. F1 for the rules.');
        await listen();
        await playTurn(tab);
        const [ranOut, reveal] = await heardUntil('the reveal is told', 2);
        assert.equal(ranOut, 'Out of coins. The answer:');
        const revealed = reveal.match(/^Reels \w+, \w+, \w+\. Answer \w+, \w+, \w+\. (None found|\d found, \d in place)\. Pays (\d+)\. (\d+) coins?\.( New record\.)?$/);
        assert.ok(revealed, `the reveal: ${reveal}`);
        if (Number(revealed[3]) === 0) {
            const heard = await heardUntil('the end is told', 3);
            assert.equal(heard[2], 'Game over. 20 coins for next time.');
            await waitInPage(tab, 'Play again shows, the game\'s buttons gone', () =>
                !document.getElementById('again').hidden && document.getElementById('controls').hidden);
            await storedUntil(tab, saveLine(20, 3));
        } else {
            await storedUntil(tab, saveLine(Number(revealed[3]), Math.max(3, Number(revealed[3]))));
        }
        assert.deepEqual((await tab.log()).errors, []);
    });
});
