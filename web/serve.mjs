// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A static file server for the built page, bound to the loopback address unless told otherwise.
// node web/serve.mjs DIR PORT [HOST] serves DIR; the browser tests import startServer and take any free port.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const contentTypes = new Map([
  ['.html', 'text/html; charset=utf-8'],
  ['.css', 'text/css; charset=utf-8'],
  ['.js', 'text/javascript; charset=utf-8'],
  ['.wasm', 'application/wasm'],
  ['.png', 'image/png'],
  ['.svg', 'image/svg+xml'],
  ['.webmanifest', 'application/manifest+json'],
]);

function decodedPath(url) {
  try {
    return decodeURIComponent(new URL(url, 'http://127.0.0.1').pathname);
  } catch {
    return null;
  }
}

async function answer(root, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  const path = decodedPath(request.url);
  if (path === null) {
    response.writeHead(400).end();
    return;
  }
  const file = resolve(join(root, path.endsWith('/') ? path + 'index.html' : path));
  if (!file.startsWith(root + sep)) {
    response.writeHead(404).end();
    return;
  }
  try {
    const body = await readFile(file);
    response.writeHead(200, {
      'Content-Type': contentTypes.get(extname(file)) ?? 'application/octet-stream',
      'Content-Length': body.length,
    });
    response.end(request.method === 'HEAD' ? undefined : body);
  } catch {
    response.writeHead(404).end();
  }
}

// Resolves to the running server once it listens; port 0 takes a free one (server.address().port).
// A folder that is not there is refused at once, not with a 404 for every request.
export async function startServer(directory, port, host = '127.0.0.1') {
  const root = resolve(directory);
  const folder = await stat(root).catch(() => null);
  if (!folder?.isDirectory()) throw new Error(`${directory} is no folder`);
  const server = createServer((request, response) => {
    answer(root, request, response).catch(() => response.destroy());
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => done(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [directory, port, host = '127.0.0.1'] = process.argv.slice(2);
  if (!directory || !/^\d+$/.test(port ?? '') || Number(port) > 65535) {
    console.error('usage: node web/serve.mjs DIR PORT [HOST], with PORT 0 to 65535');
    process.exit(2);
  }
  startServer(directory, Number(port), host).then(
    (server) => {
      const shown = host.includes(':') ? `[${host}]` : host;
      console.log(`Serving ${directory} on http://${shown}:${server.address().port}/ (Ctrl+C ends)`);
    },
    (error) => {
      console.error(error.code ?
        `serve: cannot listen on ${host}:${port}: ${error.message}; pick another PORT or HOST` :
        `serve: ${error.message}; make web builds the page into build/web`);
      process.exit(1);
    });
}
