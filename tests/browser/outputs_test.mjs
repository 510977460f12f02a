// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page gives out of the program: the picture saved as a file, and printed on paper.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  assertSameFrame, canvasPixels, headlessFrame, headlessRows, openPage, pngImage, stepLimit, waitForState,
} from './page_lib.mjs';

// YYYYMMDD of the local day.
function dayText(time) {
  return String(time.getFullYear()) + String(time.getMonth() + 1).padStart(2, '0') +
    String(time.getDate()).padStart(2, '0');
}

describe('the picture out of the page', { concurrency: true }, () => {
  test('"Bild speichern" downloads the frame, the same as the headless PNG', async (t) => {
    const { page, problems } = await openPage(t, { acceptDownloads: true });
    await waitForState(page, 'waiting');
    for (const key of ['B', '4']) {
      await page.keyboard.press(key);
      await waitForState(page, 'waiting');
    }
    const before = new Date();
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.getByRole('button', { name: 'Bild speichern', exact: true }).click(),
    ]);
    const name = download.suggestedFilename().match(/^quolvane-(\d{8})-\d{6}\.png$/);
    assert.ok(name, `saved as ${download.suggestedFilename()}`);
    assert.ok([dayText(before), dayText(new Date())].includes(name[1]), `saved as ${download.suggestedFilename()}`);
    const saved = pngImage(await download.path());
    assert.deepEqual([saved.width, saved.height], [640, 480]);
    assertSameFrame(saved.data, headlessFrame('B4'), 'the saved picture');
    assert.deepEqual(problems, []);
  });

  test('print shows the picture alone, on white, in the paper palette, with the text rows below', async (t) => {
    const { page, problems } = await openPage(t);
    await waitForState(page, 'waiting');
    await page.keyboard.press('B');
    await waitForState(page, 'waiting');
    await t.test('on one page of A4 and one of Letter', stepLimit, async () => {
      for (const format of ['A4', 'Letter']) {
        const pdf = (await page.pdf({ format, margin: { top: '1cm', bottom: '1cm', left: '1cm', right: '1cm' } }))
          .toString('latin1');
        assert.equal(pdf.match(/\/Type\s*\/Page\b/g).length, 1, `${format}: pages`);
      }
    });
    await page.emulateMedia({ media: 'print' });
    await t.test('no button and no explanation, on white', async () => {
      for (const button of await page.getByRole('button', { includeHidden: true }).all()) {
        assert.ok(!(await button.isVisible()), `the button ${await button.getAttribute('aria-label')} is printed`);
      }
      assert.ok(!(await page.isVisible('#about')), 'the explanation is printed');
      assert.ok(!(await page.isVisible('#screen')), 'the screen canvas is printed');
      assert.equal(await page.evaluate(() => getComputedStyle(document.body).backgroundColor), 'rgb(255, 255, 255)');
    });
    await t.test('the picture as wide as the paper, pixel-sharp, as the headless --paper --scale 4 PNG', async () => {
      const printed = await page.evaluate(() => {
        const paper = document.getElementById('paper');
        return { box: paper.getBoundingClientRect().toJSON(), width: document.body.clientWidth,
          rendering: getComputedStyle(paper).imageRendering };
      });
      assert.ok(Math.abs(printed.box.width - printed.width) < 1, `the picture is ${printed.box.width} wide`);
      assert.equal(printed.rendering, 'pixelated');
      assertSameFrame(await canvasPixels(page, 'paper'), headlessFrame('B', undefined, ['--paper', '--scale', '4']),
        'the printed picture', { width: 2560, height: 1920 });
    });
    await t.test('the 30 text rows below it, as text', async () => {
      const rows = await page.evaluate(() => {
        const region = document.getElementById('rows');
        const shown = [...region.children].filter((row) => row.getBoundingClientRect().height > 0);
        return { top: region.getBoundingClientRect().top, text: shown.map((row) => row.textContent),
          pictureBottom: document.getElementById('paper').getBoundingClientRect().bottom };
      });
      assert.ok(rows.top >= rows.pictureBottom, 'the rows are not below the picture');
      assert.deepEqual(rows.text, headlessRows('B'), 'the rows printed, blank ones too');
    });
    assert.deepEqual(problems, []);
  });
});
