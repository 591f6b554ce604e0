// Drives Debian's Chromium (over the DevTools protocol) and Debian's Firefox ESR (over WebDriver BiDi) through puppeteer-core, headless, as the browser tests' tabs.
//
// Only Debian's binaries are used (PLIMZO_CHROMIUM and PLIMZO_FIREFOX may name other local ones); puppeteer-core
// never downloads a browser. Each launch gets a fresh profile in a temporary folder, removed on close or exit.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { readTestLog } from './test_log.mjs';

export const CHROMIUM = process.env.PLIMZO_CHROMIUM ?? '/usr/bin/chromium';
export const FIREFOX = process.env.PLIMZO_FIREFOX ?? '/usr/bin/firefox-esr';

const CHROMIUM_FLAGS = [
    '--no-sandbox', // as root, as in CI, Chromium's sandbox will not start
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--no-default-browser-check',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-dev-shm-usage', // containers often have a tiny /dev/shm
    // Pixels read back must be the ones drawn: no colour management, no throttled timers in a hidden tab.
    '--force-color-profile=srgb',
    '--disable-background-timer-throttling',
    '--disable-renderer-backgrounding',
    '--disable-backgrounding-occluded-windows',
    '--mute-audio',
    '--hide-scrollbars',
];

const FIREFOX_PREFS = {
    // Touch events as on a phone, so taps reach the page as touches.
    'dom.w3c_touch_events.enabled': 1,
    // Nothing but the page under test may ask anything of the network.
    'browser.shell.checkDefaultBrowser': false,
    'app.update.enabled': false,
    'datareporting.policy.dataSubmissionEnabled': false,
    'toolkit.telemetry.enabled': false,
    'network.captive-portal-service.enabled': false,
    'network.connectivity-service.enabled': false,
    'browser.safebrowsing.malware.enabled': false,
    'browser.safebrowsing.phishing.enabled': false,
    'extensions.update.enabled': false,
    'browser.newtabpage.enabled': false,
    'browser.startup.homepage': 'about:blank',
};

// BiDi's key map names the space bar by its character, the DevTools protocol by its name.
const FIREFOX_KEYS = { Space: ' ' };

// The tab a test drives, the same in every engine (webkit_engine.mjs makes the WebDriver one).
function tabFor(engine, page) {
    const requests = [];
    page.on('request', (request) => requests.push(request.url()));
    const evaluate = (fn, ...args) => page.evaluate(fn, ...args);
    return {
        engine,
        page, // puppeteer's own, for what only one engine can do (the DevTools protocol)
        evaluate,
        goto: (url) => page.goto(url, { waitUntil: 'load' }),
        // Chromium under load now and then swaps the page's renderer during a reload, and the DevTools session loses
        // the page ("Not attached to an active page"); the reload is asked for again once. A page that crashed
        // crashes again and fails the test's own checks.
        reload: async () => {
            try {
                await page.reload({ waitUntil: 'load' });
            } catch (error) {
                if (!/Not attached to an active page/.test(error.message)) throw error;
                await page.reload({ waitUntil: 'load' });
            }
        },
        title: () => page.title(),
        click: (x, y) => page.mouse.click(x, y),
        tap: (x, y) => page.touchscreen.tap(x, y),
        // A finger put down and held: the handle's end() lifts it, so that fingers can overlap.
        touchStart: (x, y) => page.touchscreen.touchStart(x, y),
        press: (key) => page.keyboard.press(engine === 'firefox' ? FIREFOX_KEYS[key] ?? key : key),
        // Of the element, or without a selector of the whole view, in device pixels.
        async screenshot(file, selector) {
            fs.mkdirSync(path.dirname(file), { recursive: true });
            if (selector) await (await page.$(selector)).screenshot({ path: file });
            else await page.screenshot({ path: file });
        },
        // A phone's screen: CSS pixels, device pixels per CSS pixel, touch; turned when wider than high.
        setViewport: ({ width, height, deviceScaleFactor = 1, mobile = false }) =>
            page.setViewport({ width, height, deviceScaleFactor, isMobile: mobile, hasTouch: true, isLandscape: width > height }),
        bringToFront: () => page.bringToFront(),
        close: () => page.close(),
        // The page's own log, with every request the browser saw it make besides.
        async log() {
            const log = await readTestLog(evaluate);
            return { errors: log.errors, requests: [...requests, ...log.requests] };
        },
    };
}

// options: the viewport's width and height; args, more command-line flags for Chromium; languages, the browser's
// languages in the player's order ("ja,en"), as its settings would give them (Chromium's own flags, Firefox's
// intl.accept_languages), else the browser's own.
export async function launchPuppeteer(engine, { width = 480, height = 520, args = [], languages } = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), `plimzo-${engine}-`));
    const removeProfile = () => fs.rmSync(profile, { recursive: true, force: true });
    process.once('exit', removeProfile);
    // Touch on, so taps reach the page as touch events, as on a phone.
    const defaultViewport = { width, height, hasTouch: true };
    const languageFlags = languages ? [`--lang=${languages.split(',')[0]}`, `--accept-lang=${languages}`] : [];
    const browser = await puppeteer.launch(
        engine === 'firefox'
            ? { browser: 'firefox', executablePath: FIREFOX, headless: true, userDataDir: profile, defaultViewport,
                extraPrefsFirefox: { ...FIREFOX_PREFS, ...(languages ? { 'intl.accept_languages': languages } : {}) } }
            : { executablePath: CHROMIUM, headless: true, userDataDir: profile, defaultViewport,
                args: [...CHROMIUM_FLAGS, ...languageFlags, ...args] },
    );
    return {
        engine,
        browser,
        // Always a new tab: Firefox's first one ignores the viewport.
        async open(url) {
            const tab = tabFor(engine, await browser.newPage());
            await tab.goto(url);
            return tab;
        },
        async close() {
            await browser.close();
            removeProfile();
            process.removeListener('exit', removeProfile);
        },
    };
}
