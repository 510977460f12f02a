// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// web/serve.mjs, as make serve runs it, on a folder with links out of it, a FIFO and a large file:
// only regular files inside the folder are served, a FIFO blocks nothing, and a large file streams.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, truncateSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { servedLinks } from '../web/serve.mjs';

const serve = fileURLToPath(new URL('../web/serve.mjs', import.meta.url));
const scratch = mkdtempSync(join(tmpdir(), 'quolvane-serve-'));
const folder = join(scratch, 'web');
const outside = join(scratch, 'outside');
const largeBytes = 300 * 1024 * 1024;
let server;
let origin;

before(async () => {
  mkdirSync(folder);
  mkdirSync(outside);
  writeFileSync(join(folder, 'index.html'), 'page');
  writeFileSync(join(outside, 'passwd'), 'secret');
  symlinkSync(outside, join(folder, 'etcdir'));
  symlinkSync(join(outside, 'passwd'), join(folder, 'passwd'));
  symlinkSync(join(folder, 'index.html'), join(folder, 'start.html'));
  mkdirSync(join(folder, 'icons'));
  execFileSync('mkfifo', [join(folder, 'fifo')]);
  writeFileSync(join(folder, 'large.bin'), '');
  truncateSync(join(folder, 'large.bin'), largeBytes);
  server = spawn(process.execPath, [serve, folder, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const [line] = await once(server.stdout, 'data');
  origin = String(line).match(/http:\/\/[^/ ]+/)[0];
});

after(() => {
  server?.kill();
  rmSync(scratch, { recursive: true, force: true });
});

// The status of `path` and its body, within a few seconds or not at all.
async function get(path) {
  const response = await fetch(origin + path, { signal: AbortSignal.timeout(5000) });
  return { status: response.status, body: await response.text() };
}

describe('what the server answers', () => {
  const cases = [
    ['a file', '/index.html', 200, 'page'],
    ['a folder, by its index', '/', 200, 'page'],
    ['a link to a file inside', '/start.html', 200, 'page'],
    ['a file behind a link to a folder outside', '/etcdir/passwd', 404, ''],
    ['a link to a file outside', '/passwd', 404, ''],
    ['a way up out of the folder', '/%2e%2e/outside/passwd', 404, ''],
    ['a folder without an index', '/icons', 404, ''],
    ['a FIFO', '/fifo', 404, ''],
  ];
  for (const [what, path, status, body] of cases) {
    test(what, async () => assert.deepEqual(await get(path), { status, body }));
  }

  test('many requests for a FIFO leave the server answering', async () => {
    const fifos = await Promise.all(Array.from({ length: 8 }, () => get('/fifo')));
    assert.deepEqual(fifos.map((answer) => answer.status), Array(8).fill(404));
    assert.deepEqual(await get('/index.html'), { status: 200, body: 'page' });
  });
});

// The largest resident set the server has had, in bytes.
function peakResidentBytes() {
  return Number(readFileSync(`/proc/${server.pid}/status`, 'utf8').match(/VmHWM:\s+(\d+) kB/)[1]) * 1024;
}

test('a large file to several clients at once streams within bounded memory', async () => {
  const clients = 6;
  const received = await Promise.all(Array.from({ length: clients }, async () => {
    let bytes = 0;
    for await (const chunk of (await fetch(`${origin}/large.bin`)).body) bytes += chunk.length;
    return bytes;
  }));
  assert.deepEqual(received, Array(clients).fill(largeBytes));
  const peak = peakResidentBytes();
  assert.ok(peak < 200 * 1024 * 1024, `the server peaked at ${Math.round(peak / 2 ** 20)} MB`);
});

describe('the links that make serve prints', () => {
  const interfaces = {
    lo: [{ address: '127.0.0.1', family: 'IPv4', internal: true }, { address: '::1', family: 'IPv6', internal: true, scopeid: 0 }],
    eth0: [{ address: '192.168.1.20', family: 'IPv4', internal: false },
      { address: '2001:db8::5', family: 'IPv6', internal: false, scopeid: 0 },
      { address: 'fe80::1', family: 'IPv6', internal: false, scopeid: 2 }],
  };
  const cases = [
    ['one address, its own link', '127.0.0.1', interfaces, ['http://127.0.0.1:8000/']],
    ['every IPv4 address of the network', '0.0.0.0', interfaces, ['http://192.168.1.20:8000/']],
    ['and IPv6 for ::', '::', interfaces, ['http://192.168.1.20:8000/', 'http://[2001:db8::5]:8000/']],
    ['the loopback where there is no network', '0.0.0.0', { lo: interfaces.lo }, ['http://127.0.0.1:8000/']],
  ];
  for (const [what, host, given, links] of cases) {
    test(what, () => assert.deepEqual(servedLinks(host, 8000, given), links));
  }
});
