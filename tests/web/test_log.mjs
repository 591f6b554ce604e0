// The collector the test server puts into the pages it serves to tests, and its reader: the errors a page reports and the requests it makes, in every engine.
//
// WebDriver has neither a console nor a network log, so the page keeps its own: every error, failed load, rejected
// promise and console.error, and every resource it fetches (performance entries), in the tab's sessionStorage so
// that a reload keeps what came before. The built files never carry it: serve.mjs adds it to HTML on request.
import { start } from './serve.mjs';

const KEY = 'plimzo-test-log';

// Runs in the page, before any of its own scripts.
function collector(key) {
    const memory = { errors: [], requests: [] };
    window.plimzoTestLog = memory;
    const add = (kind, text) => {
        memory[kind].push(text);
        try {
            const stored = JSON.parse(sessionStorage.getItem(key) || '{"errors":[],"requests":[]}');
            stored[kind].push(text);
            sessionStorage.setItem(key, JSON.stringify(stored));
        } catch (error) {
            // Storage refused: the log of this load stays in memory.
        }
    };
    addEventListener('error', (event) => {
        const target = event.target;
        add('errors', event.message || `failed to load ${(target && (target.src || target.href)) || 'a resource'}`);
    }, true);
    addEventListener('unhandledrejection', (event) => add('errors', `unhandled rejection: ${event.reason}`));
    const consoleError = console.error;
    console.error = (...parts) => {
        add('errors', parts.map(String).join(' '));
        consoleError.apply(console, parts);
    };
    add('requests', location.href);
    new PerformanceObserver((list) => list.getEntries().forEach((entry) => add('requests', entry.name)))
        .observe({ type: 'resource', buffered: true });
}

export const collectorScript = `<script>(${collector})(${JSON.stringify(KEY)});</script>`;

// Serves a built folder for the tests, with the collector in every HTML page ahead of any inject of the options'
// own; options as serve.mjs's start.
export const serveForTests = (dir, options = {}) =>
    start(dir, { ...options, inject: collectorScript + (options.inject ?? '') });

// Serves dir and runs body(tab) on a tab of browser open on it; the tab and the server go afterwards, whatever
// body did, so that a failure leaves the next test the browser as it found it.
export async function inServedTab(browser, dir, body) {
    const server = await serveForTests(dir);
    try {
        const tab = await browser.open(server.url);
        try {
            await body(tab);
        } finally {
            await tab.close();
        }
    } finally {
        await server.close();
    }
}

// Runs in the page: the log so far, from sessionStorage, or this load's alone when storage is refused.
function storedLog(key) {
    try {
        const stored = sessionStorage.getItem(key);
        if (stored) return JSON.parse(stored);
    } catch (error) {
        // fall through to this load's log
    }
    return window.plimzoTestLog || { errors: [], requests: [] };
}

// { errors, requests } for a tab, through its evaluate.
export const readTestLog = (evaluate) => evaluate(storedLog, KEY);
