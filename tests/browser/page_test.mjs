// The page in headless Chromium, typed at with real key events, must show pixel for pixel what the
// headless host shows for the same keys.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer } from '../../web/serve.mjs';

const webDir = process.env.QUOLVANE_WEB_DIR;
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
const { launchChromium } = await import('./chromium.mjs');
const width = 640;
const height = 480;

// Each row types `press` (Playwright key names) and expects the frame the headless host shows after
// the whole script so far; `script` is the same keys in its notation, empty where the browser keeps them.
const mainSession = [
  { press: ['A'], script: 'A', what: 'an A child' },
  { press: ['s'], script: 's', what: 'a lower-case s steps like S' },
  { press: ['D'], script: 'D', what: 'a D child' },
  { press: ['R'], script: 'R', what: 'Retour' },
  { press: ['M'], script: 'M', what: 'mode 2' },
  { press: ['ArrowRight'], script: '<Right>', what: 'cursor right reads as M: mode 3' },
  { press: ['4'], script: '4', what: 'mode 4' },
  { press: ['5'], script: '5', what: 'mode 5' },
  { press: ['1'], script: '1', what: 'mode 1' },
  { press: ['Delete'], script: '<Del>', what: 'Del reads as S' },
  { press: ['PageUp', 'ArrowUp'], script: '<PgUp><Up>', what: 'Page Up and cursor up do nothing' },
  { press: ['Control+a', 'Alt+s', 'F12'], script: '', what: 'shortcuts and F12 stay the browser\'s' },
  { press: ['B'], script: 'B', what: 'the example triple' },
  { press: ['T'], script: 'T', what: 'the help page' },
  { press: ['q'], script: 'q', what: 'q ends the program', ended: true },
  { press: ['E'], script: '', what: 'keys after the end change nothing', ended: true },
];

// A key typed during the title waits for the command loop. The m,n entry echoes what the keys type.
const typeAheadSession = [
  { press: ['F10'], script: '<F10>', what: 'F10 reads as D' },
  { press: ['Insert'], script: '<Ins>', what: 'Ins reads as R' },
  { press: ['N'], script: 'N', what: 'N asks for m,n' },
  { press: ['ä', '€', 'x'], script: 'äx', what: 'characters echo in code page 437, one outside it is dropped' },
  { press: ['Tab', 'Backspace'], script: '<Tab><Backspace>', what: 'Tab types nothing and Backspace erases' },
  { press: ['Escape'], script: '<Esc>', what: 'Esc cancels the entry' },
  { press: ['N', '3', ',', '2', 'Enter'], script: 'N3,2<Enter>', what: 'Enter takes the entry' },
  { press: ['Enter'], script: '<Enter>', what: 'and Enter at its question draws the triple' },
  { press: ['PageDown'], script: '<PgDn>', what: 'Page Down reads as Q and ends the program', ended: true },
];

// Past 20 S steps the numbers leave the exact range of doubles and the walk back never reaches 3, 4, 5.
const stepsBeforeEndlessWalk = 20;

// A page that never gives the browser a turn takes no keys at all: each step fails after this long instead.
const stepLimit = { timeout: 30000 };

let server;
let browser;
let origin;
const scratch = mkdtempSync(join(tmpdir(), 'quolvane-browser-'));

before(async () => {
  assert.ok(headless && existsSync(headless), `no headless program at ${headless}: run make build first`);
  server = await startServer(webDir, 0);
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
  rmSync(scratch, { recursive: true, force: true });
});

let runs = 0;

// The headless host's frame after `script`, as RGBA; `frame` picks one of its presented frames instead of the last.
function headlessFrame(script, frame) {
  const run = join(scratch, String(++runs));
  const args = ['--headless', '--keys', script, '--png', `${run}.png`];
  if (frame) {
    mkdirSync(run);
    args.push('--frames', run);
  }
  execFileSync(headless, args, { stdio: ['ignore', 'ignore', 'inherit'] });
  return PNG.sync.read(readFileSync(frame ? join(run, frame) : `${run}.png`)).data;
}

async function openPage(t) {
  const context = await browser.newContext({ viewport: { width: 1300, height: 980 } });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => message.type() === 'error' && problems.push(`console: ${message.text()}`));
  page.on('request', (request) => request.url().startsWith(origin) || problems.push(`request: ${request.url()}`));
  t.after(() => context.close());
  await page.goto(`${origin}/`);
  return { page, problems };
}

function waitForState(page, state) {
  return page.waitForFunction((expected) => document.getElementById('screen').dataset.state === expected, state, {
    timeout: 20000,
  });
}

async function canvasPixels(page) {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let binary = '';
    for (let i = 0; i < data.length; i += 0x8000) binary += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return btoa(binary);
  });
  return Buffer.from(base64, 'base64');
}

let failures = 0;

// Both pictures of a mismatch, kept in the working folder to look at.
function saveFailure(what, actual, expected) {
  const folder = resolve('browser-failures');
  mkdirSync(folder, { recursive: true });
  const stem = join(folder, `${++failures}-${what.replace(/[^A-Za-z0-9]+/g, '_')}`);
  for (const [suffix, pixels] of [['browser', actual], ['headless', expected]]) {
    const png = new PNG({ width, height });
    pixels.copy(png.data);
    writeFileSync(`${stem}-${suffix}.png`, PNG.sync.write(png));
  }
  return `${stem}-browser.png`;
}

function assertSameFrame(actual, expected, what) {
  assert.equal(actual.length, expected.length, `${what}: the canvas is not ${width} x ${height}`);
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
  const saved = saveFailure(what, actual, expected);
  assert.fail(`${what}: ${differing} pixels differ from the headless frame, the first at ` +
    `(${first % width}, ${Math.floor(first / width)}): ${colour(actual)} instead of ${colour(expected)}; see ${saved}`);
}

// Playwright's keyboard knows the keys of a US layout; other characters go through the same DevTools
// call that it makes, as the key down and up of a layout that has them.
async function press(page, key) {
  if (key.length !== 1 || key <= '\x7f') return page.keyboard.press(key);
  const devTools = await page.context().newCDPSession(page);
  await devTools.send('Input.dispatchKeyEvent', { type: 'keyDown', key, text: key, unmodifiedText: key });
  await devTools.send('Input.dispatchKeyEvent', { type: 'keyUp', key });
  await devTools.detach();
}

async function typeSteps(t, page, steps, startScript) {
  let script = startScript;
  for (const step of steps) {
    script += step.script;
    await t.test(step.what, stepLimit, async () => {
      for (const key of step.press) await press(page, key);
      await waitForState(page, step.ended ? 'ended' : 'waiting');
      assertSameFrame(await canvasPixels(page), headlessFrame(script), `after ${JSON.stringify(script)}`);
    });
  }
}

test('start-up, the modes, the steps, scan-code keys and Q', { concurrency: true }, (t) => Promise.all([
  t.test('typed step by step', async (session) => {
    const { page, problems } = await openPage(session);
    await session.test('the title', stepLimit, async () => {
      await waitForState(page, 'pausing');
      assertSameFrame(await canvasPixels(page), headlessFrame('', '000001.png'), 'the title');
    });
    await session.test('the base triple without a key', stepLimit, async () => {
      await waitForState(page, 'waiting');
      assertSameFrame(await canvasPixels(page), headlessFrame(''), 'the base triple');
    });
    await typeSteps(session, page, mainSession, '');
    assert.deepEqual(problems, []);
  }),
  t.test('a key typed during the title', async (session) => {
    const { page, problems } = await openPage(session);
    await waitForState(page, 'pausing');
    await press(page, 'a');
    await session.test('is read after the base triple', stepLimit, async () => {
      await waitForState(page, 'waiting');
      assertSameFrame(await canvasPixels(page), headlessFrame('[a]'), 'after a during the title');
    });
    await typeSteps(session, page, typeAheadSession, '[a]');
    assert.deepEqual(problems, []);
  }),
  t.test('an endless walk', async (session) => {
    const { page, problems } = await openPage(session);
    await waitForState(page, 'waiting');
    for (let i = 0; i < stepsBeforeEndlessWalk; ++i) {
      await press(page, 'S');
      await waitForState(page, 'waiting');
    }
    await session.test('shows its passes while it runs', stepLimit, async () => {
      const before = await canvasPixels(page);
      await press(page, 'S');
      await page.waitForTimeout(500);
      assert.equal(await page.evaluate(() => document.getElementById('screen').dataset.state), 'running');
      assert.notDeepEqual(await canvasPixels(page), before);
    });
    await session.test('stops at a key, which it drops', stepLimit, async () => {
      await press(page, 'x');
      await waitForState(page, 'waiting');
      await press(page, 'E');
      await waitForState(page, 'waiting');
      const script = 'S'.repeat(stepsBeforeEndlessWalk) + '[Sx]E';
      assertSameFrame(await canvasPixels(page), headlessFrame(script), `after ${script}`);
    });
    assert.deepEqual(problems, []);
  }),
]));
