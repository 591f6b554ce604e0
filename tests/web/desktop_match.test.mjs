// Both builds, one picture: the page's first frame, in every engine, is pixel for pixel the desktop window's first frame at scale 1 for the same save.
// desktop_match_test.sh, which ctest runs, takes the desktop's frame first and names it and the save it was taken from
// in PLIMZO_DESKTOP_FIRST_FRAME and PLIMZO_DESKTOP_SAVE.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import { ENGINES, launch, waitForFirstFrame } from './browser.mjs';
import { SAVE_KEY, builtPage, canvasPng, e2eHelpers, fromEnvironment, probeCount } from './game_kit.mjs';
import { serveForTests } from './test_log.mjs';

describe('the page and the desktop window draw the same first frame for the same save', () => {
    const line = fs.readFileSync(fromEnvironment('PLIMZO_DESKTOP_SAVE'), 'latin1');
    const desktopShot = fromEnvironment('PLIMZO_DESKTOP_FIRST_FRAME');

    for (const engine of ENGINES) test(engine, async () => {
        const server = await serveForTests(builtPage);
        const browser = await launch(engine);
        try {
            const tab = await browser.open(server.url);
            await waitForFirstFrame(tab);
            await tab.evaluate((key, value) => localStorage.setItem(key, value), SAVE_KEY, line);
            await tab.reload();
            await waitForFirstFrame(tab);
            const pageShot = await canvasPng(tab, `${engine}-page-first`);
            const size = (png) => execFileSync(path.join(e2eHelpers, 'shot_probe'), ['size', png], { encoding: 'utf8' }).trim();
            assert.equal(size(pageShot), size(desktopShot));
            assert.equal(probeCount('differ', pageShot, desktopShot), 0, 'pixels differ between the page and the desktop');
            assert.deepEqual((await tab.log()).errors, []);
        } finally {
            await browser.close();
            await server.close();
        }
    });
});
