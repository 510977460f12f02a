// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page gives out of the program: the picture saved as a file, as a poster, and printed on paper.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { crc32 } from 'node:zlib';
import {
  assertSameFrame, canvasPixels, headlessFrame, headlessRows, openPage, pngImage, stepLimit, waitForState,
} from './page_lib.mjs';

// YYYYMMDD of the local day.
function dayText(time) {
  return String(time.getFullYear()) + String(time.getMonth() + 1).padStart(2, '0') +
    String(time.getDate()).padStart(2, '0');
}

// The pixels per metre of a PNG's pHYs chunk, whose CRC must hold; 0 without one.
function pixelsPerMetre(file) {
  const png = readFileSync(file);
  for (let at = 8; at < png.length; at += 12 + png.readUInt32BE(at)) {
    const length = png.readUInt32BE(at);
    if (png.toString('latin1', at + 4, at + 8) !== 'pHYs') continue;
    assert.equal(png.readUInt32BE(at + 8 + length), crc32(png.subarray(at + 4, at + 8 + length)), 'pHYs\'s CRC');
    assert.equal(png[at + 16], 1, 'pHYs\'s unit is the metre');
    assert.equal(png.readUInt32BE(at + 8), png.readUInt32BE(at + 12), 'pHYs is square');
    return png.readUInt32BE(at + 8);
  }
  return 0;
}

// 640 x 480 pixels at any scale print 81.28 x 60.96 cm: 20 dpi a scale step.
function assertPrintedSize(file, scale) {
  const perMetre = pixelsPerMetre(file);
  assert.ok(Math.abs(640 * scale / perMetre - 0.8128) < 0.0005, `${640 * scale} pixels at ${perMetre} a metre`);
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
    assertPrintedSize(await download.path(), 1);
    assert.deepEqual(problems, []);
  });

  // iOS Safari gives no 2D context to a canvas of more than 16,777,216 pixels.
  const safariLimit = () => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (...kind) {
      return this.width * this.height > 16777216 ? null : getContext.apply(this, kind);
    };
  };

  test('"Poster" downloads the paper PNG at the largest scale up to 8 and says which', { concurrency: true },
    (t) => Promise.all([
      { name: 'at scale 8 where the canvas allows it', scale: 8, lowered: false },
      { name: 'at scale 7 under iOS Safari\'s limit', limit: safariLimit, scale: 7, lowered: true },
    ].map((browser) => t.test(browser.name, async (session) => {
      const { page, problems } = await openPage(session, { acceptDownloads: true });
      if (browser.limit) await page.addInitScript(browser.limit);
      await page.reload();
      await waitForState(page, 'waiting');
      await page.keyboard.press('B');
      await waitForState(page, 'waiting');
      const [download] = await Promise.all([
        page.waitForEvent('download'),
        page.getByRole('button', { name: 'Poster', exact: true }).click(),
      ]);
      assert.match(download.suggestedFilename(), /^quolvane-poster-\d{8}-\d{6}\.png$/);
      const saved = pngImage(await download.path());
      assert.deepEqual([saved.width, saved.height], [640 * browser.scale, 480 * browser.scale]);
      assertSameFrame(saved.data, headlessFrame('B', undefined, ['--paper', '--scale', String(browser.scale)]),
        'the poster', { width: saved.width, height: saved.height });
      assertPrintedSize(await download.path(), browser.scale);
      const said = page.locator('#posterSaved');
      await said.waitFor({ state: 'visible' });
      const text = (await said.innerText()).replace(/\s+/g, ' ');
      assert.ok(text.includes(`${640 * browser.scale} × ${480 * browser.scale} Pixel, Maßstab ${browser.scale}`), text);
      assert.equal(text.includes('mehr erlaubt dieser Browser nicht'), browser.lowered, text);
      assert.deepEqual(problems, []);
    }))));

  test('print shows the picture alone, on white, in the paper palette, with the text rows below', async (t) => {
    const { page, problems } = await openPage(t);
    await waitForState(page, 'waiting');
    await page.keyboard.press('B');
    await waitForState(page, 'waiting');
    await t.test('on one page of A4 and one of Letter, upright and across', stepLimit, async () => {
      for (const format of ['A4', 'Letter']) {
        for (const landscape of [false, true]) {
          const pdf = (await page.pdf({ format, landscape, margin: { top: '1cm', bottom: '1cm', left: '1cm',
            right: '1cm' } })).toString('latin1');
          assert.equal(pdf.match(/\/Type\s*\/Page\b/g).length, 1, `${format}, landscape ${landscape}: pages`);
        }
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
    await t.test('the picture most of the paper\'s width, pixel-sharp, as the headless --paper --scale 4 PNG',
      async () => {
      const printed = await page.evaluate(() => {
        const paper = document.getElementById('paper');
        return { box: paper.getBoundingClientRect().toJSON(), width: document.body.clientWidth,
          rendering: getComputedStyle(paper).imageRendering };
      });
      assert.ok(printed.box.width > printed.width / 2, `the picture is ${printed.box.width} of ${printed.width} wide`);
      assert.equal(printed.rendering, 'pixelated');
      assertSameFrame(await canvasPixels(page, 'paper'), headlessFrame('B', undefined, ['--paper', '--scale', '4']),
        'the printed picture', { width: 2560, height: 1920 });
    });
    await t.test('the legend beside it, in the paper colours of the steps', async () => {
      const legend = await page.evaluate(() => {
        const box = document.getElementById('legend').getBoundingClientRect();
        return { left: box.left, pictureRight: document.getElementById('paper').getBoundingClientRect().right,
          colours: [...document.querySelectorAll('#legend dt')].map((entry) => [entry.textContent,
            getComputedStyle(entry).color]) };
      });
      assert.ok(legend.left >= legend.pictureRight, 'the legend is not beside the picture');
      // Paper's colours 10, 15, 12 and 7, as the figures of each step print.
      assert.deepEqual(legend.colours, [['A', 'rgb(0, 67, 0)'], ['S', 'rgb(0, 0, 0)'], ['D', 'rgb(131, 94, 119)'],
        ['3, 4, 5', 'rgb(66, 65, 59)']]);
    });
    await t.test('the text rows below it but the menu row, as text', async () => {
      const rows = await page.evaluate(() => {
        const region = document.getElementById('rows');
        const shown = [...region.children].filter((row) => row.getBoundingClientRect().height > 0);
        return { top: region.getBoundingClientRect().top, text: shown.map((row) => row.textContent),
          pictureBottom: document.getElementById('paper').getBoundingClientRect().bottom };
      });
      assert.ok(rows.top >= rows.pictureBottom, 'the rows are not below the picture');
      assert.deepEqual(rows.text, headlessRows('B').slice(1), 'the rows printed, blank ones too');
    });
    assert.deepEqual(problems, []);
  });
});
