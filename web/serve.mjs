// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A static file server for the built page, bound to the loopback address unless told otherwise.
// node web/serve.mjs DIR PORT [HOST] serves DIR; the browser tests import startServer and take any free port.
// It serves a classroom's network too, so it serves regular files inside DIR alone, after every link
// is followed, and streams them: a link out of the folder, a FIFO or a large file costs it nothing.
import { createServer } from 'node:http';
import { constants } from 'node:fs';
import { open, realpath, stat } from 'node:fs/promises';
import { networkInterfaces } from 'node:os';
import { extname, join, sep } from 'node:path';
import { pipeline } from 'node:stream/promises';
import { pathToFileURL } from 'node:url';

const contentTypes = new Map([
  ['.html', 'text/html; charset=utf-8'],
  ['.css', 'text/css; charset=utf-8'],
  ['.js', 'text/javascript; charset=utf-8'],
  ['.txt', 'text/plain; charset=utf-8'],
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

// The open regular file that `path` names inside `root`, a real path; null for anything else. It opens
// without blocking, so that a FIFO never holds one of Node's threads, and checks what it opened.
async function openInside(root, path) {
  const real = await realpath(join(root, path.endsWith('/') ? path + 'index.html' : path)).catch(() => null);
  if (!real?.startsWith(root + sep)) return null;
  const named = await stat(real).catch(() => null);
  if (!named?.isFile()) return null;
  const file = await open(real, constants.O_RDONLY | constants.O_NONBLOCK).catch(() => null);
  const opened = await file?.stat().catch(() => null);
  if (opened?.isFile()) return { file, size: opened.size, type: contentTypes.get(extname(real)) };
  await file?.close();
  return null;
}

async function answer(root, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  const path = decodedPath(request.url);
  if (path === null || path.includes('\0')) {
    response.writeHead(400).end();
    return;
  }
  const found = await openInside(root, path);
  if (!found) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { 'Content-Type': found.type ?? 'application/octet-stream', 'Content-Length': found.size });
  if (request.method === 'HEAD') {
    await found.file.close();
    response.end();
    return;
  }
  await pipeline(found.file.createReadStream(), response);
}

// Resolves to the running server once it listens; port 0 takes a free one (server.address().port).
// A folder that is not there is refused at once, not with a 404 for every request.
export async function startServer(directory, port, host = '127.0.0.1') {
  const root = await realpath(directory).catch(() => null);
  const folder = root && await stat(root).catch(() => null);
  if (!folder?.isDirectory()) throw new Error(`${directory} is no folder`);
  const server = createServer((request, response) => {
    answer(root, request, response).catch(() => response.destroy());
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => done(server));
  });
}

// The links that open the page served on `host`: for every address of the machine, the network's
// addresses, those a phone can open; the loopback address where the machine has none.
export function servedLinks(host, port, interfaces = networkInterfaces()) {
  const link = (address) => `http://${address.includes(':') ? `[${address}]` : address}:${port}/`;
  const families = { '0.0.0.0': ['IPv4'], '::': ['IPv4', 'IPv6'] }[host];
  if (!families) return [link(host)];
  // A link-local IPv6 address needs its interface's name, which browsers do not take in a link.
  const addresses = Object.values(interfaces).flat()
    .filter((entry) => !entry.internal && families.includes(entry.family) && !entry.scopeid)
    .map((entry) => entry.address);
  return (addresses.length > 0 ? addresses : [families.length > 1 ? '::1' : '127.0.0.1']).map(link);
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [directory, port, host = '127.0.0.1'] = process.argv.slice(2);
  if (!directory || !/^\d+$/.test(port ?? '') || Number(port) > 65535) {
    console.error('usage: node web/serve.mjs DIR PORT [HOST], with PORT 0 to 65535');
    process.exit(2);
  }
  startServer(directory, Number(port), host).then(
    (server) => {
      const links = servedLinks(host, server.address().port);
      console.log(`Serving ${directory} on ${links.join(' ')} (Ctrl+C ends)`);
    },
    (error) => {
      console.error(error.code ?
        `serve: cannot listen on ${host}:${port}: ${error.message}; pick another PORT or HOST` :
        `serve: ${error.message}; make web builds the page into build/web`);
      process.exit(1);
    });
}
