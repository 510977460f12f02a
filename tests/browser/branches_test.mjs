// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Z's view on the page: a click or a tap on a child or grandchild types the keys that lead to it, one
// at each key wait, and must show what the headless host shows for those keys.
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
    for (const step of steps) {
      await session.test(step.what, stepLimit, async () => {
        for (const key of step.keys ?? []) await press(page, key);
        if (step.cell) await touch(page, await cellCentre(page, step.cell.row, step.cell.column));
        await waitForState(page, 'waiting');
        await assertShows(page, step.script);
      });
    }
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
