// The page on a phone's screen, portrait and landscape: the whole window visible at the largest whole factor in device pixels, every game pixel an exact square of them (screenshots pixel-checked), How to play beside or below, re-fitted when the phone turns, no zoom on a tap and no menu on a long press.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { test } from 'node:test';
import { CAN_TOUCH, inEachEngine, waitForFirstFrame } from './browser.mjs';
import { builtPage, canvasPng, probeCount, scratch, screens } from './game_kit.mjs';
import { inServedTab } from './test_log.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Each screen in turn without a reload, as a phone turned and a second phone: CSS pixels at two device pixels each.
const SCREENS = [
    { width: 390, height: 844 },
    { width: 844, height: 390 },
    { width: 360, height: 640 },
    { width: 640, height: 360 },
];

// Runs in the page: where the canvas and How to play are, in CSS pixels, and what the screen is.
function placed() {
    const box = (element) => {
        const { left, top, right, bottom } = element.getBoundingClientRect();
        return { left, top, right, bottom };
    };
    // The screen less any scroll bar a desktop engine shows (a phone's lie over the page).
    return {
        ratio: devicePixelRatio,
        width: document.documentElement.clientWidth,
        height: innerHeight,
        zoom: visualViewport.scale,
        canvas: box(document.getElementById('canvas')),
        how: box(document.getElementById('how')),
        scrolled: [scrollX, scrollY],
        pageWidth: document.documentElement.scrollWidth,
    };
}

// The screenshot's box of the canvas is the canvas's own pixels, each enlarged to factor x factor device pixels.
function exactBlocks(tab, screenshot, at, factor, name) {
    return canvasPng(tab, `${name}-canvas`).then((own) => {
        const enlarged = path.join(scratch, `${name}-enlarged.png`);
        execFileSync('convert', [own, '-scale', `${factor * 100}%`, enlarged]);
        const cut = path.join(scratch, `${name}-cut.png`);
        const size = `${152 * factor}x${166 * factor}+${Math.round(at.left)}+${Math.round(at.top)}`;
        execFileSync('convert', [screenshot, '-crop', size, '+repage', cut]);
        return probeCount('differ', cut, enlarged);
    });
}

inEachEngine((engine, browser) => {
    test('on a phone\'s screen, portrait and landscape, the whole window shows at the largest whole factor of device pixels', async () => {
        await inServedTab(browser(), builtPage, async (tab) => {
            await tab.setViewport({ ...SCREENS[0], deviceScaleFactor: 2, mobile: true });
            await tab.reload();
            await waitForFirstFrame(tab);
            for (const screen of SCREENS) {
                await tab.setViewport({ ...screen, deviceScaleFactor: 2, mobile: true });
                const name = `phone_${engine}_${screen.width}x${screen.height}`;
                // The page re-fits on its own when the screen turns: nothing reloads it.
                let shown;
                for (const end = Date.now() + 5_000; Date.now() < end; await sleep(50)) {
                    shown = await tab.evaluate(placed);
                    const { ratio, width, height, canvas } = shown;
                    const fits = Math.floor(Math.min((width * ratio) / 152, (height * ratio) / 166));
                    const onScreen = canvas.left >= 0 && canvas.top >= 0 && canvas.right <= width && canvas.bottom <= height;
                    const settled = shown.zoom === 1 && shown.scrolled[0] === 0 && shown.scrolled[1] === 0;
                    if ((canvas.right - canvas.left) * ratio === 152 * fits && onScreen && settled) break;
                }
                const { ratio, width, height, canvas, how } = shown;
                const factor = Math.floor(Math.min((width * ratio) / 152, (height * ratio) / 166));
                assert.ok(factor >= 1, `${name}: ${JSON.stringify(shown)}`);
                assert.equal((canvas.bottom - canvas.top) * ratio, 166 * factor, `${name}: the height is whole blocks`);
                assert.ok(canvas.left >= 0 && canvas.top >= 0 && canvas.right <= width && canvas.bottom <= height,
                    `${name}: the whole window is on the screen: ${JSON.stringify(canvas)} in ${width}x${height}`);
                assert.deepEqual([shown.scrolled, shown.zoom], [[0, 0], 1], `${name}: not scrolled, not zoomed`);
                assert.ok(shown.pageWidth <= width, `${name}: nothing to scroll sideways`);
                if (width > height) assert.ok(how.left >= canvas.right, `${name}: How to play is beside the game`);
                else assert.ok(how.top >= canvas.bottom, `${name}: How to play is below the game`);

                const screenshot = path.join(screens, `${name}.png`);
                await tab.screenshot(screenshot);
                const at = { left: canvas.left * ratio, top: canvas.top * ratio };
                assert.equal(await exactBlocks(tab, screenshot, at, factor, name), 0,
                    `${name}: every game pixel is an exact ${factor}x${factor} square on the screen`);
            }
            assert.deepEqual((await tab.log()).errors, []);
        });
    });

    test('a tap never zooms the page, and a long press on the game opens no menu and selects nothing', async (t) => {
        if (!CAN_TOUCH[engine]) {
            t.skip(`${engine} has no touch events`);
            return;
        }
        await inServedTab(browser(), builtPage, async (tab) => {
            await tab.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, mobile: true });
            await tab.reload();
            await waitForFirstFrame(tab);
            await tab.evaluate(() => {
                window.menus = [];
                addEventListener('contextmenu', (event) => window.menus.push(event.defaultPrevented));
            });
            const style = await tab.evaluate(() => [
                getComputedStyle(document.body).touchAction,
                getComputedStyle(document.getElementById('canvas')).touchAction,
                getComputedStyle(document.querySelector('main')).userSelect,
            ]);
            assert.deepEqual(style, ['manipulation', 'none', 'none']);
            // A double tap on the text and on the game, each scrolled into view first.
            for (const selector of ['#how p', 'canvas']) {
                const point = await tab.evaluate((chosen) => {
                    const element = document.querySelector(chosen);
                    element.scrollIntoView({ block: 'center' });
                    const { left, top, width, height } = element.getBoundingClientRect();
                    return { x: left + width / 2, y: top + height / 2 };
                }, selector);
                await tab.tap(point.x, point.y);
                await tab.tap(point.x, point.y);
                await sleep(500);
                assert.equal(await tab.evaluate(() => visualViewport.scale), 1, `a double tap on ${selector} zooms nothing`);
            }
            // A long press on the game's picture.
            const middle = await tab.evaluate(() => {
                scrollTo(0, 0);
                const { left, top, width, height } = document.getElementById('canvas').getBoundingClientRect();
                return { x: left + width / 2, y: top + height / 3 };
            });
            const finger = await tab.touchStart(middle.x, middle.y);
            await sleep(1200);
            await finger.end();
            const after = await tab.evaluate(() => ({ menus: window.menus, selected: String(getSelection()) }));
            assert.ok(after.menus.every((prevented) => prevented), `a menu was let open: ${after.menus}`);
            assert.equal(after.selected, '');
        });
    });
});
