// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Practice on the page: a set's address is its start, which its questions and drawings keep, and its
// worksheet prints as the headless host writes it.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { assertShows, openPage, shared, stepLimit, waitForState } from './page_lib.mjs';

const start = 'U4711<Enter>';
const fragment = `#keys=${encodeURIComponent(start)}`;
const where = (page) => page.evaluate(() => ({ fragment: location.hash, entries: history.length }));

// The headless host's worksheet of set 4711, linked to `link` or naming the keys.
function headlessSheet(link) {
  const arguments_ = ['--headless', '--worksheet', '-', '--set', '4711', ...(link ? ['--link', link] : [])];
  return execFileSync(process.env.QUOLVANE_HEADLESS, arguments_, { encoding: 'utf8' });
}

const questionsOf = (sheet) => [...sheet.matchAll(/<li><div>(.*?)<\/div><div class="room">/g)].map((m) => m[1]);
const answersOf = (sheet) => [...sheet.matchAll(/<span class="answer">(.*?)<\/span>/g)].map((m) => m[1]);

// The outline's headings of a PDF, each with the number of the page it points to, from 1.
function outline(pdf) {
  const text = pdf.toString('latin1');
  const kids = text.match(/\/Type \/Pages\b[^>]*\/Kids \[([^\]]*)\]/)[1].match(/\d+ 0 R/g);
  return [...text.matchAll(/\/Title <FEFF([0-9A-F]*)>\s*\/Dest \[(\d+ 0 R)/g)].map(([, title, page]) => ({
    title: Buffer.from(title, 'hex').swap16().toString('utf16le'),
    page: kids.indexOf(page) + 1,
  }));
}

describe('practice on the page', { concurrency: true }, () => {
  test('a set opened from its address is answered by keys and by taps, and Back returns to it', async (t) => {
    const { page, problems } = await openPage(t, {}, `/${fragment}`);
    await waitForState(page, 'waiting');
    await assertShows(page, start);
    const opened = await where(page);
    assert.equal(opened.fragment, fragment);
    const answers = answersOf(headlessSheet());
    assert.match(answers[1], /^[ASD]+$/, 'the second answer is letters, which the key row types');
    const tap = (name) => page.getByRole('button', { name, exact: true }).click();
    const steps = [
      { what: 'the first answer typed', keys: `${answers[0]}<Enter>`, go: async () => {
        await page.keyboard.type(answers[0]);
        await page.keyboard.press('Enter');
      } },
      { what: 'its triple drawn', keys: '<Enter>', go: () => page.keyboard.press('Enter') },
      { what: 'the second question by a tap', keys: '<Enter>', go: () => tap('Enter: Eingabe') },
      { what: 'the second answer tapped', keys: `${answers[1]}<Enter>`, go: async () => {
        for (const letter of answers[1]) await tap(`${letter}-Folge`);
        await tap('Enter: Eingabe');
      } },
      { what: 'its triple drawn by a tap', keys: '<Enter>', go: () => tap('Enter: Eingabe') },
    ];
    let script = start;
    for (const step of steps) {
      script += step.keys;
      await t.test(`${step.what} keeps the set's address, and no entry is added`, stepLimit, async () => {
        await step.go();
        await waitForState(page, 'waiting');
        await assertShows(page, script);
        assert.deepEqual(await where(page), opened);
      });
    }
    await t.test('Esc leaves practice for the picture\'s address', stepLimit, async () => {
      await page.keyboard.press('Escape');
      await waitForState(page, 'waiting');
      await assertShows(page, `${script}<Esc>`);
      assert.deepEqual(await where(page), { fragment: '#keys=1', entries: opened.entries + 1 });
    });
    await t.test('Back starts the set again', stepLimit, async () => {
      await page.goBack();
      await waitForState(page, 'waiting');
      await assertShows(page, start);
      assert.deepEqual(await where(page), { fragment, entries: opened.entries + 1 });
    });
    assert.deepEqual(problems, []);
  });

  test('"Arbeitsblatt drucken" prints the set on two pages, the answers on the second', async (t) => {
    const { page, problems, context } = await openPage(t);
    await waitForState(page, 'waiting');
    const button = page.getByRole('button', { name: 'Arbeitsblatt drucken', exact: true });
    assert.ok(!(await button.isVisible()), 'the button shows before practice');
    await page.keyboard.type('U4711');
    await page.keyboard.press('Enter');
    await waitForState(page, 'waiting');
    await button.click();
    const sheet = await page.waitForFunction(() => document.getElementById('worksheet')?.srcdoc || null)
      .then((handle) => handle.jsonValue());
    const link = `${shared.origin}/${fragment}`;
    await t.test('the same questions as the headless sheet, and the page\'s link on both pages', () => {
      assert.deepEqual(questionsOf(sheet), questionsOf(headlessSheet()));
      assert.equal(questionsOf(sheet).length, 10);
      assert.equal(sheet, headlessSheet(`${shared.origin}/`));
      assert.equal(sheet.split(`<a href="${link}">${link}</a>`).length, 3);
    });
    await t.test('printed, two pages with "Lösungen" heading the second', async () => {
      const printed = await context.newPage();
      await printed.setContent(sheet);
      for (const format of ['A4', 'Letter']) {
        const pdf = await printed.pdf({ format, outline: true, tagged: true });
        assert.equal(pdf.toString('latin1').match(/\/Type\s*\/Page\b/g).length, 2, `${format}: pages`);
        assert.deepEqual(outline(pdf), [
          { title: 'Arbeitsblatt · Übung Nr. 4711', page: 1 }, { title: 'Lösungen · Übung Nr. 4711', page: 2 },
        ], format);
      }
    });
    assert.deepEqual(problems, []);
  });
});
