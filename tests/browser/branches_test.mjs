// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Z's view and a number's list on the page: a click or a tap on a child or grandchild types the keys
// that lead to it, one at each key wait, and one on a row of the list the keys that pick it; each must
// show what the headless host shows for those keys.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  assertShows, cellCentre, openPage, phone, press, stateOf, stepLimit, waitForState,
} from './page_lib.mjs';

// Text cells of the view: the grandchild S, A (the fourth of nine), the child D and the current triple.
const grandchildSA = { row: 14, column: 60 };
const childD = { row: 22, column: 30 };
const current = { row: 16, column: 5 };

const ways = [
  { what: 'clicked', options: {}, touch: async (page, { x, y }) => page.mouse.click(x, y) },
  { what: 'tapped', options: phone, touch: async (page, { x, y }) => page.touchscreen.tap(x, y) },
];

// Each step presses its keys, touches its cell, and must then show what its script shows headless.
async function runSteps(session, page, touch, steps) {
  for (const step of steps) {
    await session.test(step.what, stepLimit, async () => {
      for (const key of step.keys ?? []) await press(page, key);
      if (step.cell) await touch(page, await cellCentre(page, step.cell.row, step.cell.column));
      await waitForState(page, 'waiting');
      await assertShows(page, step.script);
    });
  }
}

test('the branches type the keys of the triple touched', { concurrency: true }, (t) => Promise.all(
  ways.map(({ what, options, touch }) => t.test(what, async (session) => {
    const { page, problems } = await openPage(session, options);
    await waitForState(page, 'waiting');
    const steps = [
      { what: 'Z shows the branches of the example triple', keys: ['B', 'Z'], script: 'BZ' },
      { what: 'a grandchild types its two keys', cell: grandchildSA, script: 'BZSA' },
      { what: 'Z again shows its branches', keys: ['Z'], script: 'BZSAZ' },
      { what: 'a child types its key', cell: childD, script: 'BZSAZD' },
    ];
    await runSteps(session, page, touch, steps);
    await session.test('the current triple types nothing', stepLimit, async () => {
      await press(page, 'Z');
      await waitForState(page, 'waiting');
      await touch(page, await cellCentre(page, current.row, current.column));
      await page.waitForTimeout(100);
      assert.equal(await stateOf(page), 'waiting');
      await assertShows(page, 'BZSAZDZ');
    });
    assert.deepEqual(problems, []);
  })),
));

// Row 9 lies between the grandchildren A, A and A, S, in the block of the upper one. A row of the list
// types Backspaces for the digit typed before, then its number and Enter.
test('a tap between rows and a row of a list type their keys', { concurrency: true }, (t) => Promise.all(
  ways.map(({ what, options, touch }) => t.test(what, async (session) => {
    const { page, problems } = await openPage(session, options);
    await waitForState(page, 'waiting');
    const steps = [
      { what: 'Z shows the branches', keys: ['B', 'Z'], script: 'BZ' },
      { what: 'a row between two grandchildren types the upper one\'s keys', cell: { row: 9, column: 60 },
        script: 'BZAA' },
      { what: 'N 65 lists its triples, and a digit is typed', keys: ['N', '6', '5', 'Enter', '1'],
        script: 'BZAAN65<Enter>1' },
      { what: 'the third row picks its triple', cell: { row: 7, column: 40 },
        script: 'BZAAN65<Enter>1<Backspace>3<Enter>' },
    ];
    await runSteps(session, page, touch, steps);
    assert.deepEqual(problems, []);
  })),
));
