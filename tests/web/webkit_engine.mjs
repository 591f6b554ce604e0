// Drives Debian's WebKit for the browser tests: WebKitWebDriver runs MiniBrowser under a private Xvfb, spoken to in plain W3C WebDriver over HTTP.
//
// WebDriver has no console and no network log: the test server puts a collector into the pages it serves to tests
// (serve.mjs, test_log.mjs), which records errors and requests where the tab object reads them.
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { readTestLog } from './test_log.mjs';

export const WEBKIT_DRIVER = '/usr/bin/WebKitWebDriver';
export const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// Without a display MiniBrowser never answers and session creation hangs: it gets this long.
const SESSION_TIMEOUT_MS = 30_000;
const COMMAND_TIMEOUT_MS = 60_000;

// W3C key codes for the keys the tests press.
// How WebDriver names an element in its answers.
const ELEMENT_KEY = 'element-6066-11e4-a52e-4f735466cecf';

const KEYS = { Space: '\uE00D', Enter: '\uE007', F1: '\uE031', Tab: '\uE004' };

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function freePort() {
    return new Promise((resolve, reject) => {
        const server = net.createServer();
        server.once('error', reject);
        server.listen(0, '127.0.0.1', () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });
}

// An X server of the tests' own on a free display, which it names on the descriptor given to -displayfd.
function startXvfb() {
    return new Promise((resolve, reject) => {
        const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], {
            stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
        });
        let number = '';
        let stderr = '';
        xvfb.stderr.on('data', (chunk) => (stderr += chunk));
        xvfb.stdio[3].on('data', (chunk) => {
            number += chunk;
            if (!number.includes('\n')) return;
            // From here on it must not keep the tests' process alive: it is stopped on close or exit.
            xvfb.stdio[3].destroy();
            xvfb.stderr.destroy();
            xvfb.removeAllListeners('exit');
            xvfb.unref();
            resolve({ display: `:${number.trim()}`, stop: () => xvfb.kill() });
        });
        xvfb.once('error', reject);
        xvfb.once('exit', (code) => reject(new Error(`Xvfb exited with ${code}: ${stderr}`)));
    });
}

// One WebDriver command; resolves with the answer's value, rejects with WebDriver's error and message.
function command(port, method, route, body, timeout = COMMAND_TIMEOUT_MS) {
    const data = body === undefined ? undefined : JSON.stringify(body);
    return new Promise((resolve, reject) => {
        const request = http.request(
            {
                host: '127.0.0.1',
                port,
                method,
                path: route,
                headers: data === undefined ? {} : { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(data) },
                timeout,
            },
            (response) => {
                const chunks = [];
                response.on('data', (chunk) => chunks.push(chunk));
                response.on('end', () => {
                    let answer;
                    try {
                        answer = JSON.parse(Buffer.concat(chunks).toString() || '{}');
                    } catch (error) {
                        reject(new Error(`${method} ${route}: ${response.statusCode}, not JSON`));
                        return;
                    }
                    const value = answer.value;
                    if (response.statusCode >= 400 || (value && value.error))
                        reject(new Error(`${method} ${route}: ${value?.error}: ${value?.message}`));
                    else resolve(value);
                });
            },
        );
        request.on('timeout', () => request.destroy(new Error(`${method} ${route}: no answer in ${timeout} ms`)));
        request.on('error', reject);
        request.end(data);
    });
}

// The page function fn applied to args, run in the page and awaited there; its result must survive JSON.
const ASYNC_CALL = `const done = arguments[arguments.length - 1];
const args = Array.prototype.slice.call(arguments, 0, -1);
Promise.resolve().then(() => (FN).apply(null, args)).then(
    (value) => done({ value: value === undefined ? null : value }),
    (error) => done({ thrown: String(error) + ': ' + String((error && error.stack) || '') }));`;

// languages: the browser's languages ("ja,en"), which WebKitGTK takes from the environment as gettext does.
export async function launchWebKit({ width = 480, height = 520, languages } = {}) {
    const xvfb = await startXvfb();
    const port = await freePort();
    // What the driver and MiniBrowser say goes to a file, whose end every failed command quotes: a web process that
    // crashed or was killed says so only there.
    const logDir = fs.mkdtempSync(path.join(os.tmpdir(), 'plimzo-webkit-'));
    const browserLog = path.join(logDir, 'browser.log');
    const logFd = fs.openSync(browserLog, 'a');
    const driver = spawn(WEBKIT_DRIVER, [`--port=${port}`], {
        env: { ...process.env, DISPLAY: xvfb.display, ...(languages ? { LANGUAGE: languages.replace(/-/g, '_').replace(/,/g, ':') } : {}) },
        stdio: ['ignore', logFd, logFd],
    });
    fs.closeSync(logFd);
    driver.unref();
    const saidLately = () => {
        const lines = fs.readFileSync(browserLog, 'utf8').trim().split('\n').filter(Boolean).slice(-12);
        return lines.length ? `\nWebKit said lately:\n  ${lines.join('\n  ')}` : '';
    };
    // The browser, its driver and the X server go with the tests' process, however it ends.
    const stopAll = () => {
        driver.kill();
        xvfb.stop();
        fs.rmSync(logDir, { recursive: true, force: true });
    };
    const stopOnSignal = (signal) => {
        stopAll();
        process.kill(process.pid, signal);
    };
    process.once('exit', stopAll);
    process.once('SIGINT', stopOnSignal);
    process.once('SIGTERM', stopOnSignal);
    let session;
    try {
        const ready = Date.now() + 10_000;
        while (!(await command(port, 'GET', '/status').then((status) => status.ready, () => false))) {
            if (Date.now() > ready) throw new Error(`WebKitWebDriver did not start${saidLately()}`);
            await sleep(50);
        }
        const created = await command(port, 'POST', '/session', {
            capabilities: {
                alwaysMatch: {
                    browserName: 'MiniBrowser',
                    'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] },
                },
            },
        }, SESSION_TIMEOUT_MS);
        session = created.sessionId;
    } catch (error) {
        stopAll();
        throw error;
    }
    const send = (method, route, body) =>
        command(port, method, `/session/${session}${route}`, body).catch((error) => {
            error.message += saidLately();
            throw error;
        });
    let current = await send('GET', '/window');
    await send('POST', '/window/rect', { width, height });
    let spare = current; // MiniBrowser's own window, while no tab uses it
    const open = new Set();

    async function focus(handle) {
        if (current === handle) return;
        await send('POST', '/window', { handle });
        current = handle;
    }

    function tabFor(handle) {
        const on = async (method, route, body) => {
            await focus(handle);
            return send(method, route, body);
        };
        const evaluate = async (fn, ...args) => {
            const result = await on('POST', '/execute/async', { script: ASYNC_CALL.replace('FN', String(fn)), args });
            if (result && result.thrown) throw new Error(`in the page: ${result.thrown}`);
            return result ? result.value : null;
        };
        const actions = (list) => on('POST', '/actions', { actions: list });
        const pointer = (type, x, y) => [{
            type: 'pointer',
            id: type,
            parameters: { pointerType: type },
            actions: [
                { type: 'pointerMove', x: Math.floor(x), y: Math.floor(y), origin: 'viewport' },
                { type: 'pointerDown', button: 0 },
                { type: 'pointerUp', button: 0 },
            ],
        }];
        return {
            engine: 'webkit',
            page: null,
            evaluate,
            goto: (url) => on('POST', '/url', { url }),
            reload: () => on('POST', '/refresh', {}),
            title: () => on('GET', '/title'),
            click: (x, y) => actions(pointer('mouse', x, y)),
            tap: (x, y) => actions(pointer('touch', x, y)),
            press: (key) => actions([{
                type: 'key',
                id: 'keyboard',
                actions: [{ type: 'keyDown', value: KEYS[key] ?? key }, { type: 'keyUp', value: KEYS[key] ?? key }],
            }]),
            // Of the element, or without a selector of the whole view. WebKitGTK's element screenshots leave a canvas
            // black where the whole view shows it: the view's is cut to the element's box with ImageMagick.
            async screenshot(file, selector) {
                fs.mkdirSync(path.dirname(file), { recursive: true });
                fs.writeFileSync(file, Buffer.from(await on('GET', '/screenshot'), 'base64'));
                if (!selector) return;
                const box = await evaluate((chosen) => {
                    const { left, top, width, height } = document.querySelector(chosen).getBoundingClientRect();
                    const ratio = devicePixelRatio;
                    return [width * ratio, height * ratio, left * ratio, top * ratio].map(Math.round);
                }, selector);
                execFileSync('convert', [file, '-crop', `${box[0]}x${box[1]}+${box[2]}+${box[3]}`, '+repage', file]);
            },
            // MiniBrowser's window at that size: its view is what is left under the toolbar, at one device pixel per
            // CSS pixel whatever is asked.
            setViewport: ({ width, height }) => on('POST', '/window/rect', { width, height }),
            bringToFront: () => focus(handle),
            // Closing the last window would end the session: that one is emptied for the next open instead.
            async close() {
                await focus(handle);
                open.delete(handle);
                if (open.size > 0) {
                    await send('DELETE', '/window');
                    current = null;
                } else {
                    await send('POST', '/url', { url: 'about:blank' });
                    spare = handle;
                }
            },
            log: () => readTestLog(evaluate),
            // What WebKit's accessibility makes of each element the CSS selector finds: WebDriver's computed role and
            // computed label, in document order. The label is asked for first: WebKitGTK's driver answers the role
            // with an "unknown error" while the page's accessibility objects are yet to be made, which asking for a
            // label makes.
            async accessible(selector) {
                const found = [];
                for (const element of await on('POST', '/elements', { using: 'css selector', value: selector })) {
                    const id = element[ELEMENT_KEY];
                    const label = await on('GET', `/element/${id}/computedlabel`);
                    found.push({ role: await on('GET', `/element/${id}/computedrole`), label });
                }
                return found;
            },
        };
    }

    return {
        engine: 'webkit',
        // The first tab is MiniBrowser's own window; every other one a window of its own, since MiniBrowser renders
        // no tab in the background and input sent there never arrives.
        async open(url) {
            const handle = spare ?? (await send('POST', '/window/new', { type: 'window' })).handle;
            spare = null;
            open.add(handle);
            const tab = tabFor(handle);
            await tab.goto(url);
            return tab;
        },
        async close() {
            await command(port, 'DELETE', `/session/${session}`).catch(() => {});
            stopAll();
            process.removeListener('exit', stopAll);
            process.removeListener('SIGINT', stopOnSignal);
            process.removeListener('SIGTERM', stopOnSignal);
        },
    };
}
