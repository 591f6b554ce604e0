// Both builds, one picture: the page's first frame is pixel for pixel the desktop window's first frame at scale 1 for the same save.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { launch, waitForFirstFrame } from './browser.mjs';
import { SAVE_KEY, canvasPng, desktopProgram, e2eHelpers, probeCount, root, saveLine, scratch } from './game_kit.mjs';
import { start } from './serve.mjs';

// Node 18 has no import.meta.dirname.
const here = path.dirname(fileURLToPath(import.meta.url));

test('the page and the desktop window draw the same first frame for the same save', async (t) => {
    // Counters of different widths and a negative number, so that every digit the page draws is compared.
    const line = saveLine(-1234, 5678);
    const saveFile = path.join(scratch, 'Plimzo.dat');
    fs.writeFileSync(saveFile, line, 'latin1');

    const desktopShot = path.join(scratch, 'desktop-first.png');
    const script = path.join(here, 'desktop_first_frame.sh');
    const run = spawnSync('bash', [script, desktopProgram(), e2eHelpers, saveFile, desktopShot], { encoding: 'utf8' });
    if (run.status === 77) {
        t.skip(run.stdout.trim());
        return;
    }
    assert.equal(run.status, 0, `the desktop's first frame: ${run.stdout}${run.stderr}`);

    const server = await start(path.join(root, 'build/web'));
    const chromium = await launch();
    try {
        const { page, errors } = await chromium.open(server.url);
        await waitForFirstFrame(page);
        await page.evaluate((key, value) => localStorage.setItem(key, value), SAVE_KEY, line);
        await page.reload({ waitUntil: 'load' });
        await waitForFirstFrame(page);
        const pageShot = await canvasPng(page, 'page-first');
        const size = (png) => execFileSync(path.join(e2eHelpers, 'shot_probe'), ['size', png], { encoding: 'utf8' }).trim();
        assert.equal(size(pageShot), size(desktopShot));
        assert.equal(probeCount('differ', pageShot, desktopShot), 0, 'pixels differ between the page and the desktop');
        assert.deepEqual(errors, []);
    } finally {
        await chromium.close();
        await server.close();
    }
});
