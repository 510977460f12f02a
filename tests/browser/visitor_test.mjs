// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a visitor finds around the picture: on a phone held upright, a line that offers to turn it, and
// zoom as the browser allows it; on the English page, what the German words on the screen mean.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { openPage, phone, touchScreen, waitForState } from './page_lib.mjs';

describe('what a visitor finds around the picture', { concurrency: true }, () => {
  test('a phone held upright offers to turn it', { concurrency: true },
    (t) => Promise.all([
      { name: 'at 390 x 844', options: phone, turn: true },
      { name: 'at 320 x 568', options: touchScreen(320, 568, 2), turn: true },
      { name: 'at 844 x 390, across', options: touchScreen(844, 390, 3), turn: false },
      { name: 'in a 1280 x 720 window', options: { viewport: { width: 1280, height: 720 } }, turn: false },
    ].map((device) => t.test(device.name, async (session) => {
      const { page, problems } = await openPage(session, device.options);
      await waitForState(page, 'waiting');
      const turn = page.getByText('Quer gehalten wird das Bild größer.');
      assert.equal(await turn.isVisible(), device.turn, 'the line that offers to turn the phone');
      if (device.turn) {
        const line = await turn.boundingBox();
        assert.ok(line.height < 30, `the line is ${line.height} tall, more than one`);
      }
      assert.deepEqual(problems, []);
    }))));

  test('the browser may zoom the page', async (t) => {
    const { page, problems } = await openPage(t, phone);
    const viewport = await page.getAttribute('meta[name="viewport"]', 'content');
    assert.doesNotMatch(viewport, /user-scalable\s*=\s*(no|0)|maximum-scale/, viewport);
    assert.deepEqual(problems, []);
  });

  // The words of the menu, the help, the entry, the list, the facts and the branches.
  const germanWords = [
    'Modus', 'Eingang', 'Folge', 'Retour', 'Beispiel', 'Quitt', 'Tripel', 'Tiefe', 'Weg', 'Nummer', 'Steckbrief',
    'Zweige', 'Vorgänger', 'Kind', 'Enkel', 'Kathete', 'Hypotenuse', 'Fläche', 'Umfang', 'Inkreisradius',
    'Primfaktoren', 'teilerfremd', 'Eingabe', 'Ende', 'Seite', 'Katheten', 'Winkel', 'Einheitskreis',
  ];

  // On the narrowest phone too, where a glossary's long words once widened the page past the screen.
  test('the English page explains the German words on the screen, the German page does not', { concurrency: true },
    (t) => Promise.all([
      { locale: 'en-US', shown: true },
      { locale: 'de-DE', shown: false },
    ].map((visitor) => t.test(visitor.locale, async (session) => {
      const { page, problems } = await openPage(session, { ...touchScreen(320, 568, 2), locale: visitor.locale });
      await waitForState(page, 'waiting');
      assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 320, 'the page is wider than the phone');
      const glossary = page.locator('#glossary');
      assert.equal(await glossary.isVisible(), visitor.shown);
      if (visitor.shown) {
        const explained = (await glossary.locator('dt').allInnerTexts()).flatMap((words) => words.split(', '));
        assert.deepEqual(germanWords.filter((word) => !explained.includes(word)), [], 'words left unexplained');
        assert.equal(await glossary.locator('dt').count(), await glossary.locator('dd').count());
      }
      assert.deepEqual(problems, []);
    }))));
});
