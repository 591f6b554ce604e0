// A static file server for the browser tests: one folder, on 127.0.0.1 at a free port, with the MIME types browsers insist on.
//
// As a module: const { url, close } = await start(dir, { port, inject }). From the command line: node serve.mjs DIR
// [PORT] prints the URL and serves until interrupted. WebAssembly.instantiateStreaming refuses a .wasm file that is
// not served as application/wasm, so the types matter; nothing outside the folder is ever served. A folder asked
// for without its slash is redirected to it, as static servers do, so that the page's relative addresses resolve
// inside it. inject, for tests only, is HTML put at the head of every HTML page a browser navigates to (test_log.mjs's
// collector).
import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.txt': 'text/plain; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.png': 'image/png',
    '.ttf': 'font/ttf',
    '.otf': 'font/otf',
    '.data': 'application/octet-stream',
};

// The file a request path names inside root, or null when it would leave root.
function fileFor(root, requestUrl) {
    let pathname;
    try {
        pathname = decodeURIComponent(new URL(requestUrl, 'http://127.0.0.1').pathname);
    } catch {
        return null;
    }
    const file = path.join(root, pathname);
    return file === root || file.startsWith(root + path.sep) ? file : null;
}

async function respond(root, inject, request, response) {
    let file = fileFor(root, request.url);
    if (file === null || (request.method !== 'GET' && request.method !== 'HEAD')) {
        response.writeHead(file === null ? 403 : 405).end();
        return;
    }
    try {
        if ((await fs.stat(file)).isDirectory()) {
            const { pathname, search } = new URL(request.url, 'http://127.0.0.1');
            if (!pathname.endsWith('/')) {
                response.writeHead(301, { Location: `${pathname}/${search}` }).end();
                return;
            }
            file = path.join(file, 'index.html');
        }
        let body = await fs.readFile(file);
        // Only a page the browser navigates to: the service worker's copy must stay byte for byte the build's.
        const navigation = (request.headers.accept ?? '').includes('text/html');
        if (inject && navigation && path.extname(file).toLowerCase() === '.html')
            body = Buffer.from(body.toString('utf8').replace(/<head>/i, (head) => head + inject));
        response.writeHead(200, {
            'Content-Type': TYPES[path.extname(file).toLowerCase()] ?? 'application/octet-stream',
            'Content-Length': body.length,
            // Each test run must see the build it just made, never a copy the browser kept.
            'Cache-Control': 'no-store',
        });
        response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
        response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('not found\n');
    }
}

export async function start(dir, { port = 0, inject = '' } = {}) {
    const root = path.resolve(dir);
    const server = http.createServer((request, response) => respond(root, inject, request, response));
    await new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', resolve);
    });
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        // The browser keeps connections alive; closing them too lets the test process end at once.
        close: () =>
            new Promise((resolve) => {
                server.close(resolve);
                server.closeAllConnections();
            }),
    };
}

if (process.argv[1] && import.meta.url === pathToFileURL(path.resolve(process.argv[1])).href) {
    const [dir, port] = process.argv.slice(2);
    if (!dir) {
        console.error('usage: node serve.mjs DIR [PORT]');
        process.exit(2);
    }
    const server = await start(dir, { port: Number(port ?? 0) });
    console.log(server.url);
    for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => server.close().then(() => process.exit(0)));
}
