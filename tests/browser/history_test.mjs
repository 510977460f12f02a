// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser's Back and Forward go through the pages: each new drawing, list, facts page or view of
// the branches adds a history entry, and going to an entry starts the program afresh, after the title,
// typing the entry's address.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { assertShows, openPage, shared, statesFor, stepLimit, waitForState } from './page_lib.mjs';

const where = (page) => page.evaluate(() => ({ fragment: location.hash, entries: history.length }));

describe('Back and Forward', { concurrency: true }, () => {
  test('go through three drawings, and the first Back past them leaves the page', async (t) => {
    const { page, problems } = await openPage(t, {}, '/');
    // An entry before the page's own, which the last Back returns to.
    await page.goto('about:blank');
    await page.goto(`${shared.origin}/`);
    await waitForState(page, 'waiting');
    const first = await where(page);
    assert.equal(first.fragment, '#keys=1');
    await t.test('each drawing adds an entry', stepLimit, async () => {
      for (const [index, key] of ['S', 'A', 'D'].entries()) {
        await page.keyboard.press(key);
        await waitForState(page, 'waiting');
        assert.equal((await where(page)).entries, first.entries + index + 1);
      }
      assert.equal((await where(page)).fragment, '#keys=1SAD');
    });
    const steps = [
      { what: 'Back', go: () => page.goBack(), script: '1SA' },
      { what: 'Back again', go: () => page.goBack(), script: '1S' },
      { what: 'Forward', go: () => page.goForward(), script: '1SA' },
      { what: 'Forward again', go: () => page.goForward(), script: '1SAD' },
      { what: 'Back to the first picture', go: async () => {
        for (let i = 0; i < 3; ++i) await page.goBack();
      }, script: '1' },
    ];
    for (const step of steps) {
      await t.test(`${step.what} shows ${step.script} and adds no entry`, stepLimit, async () => {
        await step.go();
        await waitForState(page, 'waiting');
        await assertShows(page, step.script);
        assert.deepEqual(await where(page), { fragment: `#keys=${step.script}`, entries: first.entries + 3 });
      });
    }
    // So the first picture took the place of the load's entry.
    await t.test('and one more Back leaves the page', stepLimit, async () => {
      await page.goBack();
      assert.equal(page.url(), 'about:blank');
    });
    assert.deepEqual(problems, []);
  });

  // The keys of each page as the address names them, and the fragment that encodes them.
  const encoded = (keys) => `#keys=${encodeURIComponent(keys)}`;

  for (const { keys, named } of [
    { keys: 'N65<Enter>', named: '1N65<Enter>' },
    { keys: 'SAN65<Enter>', named: '1SAN65<Enter>' },
    { keys: 'B4I', named: '4SADADI' },
    { keys: 'B4Z', named: '4SADADZ' },
  ]) {
    test(`${keys} keeps its page through a reload, as ${named}`, async (t) => {
      const { page, problems } = await openPage(t, {}, `/${encoded(keys)}`);
      await t.test('opened', stepLimit, async () => {
        await waitForState(page, 'waiting');
        await assertShows(page, keys);
        assert.equal((await where(page)).fragment, encoded(named));
      });
      await t.test('and reloaded', stepLimit, async () => {
        await page.reload();
        await waitForState(page, 'waiting');
        await assertShows(page, keys);
        assert.equal((await where(page)).fragment, encoded(named));
      });
      assert.deepEqual(problems, []);
    });
  }

  test('Back from I and from Z returns to the drawing of the same triple', async (t) => {
    const { page, problems } = await openPage(t, {}, '/#keys=SA');
    await waitForState(page, 'waiting');
    for (const key of ['I', 'Z']) {
      await t.test(`${key} adds an entry`, stepLimit, async () => {
        await page.keyboard.press(key);
        await waitForState(page, 'waiting');
        assert.equal((await where(page)).fragment, `#keys=1SA${key}`);
      });
      await t.test(`and Back from ${key} shows 1SA`, stepLimit, async () => {
        await page.goBack();
        await waitForState(page, 'waiting');
        await assertShows(page, 'SA');
        assert.equal((await where(page)).fragment, '#keys=1SA');
      });
    }
    assert.deepEqual(problems, []);
  });

  test('a Back during a replay stops it and types the older address', async (t) => {
    const { page, problems } = await openPage(t, {}, '/#keys=2SAD');
    await waitForState(page, 'waiting');
    await t.test('an address typed in starts its replay', stepLimit, async () => {
      // 150,000 S: each step's drawing walks back all the steps before, so typing them all would take days.
      await page.evaluate(() => { location.hash = `#keys=${'S'.repeat(150000)}`; });
      await waitForState(page, 'running');
    });
    await t.test('Back types the older address alone', stepLimit, async () => {
      await page.goBack();
      await waitForState(page, 'waiting');
      await assertShows(page, '2SAD');
      assert.equal((await where(page)).fragment, '#keys=2SAD');
      assert.deepEqual(await statesFor(page, 1000), ['waiting']);
    });
    await t.test('and the page goes on', stepLimit, async () => {
      await page.keyboard.press('A');
      await waitForState(page, 'waiting');
      await assertShows(page, '2SADA');
      assert.equal((await where(page)).fragment, '#keys=2SADA');
    });
    assert.deepEqual(problems, []);
  });
});
