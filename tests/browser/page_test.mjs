// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in headless Chromium, typed at with real key events, must show pixel for pixel what the
// headless host shows for the same keys.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import {
  assertSameFrame, assertShows, canvasPixels, headlessFrame, openPage, press, stateOf, stepLimit, waitForState,
} from './page_lib.mjs';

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
  { press: ['PageUp', 'ArrowUp'], script: '<PgUp><Up>', what: 'Page Up reads as I, the facts; cursor up shows them again' },
  { press: ['Shift+F7'], script: '<Shift+F7>', what: 'Shift+F7 reads as Z, the branches' },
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
  { press: ['Backspace'], script: '<Backspace>', what: 'Backspace erases' },
  { press: ['Escape'], script: '<Esc>', what: 'Esc cancels the entry' },
  { press: ['N', '3', ',', '2', 'Enter'], script: 'N3,2<Enter>', what: 'Enter takes the entry' },
  { press: ['Enter'], script: '<Enter>', what: 'and Enter at its question draws the triple' },
  { press: ['PageDown'], script: '<PgDn>', what: 'Page Down reads as Q and ends the program', ended: true },
];

// Each character of an entry typed as its key.
const typed = (text) => [...text].map((character) => (character === ' ' ? 'Space' : character));

// The N entry's three-number form: accepted triples are drawn, refused ones leave a message on row 29.
const tripleEntrySession = [
  { press: ['N', ...typed('20,21,29'), 'Enter'], script: 'N20,21,29<Enter>', what: 'a,b,c shows the triple' },
  { press: ['Enter'], script: '<Enter>', what: 'and Enter draws it' },
  { press: ['N', ...typed(' 4 , 3 , 05 '), 'Enter', 'Enter'], script: 'N 4 , 3 , 05 <Enter><Enter>',
    what: 'blanks, legs in either order and leading zeros' },
  { press: ['N', ...typed('7199369738058939,7199369738058940,10181446324101389'), 'Enter'],
    script: 'N7199369738058939,7199369738058940,10181446324101389<Enter>',
    what: 'a long entry runs on into row 30' },
  { press: ['Enter'], script: '<Enter>', what: 'and its triple past the range of doubles is drawn exactly' },
  ...['6,8,10', '5,12,14', '0,1,1', '3.5,4,5', '3,4,5,6'].map((entry) => ({
    press: ['N', ...typed(entry), 'Enter'], script: `N${entry}<Enter>`, what: `${entry} is refused`,
  })),
];

// The A-chain triple 999,999 steps out from 3, 4, 5: its walk back takes a million passes.
const longWalkEntry = '2000001,2000002000000,2000002000001';

// The waits where any host may stop the program, one a row: a name, then the steps that lead there in the
// headless script syntax; "busy" ends a row whose last step starts a long walk.
const stoppedWaits = readFileSync(new URL('../stopped_waits.txt', import.meta.url), 'utf8').split('\n')
  .filter((line) => /^[a-z]/.test(line)).map((line) => {
    const [name, ...steps] = line.split(' ');
    const busy = steps.at(-1) === 'busy';
    return { name: name.replaceAll('_', ' '), steps: busy ? steps.slice(0, -1) : steps, busy };
  });
// The Playwright keys of a step: its characters, and <Name> as the key Name.
const keysOf = (step) => step.match(/<[^>]+>|./g).map((key) => (key.startsWith('<') ? key.slice(1, -1) : key));

async function typeSteps(t, page, steps, startScript) {
  let script = startScript;
  for (const step of steps) {
    script += step.script;
    await t.test(step.what, stepLimit, async () => {
      for (const key of step.press) await press(page, key);
      await waitForState(page, step.ended ? 'ended' : 'waiting');
      await assertShows(page, script);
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
      await assertShows(page, '');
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
      await assertShows(page, '[a]');
    });
    await typeSteps(session, page, typeAheadSession, '[a]');
    assert.deepEqual(problems, []);
  }),
  t.test('the a,b,c entry', async (session) => {
    const { page, problems } = await openPage(session);
    await waitForState(page, 'waiting');
    await typeSteps(session, page, tripleEntrySession, '');
    assert.deepEqual(problems, []);
  }),
  t.test('a long walk', async (session) => {
    const { page, problems } = await openPage(session);
    await waitForState(page, 'waiting');
    for (const key of ['N', ...typed(longWalkEntry), 'Enter']) await press(page, key);
    await waitForState(page, 'waiting');
    await session.test('shows its passes while it runs', stepLimit, async () => {
      const before = await canvasPixels(page);
      await press(page, 'Enter');
      await page.waitForTimeout(500);
      assert.equal(await stateOf(page), 'running');
      assert.notDeepEqual(await canvasPixels(page), before);
    });
    await session.test('stops at a key, which it drops', stepLimit, async () => {
      await press(page, 'x');
      await waitForState(page, 'waiting');
      await press(page, 'E');
      await waitForState(page, 'waiting');
      await assertShows(page, `N${longWalkEntry}<Enter>[<Enter>x]E`);
    });
    assert.deepEqual(problems, []);
  }),
  // A new address stops the program where it waits; the fresh one types the address after the title.
  t.test('a new address at every wait', async (session) => {
    const { page, problems } = await openPage(session);
    await waitForState(page, 'pausing');
    let script = '';
    for (const { name, steps, busy } of stoppedWaits) {
      await session.test(name, stepLimit, async () => {
        for (const [index, step] of steps.entries()) {
          script += step;
          for (const key of keysOf(step)) await press(page, key);
          if (busy && index === steps.length - 1) {
            await waitForState(page, 'running');
          } else {
            await waitForState(page, 'waiting');
            await assertShows(page, script);
          }
        }
        // The fresh start shows the page as running until the fresh program waits.
        await page.evaluate(() => { location.hash = '#keys=B'; });
        await waitForState(page, 'waiting');
        await assertShows(page, 'B');
        script = 'B';
      });
    }
    assert.deepEqual(problems, []);
  }),
]));
