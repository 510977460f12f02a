// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's tests share: the server and the browser, the page's canvas and state, and the
// headless host as the oracle for frames and text.
import { before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { availableParallelism, tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer } from '../../web/serve.mjs';

export const webDir = process.env.QUOLVANE_WEB_DIR;
const headless = process.env.QUOLVANE_HEADLESS;
if (!webDir || !existsSync(join(webDir, 'quolvane.wasm'))) {
  console.log(`skipped: no page in ${webDir}; make web builds it`);
  process.exit(77);
}
if (!existsSync(fileURLToPath(new URL('../../node_modules/playwright-core', import.meta.url)))) {
  console.error('playwright-core is not installed: run npm ci at the top of the repository (make test does)');
  process.exit(1);
}
const { PNG } = await import('pngjs');
const { launchChromium, launchChromiumProfile } = await import('./chromium.mjs');
const width = 640;
const height = 480;

// The pages of a file run side by side, so on a machine of few cores each waits longer.
const slowness = Math.max(1, Math.ceil(8 / availableParallelism()));

// How long one wait may take. The suites run side by side with the sanitizer build and the fuzzers,
// and a page's load and title then take many times what they take alone, so only a page that hangs
// should reach this: one that never gives the browser a turn takes no keys at all.
export const patience = 60000 * slowness;

// A step of a test, a few waits. A test that opens its page and then goes through steps has no limit
// of its own: each of its waits has one.
export const stepLimit = { timeout: 2 * patience };

// The server and the browser of this test file, there once `before` has run.
export const shared = { origin: '', browser: null };
const scratch = mkdtempSync(join(tmpdir(), 'quolvane-browser-'));
let server;

before(async () => {
  assert.ok(headless && existsSync(headless), `no headless program at ${headless}: run make build first`);
  server = await startServer(webDir, 0);
  shared.origin = `http://127.0.0.1:${server.address().port}`;
  shared.browser = await launchChromium();
});

after(async () => {
  await shared.browser?.close();
  server?.close();
  rmSync(scratch, { recursive: true, force: true });
});

let runs = 0;

// A fresh folder in the scratch folder.
export function scratchFolder(name) {
  const folder = join(scratch, `${name}-${++runs}`);
  mkdirSync(folder);
  return folder;
}

// `context`, closed after the test `t`, its waits given the same patience.
function keptFor(t, context) {
  t.after(() => context.close());
  context.setDefaultTimeout(patience);
  return context;
}

// A browser of its own with a profile in the scratch folder, closed after the test `t`.
export const profileBrowser = async (t) => keptFor(t, await launchChromiumProfile(scratchFolder('profile')));

// A context of the shared browser, closed after the test `t`.
export const newContext = async (t, options) => keptFor(t, await shared.browser.newContext(options));

function runHeadless(script, outputs) {
  execFileSync(headless, ['--headless', '--keys', script, ...outputs], { stdio: ['ignore', 'ignore', 'inherit'] });
}

// The headless host's frame after `script`, as RGBA; `frame` picks one of its presented frames instead of the last,
// and `more` adds options, such as --paper.
export function headlessFrame(script, frame, more = []) {
  const run = join(scratch, String(++runs));
  const outputs = ['--png', `${run}.png`, ...more];
  if (frame) {
    mkdirSync(run);
    outputs.push('--frames', run);
  }
  runHeadless(script, outputs);
  return pngImage(frame ? join(run, frame) : `${run}.png`).data;
}

// A PNG file decoded: its width, height and RGBA data.
export function pngImage(file) {
  return PNG.sync.read(readFileSync(file));
}

// The headless host's 30 text rows after `script`.
export function headlessRows(script) {
  const file = join(scratch, `${++runs}.txt`);
  runHeadless(script, ['--text', file]);
  return readFileSync(file, 'utf8').split('\n').slice(0, -1);
}

// A page of its own browser context, in German unless `options` name another locale; `problems`
// collects page errors, console errors and requests that leave the page's server. `beforeLoad(page)`
// runs before the page loads.
export async function openPage(t, options = {}, path = '/', beforeLoad = async () => {}) {
  const context = await newContext(t, { viewport: { width: 1300, height: 980 }, locale: 'de-DE', ...options });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => message.type() === 'error' && problems.push(`console: ${message.text()}`));
  page.on('request', (request) => request.url().startsWith(shared.origin) || problems.push(`request: ${request.url()}`));
  await beforeLoad(page);
  await page.goto(`${shared.origin}${path}`);
  return { page, problems, context };
}

// Browser context options for a touch screen of `width` x `height` CSS pixels; and a phone in portrait.
export const touchScreen = (width, height, deviceScaleFactor) => ({
  viewport: { width, height }, deviceScaleFactor, hasTouch: true, isMobile: true,
});
export const phone = touchScreen(390, 844, 3);

// The centre of text cell (row, column) of the canvas, in CSS pixels.
export async function cellCentre(page, row, column) {
  const canvas = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().toJSON());
  return { x: canvas.left + (column - 0.5) * canvas.width / 80, y: canvas.top + (row - 0.5) * canvas.height / 30 };
}

// What the program on the page does: running, pausing, waiting or ended.
export const stateOf = (page) => page.evaluate(() => document.getElementById('screen').dataset.state);

export function waitForState(page, state) {
  return page.waitForFunction((expected) => document.getElementById('screen').dataset.state === expected, state, {
    timeout: patience,
  });
}

// The page's state over the next `milliseconds`, each time it changes.
export const statesFor = (page, milliseconds) => page.evaluate((span) => new Promise((done) => {
  const canvas = document.getElementById('screen');
  const seen = [canvas.dataset.state];
  const watch = new MutationObserver(() => seen.push(canvas.dataset.state));
  watch.observe(canvas, { attributes: true, attributeFilter: ['data-state'] });
  setTimeout(() => {
    watch.disconnect();
    done(seen);
  }, span);
}), milliseconds);

// The frame the page painted last, as RGBA: the 640 x 480 canvas that the screen canvas shows; or
// the pixels of the canvas `id`.
export async function canvasPixels(page, id = 'frame') {
  const base64 = await page.evaluate((canvasId) => {
    const canvas = document.getElementById(canvasId);
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let binary = '';
    for (let i = 0; i < data.length; i += 0x8000) binary += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return btoa(binary);
  }, id);
  return Buffer.from(base64, 'base64');
}

let failures = 0;

// Both pictures of a mismatch, kept in the working folder to look at.
function saveFailure(what, actual, expected, { width, height }) {
  const folder = resolve('browser-failures');
  mkdirSync(folder, { recursive: true });
  const stem = join(folder, `${process.pid}-${++failures}-${what.replace(/[^A-Za-z0-9]+/g, '_')}`);
  for (const [suffix, pixels] of [['browser', actual], ['headless', expected]]) {
    const png = new PNG({ width, height });
    pixels.copy(png.data);
    writeFileSync(`${stem}-${suffix}.png`, PNG.sync.write(png));
  }
  return `${stem}-browser.png`;
}

// The pictures are 640 x 480 unless `size` says otherwise.
export function assertSameFrame(actual, expected, what, size = { width, height }) {
  assert.equal(actual.length, expected.length, `${what}: the canvas is not ${size.width} x ${size.height}`);
  let differing = 0;
  let first = -1;
  for (let i = 0; i < actual.length; i += 4) {
    if (actual.readUInt32BE(i) !== expected.readUInt32BE(i)) {
      if (first < 0) first = i / 4;
      ++differing;
    }
  }
  if (differing === 0) return;
  const colour = (pixels) => Array.from(pixels.subarray(first * 4, first * 4 + 3)).join(',');
  const saved = saveFailure(what, actual, expected, size);
  assert.fail(`${what}: ${differing} pixels differ from the headless frame, the first at ` +
    `(${first % size.width}, ${Math.floor(first / size.width)}): ${colour(actual)} instead of ${colour(expected)}; ` +
    `see ${saved}`);
}

// The canvas must show what the headless host shows after `script`.
export async function assertShows(page, script) {
  assertSameFrame(await canvasPixels(page), headlessFrame(script), `after ${JSON.stringify(script)}`);
}

// Playwright's keyboard knows the keys of a US layout; other characters go through the same DevTools
// call that it makes, as the key down and up of a layout that has them.
export async function press(page, key) {
  if (key.length !== 1 || key <= '\x7f') return page.keyboard.press(key);
  const devTools = await page.context().newCDPSession(page);
  await devTools.send('Input.dispatchKeyEvent', { type: 'keyDown', key, text: key, unmodifiedText: key });
  await devTools.send('Input.dispatchKeyEvent', { type: 'keyUp', key });
  await devTools.detach();
}
