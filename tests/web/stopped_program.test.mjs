// What the page's save survives, in every engine: a stored value far too long to be a save, which the page must read no further than the save's reader needs, and the program stopping (as it reads the save, inside a step of the game), after which nothing is ever stored.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { inEachEngine, waitInPage } from './browser.mjs';
import { SAVE_KEY, builtPage, canvasUntil, saveLine, settledShow, startEnabled, storedLine, storedUntil } from './game_kit.mjs';
import { inServedTab, serveForTests } from './test_log.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// About 15 MB of UTF-8 in kanji: what a storage filled with junk held when the page used to copy it whole into the
// program's memory and stop there.
const OVERSIZED = 4_990_000;

// Runs in the page: stores unit repeated count times and then suffix, or as many times as the browser's quota lets
// the item hold; the count stored.
function storeLargest(key, unit, count, suffix) {
    for (let n = count; n >= 1; n = Math.floor(n / 2)) {
        try {
            localStorage.setItem(key, unit.repeat(n) + suffix);
            return n;
        } catch (error) {
            // over the quota: half as many
        }
    }
    throw new Error('the storage holds nothing');
}

// Served before the page's own scripts: the program's first read of the save stops it, through Emscripten's own
// abort, as running out of memory there did. Only the program reads the save before the test does.
const ABORT_ON_FIRST_READ = `<script>(() => {
    const getItem = Storage.prototype.getItem;
    let aborted = false;
    Storage.prototype.getItem = function (key) {
        if (key === ${JSON.stringify(SAVE_KEY)} && !aborted) {
            aborted = true;
            abort('forced by the test while the save is read');
        }
        return getItem.call(this, key);
    };
})();</script>`;

const PLAYERS_SAVE = saveLine(57, 60);

// Each way of stopping, on the game's first load with the player's save in place: what the page injects before its
// scripts, how the program is stopped, and the line the storage must keep.
const STOPS = [
    {
        name: 'an abort while the save is read, at start-up',
        inject: ABORT_ON_FIRST_READ,
        stop: async () => {},
        kept: PLAYERS_SAVE,
    },
    {
        // The turn's first store is made, and the error then thrown inside the program's step stops it.
        name: 'an error thrown out of a step of the game',
        stop: async (tab) => {
            await canvasUntil(tab, 'the start button is enabled', startEnabled);
            await tab.evaluate(() => {
                Module.onSaveStored = () => {
                    throw new Error('forced by the test inside a store');
                };
            });
            await tab.press('Enter');
        },
        kept: saveLine(56, 60),
    },
];

inEachEngine((engine, browser) => {
    test('a stored value far too long to be a save: the page reads what the save\'s reader needs, and plays', async (t) => {
        const cases = [
            { what: 'kanji', unit: '日', suffix: '', coins: saveLine(20, 0) },
            { what: 'a number too long to be one', unit: '7', suffix: '', coins: saveLine(20, 0) },
            { what: 'separators before a good line, which the desktop reads too', unit: ' ', suffix: PLAYERS_SAVE, coins: PLAYERS_SAVE },
        ];
        await inServedTab(browser(), builtPage, async (tab) => {
            assert.equal(await settledShow(tab), 'plays');
            for (const { what, unit, suffix, coins } of cases) {
                const count = await tab.evaluate(storeLargest, SAVE_KEY, unit, OVERSIZED, suffix);
                t.diagnostic(`${engine}, ${what}: ${count} characters`);
                await tab.reload();
                assert.equal(await settledShow(tab), 'plays', what);
                await storedUntil(tab, coins).catch(async () => {
                    assert.fail(`${what}: stored ${JSON.stringify((await storedLine(tab)).slice(0, 40))}…`);
                });
            }
            assert.deepEqual((await tab.log()).errors, []);
        });
    });

    for (const { name, inject = '', stop, kept } of STOPS)
        test(`${name}: the page says the game stopped, and nothing more is stored, not even as it is left`, async () => {
            const server = await serveForTests(builtPage, { inject });
            try {
                // The player's save is put in place from another page of the site, so that the game's first load,
                // from the server rather than from a service worker, has it and the injected script.
                const licence = `${server.url}LICENSE-IPA-Font.txt`;
                const tab = await browser().open(licence);
                await tab.evaluate((key, line) => localStorage.setItem(key, line), SAVE_KEY, PLAYERS_SAVE);
                await tab.goto(server.url);
                assert.equal(await settledShow(tab), inject ? 'stopped' : 'plays');
                await storedUntil(tab, PLAYERS_SAVE);
                await stop(tab);
                await waitInPage(tab, 'the page says the game stopped', () => !document.getElementById('stopped').hidden);
                // A live program would take a coin for a turn now, and store it at once.
                await tab.press('Enter');
                await sleep(500);
                // Left for another page of the site: the page is hidden and gone.
                await tab.goto(licence);
                assert.equal(await storedLine(tab), kept);
                await tab.close();
            } finally {
                await server.close();
            }
        });
});
