// The browser tests' file server: the MIME types browsers depend on, folder indexes, and nothing served from outside its folder.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { start } from './serve.mjs';

// Node 18 has no import.meta.dirname.
const here = path.dirname(fileURLToPath(import.meta.url));

// A raw GET, so paths such as /../x reach the server as written instead of being tidied by a URL parser.
function get(url, rawPath) {
    return new Promise((resolve, reject) => {
        const { hostname, port } = new URL(url);
        http.get({ hostname, port, path: rawPath }, (response) => {
            const chunks = [];
            response.on('data', (chunk) => chunks.push(chunk));
            response.on('end', () =>
                resolve({
                    status: response.statusCode,
                    type: response.headers['content-type'],
                    location: response.headers.location,
                    body: Buffer.concat(chunks),
                }),
            );
        }).on('error', reject);
    });
}

describe('serving a folder', () => {
    const outside = fs.mkdtempSync(path.join(os.tmpdir(), 'plimzo-serve-'));
    const site = path.join(outside, 'site');
    const files = {
        'index.html': ['<!doctype html><p>page', 'text/html; charset=utf-8'],
        'game.js': ['console.log(1)', 'text/javascript; charset=utf-8'],
        'game.wasm': [Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]), 'application/wasm'],
        'sub/words.json': ['{"a":1}', 'application/json'],
        'notes.txt': ['plain', 'text/plain; charset=utf-8'],
        'fonts/face.ttf': [Buffer.from([0, 1, 0, 0, 0, 4]), 'font/ttf'],
        'fonts/face.otf': [Buffer.from('OTTO'), 'font/otf'],
    };
    let server;

    before(async () => {
        for (const [name, [body]] of Object.entries(files)) {
            fs.mkdirSync(path.dirname(path.join(site, name)), { recursive: true });
            fs.writeFileSync(path.join(site, name), body);
        }
        fs.writeFileSync(path.join(site, 'sub/index.html'), 'sub page');
        fs.writeFileSync(path.join(outside, 'secret.txt'), 'not for the browser');
        server = await start(site);
    });

    after(async () => {
        await server.close();
        fs.rmSync(outside, { recursive: true, force: true });
    });

    test('each file comes back byte for byte with the MIME type its extension calls for', async () => {
        for (const [name, [body, type]] of Object.entries(files)) {
            const response = await get(server.url, `/${name}`);
            assert.equal(response.status, 200, name);
            assert.equal(response.type, type, name);
            assert.deepEqual(response.body, Buffer.from(body), name);
        }
    });

    test('a folder answers with its index.html, and a missing file with 404', async () => {
        assert.equal((await get(server.url, '/')).body.toString(), files['index.html'][0]);
        assert.equal((await get(server.url, '/sub/')).body.toString(), 'sub page');
        assert.equal((await get(server.url, '/nothing.js')).status, 404);
    });

    test('a folder asked for without its slash is redirected to it, so that its page finds the files beside it', async () => {
        for (const [asked, target] of [['/sub', '/sub/'], ['/sub?x=1', '/sub/?x=1'], ['/fonts', '/fonts/']]) {
            const response = await get(server.url, asked);
            assert.equal(response.status, 301, asked);
            assert.equal(response.location, target, asked);
        }
        assert.equal((await get(server.url, '/notes.txt')).status, 200, 'a file is never redirected');
    });

    test('only a page a browser navigates to gets the tests\' injected HTML, never a copy fetched by a script', async () => {
        const withHead = '<!doctype html><html><head><title>t</title></head><body></body></html>';
        fs.writeFileSync(path.join(site, 'head.html'), withHead);
        const injecting = await start(site, { inject: '<script>injected()</script>' });
        try {
            const page = (accept) => new Promise((resolve, reject) => {
                const { hostname, port } = new URL(injecting.url);
                http.get({ hostname, port, path: '/head.html', headers: { accept } }, (response) => {
                    const chunks = [];
                    response.on('data', (chunk) => chunks.push(chunk));
                    response.on('end', () => resolve(Buffer.concat(chunks).toString()));
                }).on('error', reject);
            });
            assert.equal(await page('text/html,application/xhtml+xml'), withHead.replace('<head>', '<head><script>injected()</script>'));
            assert.equal(await page('*/*'), withHead);
        } finally {
            await injecting.close();
        }
    });

    test('no path, plain or encoded, reaches a file beside the folder', async () => {
        for (const rawPath of ['/../secret.txt', '/%2e%2e/secret.txt', '/sub/../../secret.txt', '/..%2fsecret.txt']) {
            const response = await get(server.url, rawPath);
            assert.notEqual(response.status, 200, rawPath);
            assert.doesNotMatch(response.body.toString(), /not for the browser/, rawPath);
        }
    });

    test('from the command line it prints a 127.0.0.1 URL that serves the folder', async () => {
        const child = spawn(process.execPath, [path.join(here, 'serve.mjs'), site]);
        try {
            const url = await new Promise((resolve, reject) => {
                child.stdout.once('data', (chunk) => resolve(chunk.toString().trim()));
                child.once('exit', (code) => reject(new Error(`serve.mjs exited with ${code}`)));
            });
            assert.match(url, /^http:\/\/127\.0\.0\.1:\d+\/$/);
            assert.equal((await get(url, '/game.wasm')).type, 'application/wasm');
        } finally {
            child.kill('SIGTERM');
        }
    });
});
