// Where a page's first frame spends its time: marks from the navigation's start to the first drawn frame, medians over several loads.
//
// Usage: node bench/web/timeline.mjs LOADS DIR...   (e.g. 11 build/web build/web-bare, after bench/web/run built them)
// Each folder is served from its own local server and the pages load in turn, so a busy moment hits all alike. The
// marks come from the page's own calls, watched from a script that runs before the page's: its script and
// WebAssembly arriving (resource timing), the compile starting and ending, the tab lock asked for and granted, the
// first localStorage read (the game's Form_Load), SDL taking the canvas, and the first frame put on it.
import { launch } from '../../tests/web/browser.mjs';
import { start } from '../../tests/web/serve.mjs';

const [loadsArgument, ...dirs] = process.argv.slice(2);
const LOADS = Number(loadsArgument);
if (!(LOADS > 0) || dirs.length === 0) {
    console.error('usage: node bench/web/timeline.mjs LOADS DIR...');
    process.exit(2);
}

// Runs in the page before its own scripts: the first time of each mark, in ms from the navigation's start.
function watch() {
    window.marks = {};
    const mark = (name) => {
        if (!(name in window.marks)) window.marks[name] = performance.now();
    };
    const wrap = (owner, method, before, after) => {
        const original = owner[method];
        owner[method] = function (...args) {
            mark(before);
            const result = original.apply(this, args);
            if (after) result.then(() => mark(after));
            return result;
        };
    };
    document.addEventListener('DOMContentLoaded', () => mark('DOM parsed'));
    wrap(WebAssembly, 'instantiateStreaming', 'compile starts', 'compile ends');
    wrap(Storage.prototype, 'getItem', 'save read');
    wrap(HTMLCanvasElement.prototype, 'getContext', 'canvas taken');
    wrap(CanvasRenderingContext2D.prototype, 'putImageData', 'first frame');
    if (navigator.locks) {
        const request = navigator.locks.request.bind(navigator.locks);
        navigator.locks.request = (name, options, callback) => {
            mark('lock asked');
            return request(name, options, (...args) => {
                mark('lock granted');
                return callback(...args);
            });
        };
    }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const chromium = await launch();
const sites = await Promise.all(dirs.map((dir) => start(dir)));
const loads = dirs.map(() => []);
try {
    for (let load = 0; load < LOADS; load++) {
        for (const [i, site] of sites.entries()) {
            const page = await chromium.browser.newPage();
            await page.evaluateOnNewDocument(watch);
            await page.goto(site.url, { waitUntil: 'load' });
            await page.waitForFunction(() => 'first frame' in window.marks, { polling: 10, timeout: 30_000 });
            loads[i].push(await page.evaluate(() => {
                const arrived = {};
                for (const entry of performance.getEntriesByType('resource'))
                    arrived[`${new URL(entry.name).pathname.slice(1)} arrived`] = entry.responseEnd;
                return { ...arrived, ...window.marks };
            }));
            await page.close();
        }
    }
} finally {
    await chromium.close();
    for (const site of sites) await site.close();
}

for (const [i, dir] of dirs.entries()) {
    console.log(`${dir} (medians of ${LOADS} loads, ms from the navigation's start)`);
    const names = [...new Set(loads[i].flatMap(Object.keys))];
    const rows = names.map((name) => [name, median(loads[i].map((marks) => marks[name]).filter((v) => v !== undefined))]);
    for (const [name, ms] of rows.sort((a, b) => a[1] - b[1])) console.log(`  ${name.padEnd(20)} ${ms.toFixed(1)}`);
}
