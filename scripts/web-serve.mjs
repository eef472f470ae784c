// Serves a folder of the page on 127.0.0.1 with the right types, gzip-compressed for a
// browser that accepts it (a file's .gz beside it where there is one, else compressed once
// and kept), each file with a tag of its content, so that the service worker's second
// fetch of a file the page has just loaded is a short "not modified":
//   node web-serve.mjs DIR [PORT]   (0 or nothing: a free port)
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { gzipSync } from 'node:zlib';
import { createHash } from 'node:crypto';
import { extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
                '.css': 'text/css', '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
                '.png': 'image/png', '.txt': 'text/plain; charset=utf-8', '.json': 'application/json' };
const COMPRESSED = new Set(['.png']);  // already compressed: sent as it is

export function serve(root, port = 0) {
    const gzipped = new Map();
    const server = createServer(async (req, res) => {
        const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
        const file = join(root, path.endsWith('/') ? `${path}index.html` : path);
        const ext = extname(file);
        try {
            let body = await readFile(file);
            const tag = `W/"${createHash('sha256').update(body).digest('base64url').slice(0, 22)}"`;
            const headers = { 'Content-Type': TYPES[ext] ?? 'application/octet-stream', 'Cache-Control': 'no-cache',
                              Vary: 'Accept-Encoding', ETag: tag };
            if (req.headers['if-none-match'] === tag) {
                res.writeHead(304, headers).end();
                return;
            }
            if (/\bgzip\b/.test(req.headers['accept-encoding'] ?? '') && !COMPRESSED.has(ext)) {
                // Kept by content: a file rebuilt while the server runs is compressed anew.
                const key = `${file} ${tag}`;
                if (!gzipped.has(key)) gzipped.set(key, await readFile(`${file}.gz`).catch(() => gzipSync(body, { level: 9 })));
                body = gzipped.get(key);
                headers['Content-Encoding'] = 'gzip';
            }
            res.writeHead(200, headers);
            res.end(req.method === 'HEAD' ? undefined : body);
        } catch {
            res.writeHead(404).end();
        }
    });
    return new Promise((resolve) => server.listen(port, '127.0.0.1', () => {
        server.url = `http://127.0.0.1:${server.address().port}/`;
        resolve(server);
    }));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const server = await serve(process.argv[2], Number(process.argv[3] ?? 0));
    console.log(`== serving ${process.argv[2]} at ${server.url}`);
}
