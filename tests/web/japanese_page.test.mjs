// The page in the browser's language: Chromium set to Japanese and Firefox asking for ja-JP before English (its
// country has no catalogue of its own, so Japanese's serves it) show How to play, the notices and the canvas's name in
// po/ja.po's words before the program has run, and the program names the buttons and the counters and says its
// sentences from the same catalogue; a browser asking for English first keeps the page English though it also lists
// Japanese. Screenshots of the Japanese page at a phone's size and a desktop's, for a person to look at.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { ENGINES, launch, waitForFirstFrame, waitInPage } from './browser.mjs';
import { builtPage, e2eHelpers, playTurn, root, saveLine, screens, storedCoins, storedUntil } from './game_kit.mjs';
import { serveForTests } from './test_log.mjs';

// A .po file's translations, by message (the first form of one that counts): the translator's words, read here
// without the build that made the page from them. Only those without a context: the page shows the written words, not
// what a voice reads ("spoken") or a manual page's headings.
function translations(file) {
    const text = fs.readFileSync(file, 'utf8');
    const strings = (part) => [...part.matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((m) => JSON.parse(`"${m[1]}"`)).join('');
    const found = new Map();
    for (const entry of text.split(/\n\n+/)) {
        const id = entry.match(/^msgid ((?:".*"\n?)+)/m);
        const translation = entry.match(/^msgstr(?:\[0\])? ((?:".*"\n?)+)/m);
        if (id && translation && !/^#,.*fuzzy/m.test(entry) && !/^msgctxt /m.test(entry))
            found.set(strings(id[1]), strings(translation[1]));
    }
    return found;
}
const ja = translations(path.join(root, 'po/ja.po'));
const japanese = (message) => {
    assert.ok(ja.get(message), `po/ja.po translates "${message}"`);
    return ja.get(message);
};

// What the program says in a language as a game starts with these coins: the sentence, the counters and the four
// buttons' names (tests/e2e/page_reading, from the program's own catalogue).
function reading(language, score, record) {
    const [sentence, counters, ...buttons] = execFileSync(path.join(e2eHelpers, 'page_reading'),
        [language, String(score), String(record)], { encoding: 'utf8' }).trimEnd().split('\n');
    return { sentence, counters, buttons };
}

// Runs in the page: what it shows before and around the game.
function pageTexts() {
    const text = (id) => document.getElementById(id).textContent.replace(/\s+/g, ' ').trim();
    return {
        lang: document.documentElement.lang,
        languages: [...navigator.languages],
        heading: document.querySelector('#how h1').textContent,
        redHeadings: [...document.querySelectorAll('#how table tr:first-child th')].map((cell) => cell.textContent),
        canvas: document.getElementById('canvas').getAttribute('aria-label'),
        elsewhere: text('elsewhere'),
        stopped: text('stopped'),
        cannotLoad: text('cannot-load'),
        again: text('again'),
    };
}

const LANGUAGES = { chromium: 'ja', firefox: 'ja-JP,en' };
const CANVAS = 'Plimzo, the slot machine: Space starts, 1, 2 and 3 stop the reels, F1 gives the rules';

for (const engine of ENGINES) describe(`${engine} in Japanese`, () => {
    let server;
    let browser;
    let tab;
    let given; // whether the engine took the language it was given

    before(async () => {
        assert.ok(fs.existsSync(path.join(builtPage, 'index.html')), `${builtPage} is missing: run tools/web first`);
        server = await serveForTests(builtPage);
        if (!LANGUAGES[engine]) return;
        browser = await launch(engine, { languages: LANGUAGES[engine] });
        tab = await browser.open(server.url);
        given = (await tab.evaluate(() => navigator.languages[0])) === LANGUAGES[engine].split(',')[0];
        if (given) await waitForFirstFrame(tab);
    });

    after(async () => {
        await browser?.close();
        await server?.close();
    });

    // WebKitGTK's MiniBrowser takes no languages: neither WebDriver nor its command line sets them, and its
    // navigator.languages stays English under a Japanese LANGUAGE, LANG or LC_ALL. The Japanese case is skipped there
    // (its English one is the other tests').
    const skipped = (t) => {
        if (given) return false;
        t.skip(LANGUAGES[engine] ? `${engine} did not take the languages ${LANGUAGES[engine]}`
            : `${engine} cannot be given a language`);
        return true;
    };

    test('the page\'s own words are po/ja.po\'s, before the program and without it', async (t) => {
        if (skipped(t)) return;
        const shown = await tab.evaluate(pageTexts);
        assert.equal(shown.lang, 'ja');
        assert.equal(shown.heading, japanese('How to play'));
        assert.deepEqual(shown.redHeadings, [0, 1, 2, 3].map((red) => japanese('{1} red').replace('{1}', red)));
        assert.equal(shown.canvas, japanese(CANVAS));
        assert.equal(shown.again, japanese('Play again'));
        assert.equal(shown.stopped, japanese(
            'Plimzo stopped on an error. Reload the page to play on: the coins stored so far are kept.'));
        assert.ok(shown.elsewhere.startsWith(japanese(
            'Plimzo is already open in another tab of this browser, and two tabs would overwrite each other\'s coins. '
            + 'Play there, or close it and the game starts here.')));
        const [before] = japanese('Plimzo could not load its code, {1} and {2} beside this page. Open it from a web '
            + 'server rather than as a file, for example with {3} in its folder and then {4}, and end a folder\'s '
            + 'address with its slash.').split('{1}');
        assert.ok(shown.cannotLoad.startsWith(`${before}index.js`), shown.cannotLoad);
        const how = await tab.evaluate(() => document.getElementById('how').textContent);
        assert.ok(how.includes(japanese('What the answer pays when it is revealed:')),
            'the rules are the catalogue\'s');
    });

    test('the program names the buttons and the counters in the catalogue\'s words, its sentences marked Japanese',
        async (t) => {
        if (skipped(t)) return;
        const expected = reading(LANGUAGES[engine].split(',')[0], 20, 0);
        await storedUntil(tab, saveLine(20, 0));
        await waitInPage(tab, 'the buttons are named', (names) =>
            JSON.stringify([...document.querySelectorAll('#controls button')].map((b) => b.textContent)) === names,
        [JSON.stringify(expected.buttons)]);
        assert.equal(expected.buttons[0], japanese('Start, one coin'));
        assert.equal(await tab.evaluate(() => document.getElementById('counters').textContent), expected.counters);
        assert.equal(expected.counters, japanese('Coins {1}, record {2}').replace('{1}', 20).replace('{2}', 0));
        assert.equal(await tab.evaluate(() => document.getElementById('said').lang), 'ja',
            'the live region\'s sentences are marked Japanese');
    });

    test('the start and a turn are said in Japanese, with the coins as stored', async (t) => {
        if (skipped(t)) return;
        const first = await tab.evaluate(() => document.getElementById('said').firstElementChild?.textContent);
        const { sentence } = reading(LANGUAGES[engine].split(',')[0], 20, 0);
        assert.equal(first, sentence, 'the start, as the program says it in Japanese');
        assert.notEqual(first, reading('en', 20, 0).sentence, 'the start is not said in English');
        await tab.evaluate(() => {
            window.heard = [];
            new MutationObserver((changes) => {
                for (const change of changes) for (const node of change.addedNodes) window.heard.push(node.textContent);
            }).observe(document.getElementById('said'), { childList: true });
        });
        await playTurn(tab);
        const [spin] = await waitInPage(tab, 'the turn is told', () => window.heard.length >= 1 && window.heard,
            [], { timeout: 60_000 });
        const { score } = await storedCoins(tab);
        assert.ok(spin.includes(String(score)), `the coins stored, ${score}, are said: ${spin}`);
        assert.doesNotMatch(spin, /[A-Za-z]/, 'no English word is said');
        assert.deepEqual((await tab.log()).errors, []);
    });

    // Japanese has no spaces to break its lines at: nothing of it may push the page wider than the screen, which a
    // phone's browser would zoom out to show.
    test('the Japanese page fits a phone\'s width and a desktop\'s (screenshots of both)', async (t) => {
        if (skipped(t)) return;
        for (const [name, viewport] of [
            ['phone', { width: 390, height: 844, deviceScaleFactor: 3, mobile: true }],
            ['desktop', { width: 1280, height: 800 }],
        ]) {
            await tab.setViewport(viewport);
            await waitForFirstFrame(tab);
            const file = path.join(screens, `${engine}_japanese_${name}.png`);
            await tab.screenshot(file);
            const widths = await tab.evaluate(() => ({
                page: document.documentElement.scrollWidth,
                screen: document.documentElement.clientWidth,
                how: document.getElementById('how').scrollWidth,
                howShown: document.getElementById('how').clientWidth,
            }));
            assert.ok(widths.page <= widths.screen && widths.how <= widths.howShown,
                `${name}: ${JSON.stringify(widths)}`);
            if (name === 'phone') {
                // Below the game on a phone: How to play, scrolled into view as F1 would.
                await tab.evaluate(() => document.getElementById('how').scrollIntoView());
                await tab.screenshot(path.join(screens, `${engine}_japanese_${name}_how_to_play.png`));
                await tab.evaluate(() => scrollTo(0, 0));
            }
        }
    });
});

// English first, Japanese after it: the page and the program stay English, as a browser set to English has them.
for (const engine of ENGINES.filter((name) => LANGUAGES[name])) describe(`${engine} in English before Japanese`, () => {
    test('the page, the buttons and the start stay English', async () => {
        const server = await serveForTests(builtPage);
        const browser = await launch(engine, { languages: 'en-US,ja' });
        try {
            const tab = await browser.open(server.url);
            await waitForFirstFrame(tab);
            const shown = await tab.evaluate(pageTexts);
            assert.equal(shown.lang, 'en');
            assert.equal(shown.canvas, CANVAS);
            assert.equal(shown.heading, 'How to play');
            const expected = reading('en-US', 20, 0);
            await waitInPage(tab, 'the start is said in English', (sentence) =>
                document.getElementById('said').textContent === sentence, [expected.sentence]);
            assert.equal(await tab.evaluate(() => document.getElementById('said').lang), 'en');
            assert.deepEqual(await tab.evaluate(() => [...document.querySelectorAll('#controls button')]
                .map((button) => button.textContent)), expected.buttons);
        } finally {
            await browser.close();
            await server.close();
        }
    });
});
