// Both builds, one picture: the page's first frame, in every engine, is pixel for pixel the desktop window's first frame at scale 1 for the same save.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { ENGINES, launch, waitForFirstFrame } from './browser.mjs';
import { SAVE_KEY, canvasPng, desktopProgram, e2eHelpers, probeCount, root, saveLine, scratch } from './game_kit.mjs';
import { serveForTests } from './test_log.mjs';

// Node 18 has no import.meta.dirname.
const here = path.dirname(fileURLToPath(import.meta.url));

describe('the page and the desktop window draw the same first frame for the same save', () => {
    // Counters of different widths and a negative number, so that every digit the page draws is compared.
    const line = saveLine(-1234, 5678);
    const desktopShot = path.join(scratch, 'desktop-first.png');
    let desktopSkipped = null;

    before(() => {
        const saveFile = path.join(scratch, 'Plimzo.dat');
        fs.writeFileSync(saveFile, line, 'latin1');
        const script = path.join(here, 'desktop_first_frame.sh');
        const run = spawnSync('bash', [script, desktopProgram(), e2eHelpers, saveFile, desktopShot], { encoding: 'utf8' });
        if (run.status === 77) desktopSkipped = run.stdout.trim();
        else assert.equal(run.status, 0, `the desktop's first frame: ${run.stdout}${run.stderr}`);
    });

    for (const engine of ENGINES) test(engine, async (t) => {
        if (desktopSkipped) {
            t.skip(desktopSkipped);
            return;
        }
        const server = await serveForTests(path.join(root, 'build/web'));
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
