// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The QR code of the picture's address, read back by an independent decoder and opened on a phone of
// its own; and the link offered instead where no code holds it.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { PNG } from 'pngjs';
import jsQR from 'jsqr';
import { assertSameFrame, canvasPixels, newContext, openPage, shared, stepLimit, waitForState } from './page_lib.mjs';

const tenThousandAs = `1N${'A'.repeat(10000)}<Enter><Enter>`;

// Opens the picture of `script` by its address.
async function openPicture(t, script, options) {
  const opened = await openPage(t, options, `/#keys=${encodeURIComponent(script)}`);
  await opened.page.waitForFunction(() => location.hash !== '' && document.getElementById('screen').dataset.state === 'waiting');
  return opened;
}

// The text of the code shown, read from what the screen shows, as a phone's camera would.
async function shownCode(page) {
  const shot = PNG.sync.read(await page.screenshot());
  const read = jsQR(new Uint8ClampedArray(shot.data), shot.width, shot.height);
  assert.ok(read, 'the code on the screen does not decode');
  return read.data;
}

const box = (page, id) => page.evaluate((element) => document.getElementById(element).getBoundingClientRect().toJSON(), id);

describe('the QR code of the picture', { concurrency: true }, () => {
  // The address the code holds: the letters, or the triple where that is shorter.
  const cases = [
    { name: 'a short way holds its letters', script: 'B4', holds: '4SADAD' },
    { name: '10,000 A steps hold the triple', script: tenThousandAs, holds: '1N20003,200060004,200060005<Enter><Enter>' },
  ];
  for (const { name, script, holds } of cases) {
    test(name, async (t) => {
      const { page, problems } = await openPicture(t, script);
      await page.getByRole('button', { name: 'QR-Code', exact: true }).click();
      const link = await shownCode(page);
      assert.equal(link, `${shared.origin}/#keys=${encodeURIComponent(holds)}`);
      await t.test('and a phone that scans it shows the same picture', stepLimit, async () => {
        const phone = await (await newContext(t, { locale: 'de-DE' })).newPage();
        await phone.goto(link);
        await phone.waitForFunction(() => document.getElementById('screen').dataset.state === 'waiting' &&
          location.hash !== '');
        assertSameFrame(await canvasPixels(phone), await canvasPixels(page), `the picture of ${link.slice(0, 80)}`);
      });
      assert.deepEqual(problems, []);
    });
  }

  test('the code covers the canvas as far as it can, dark on white', async (t) => {
    const { page } = await openPicture(t, 'B4');
    await page.getByRole('button', { name: 'QR-Code', exact: true }).click();
    const [canvas, code] = [await box(page, 'screen'), await box(page, 'codePicture')];
    assert.ok(code.height >= 0.9 * canvas.height && code.height <= canvas.height, `${code.height} of ${canvas.height}`);
    assert.ok(Math.abs(code.left + code.width / 2 - (canvas.left + canvas.width / 2)) <= 1, 'centred over the canvas');
    const corner = await page.evaluate(() => Array.from(document.getElementById('codePicture').getContext('2d')
      .getImageData(0, 0, 1, 1).data));
    assert.deepEqual(corner, [255, 255, 255, 255], 'the quiet zone is white');
  });

  // Each way to close the code, the keys going to the program again afterwards.
  const closings = [
    ['Esc', (page) => page.keyboard.press('Escape')],
    ['a tap', (page) => page.locator('#code').click({ position: { x: 5, y: 5 } })],
    ['the button', (page) => page.getByRole('button', { name: 'QR-Code', exact: true }).click()],
  ];
  for (const [name, close] of closings) {
    test(`${name} closes the code`, async (t) => {
      const { page } = await openPicture(t, 'B4');
      const before = await canvasPixels(page);
      const button = page.getByRole('button', { name: 'QR-Code', exact: true });
      await button.click();
      assert.equal(await button.getAttribute('aria-expanded'), 'true');
      await close(page);
      assert.ok(!(await page.isVisible('#code')), 'the code still shows');
      assert.equal(await button.getAttribute('aria-expanded'), 'false');
      assertSameFrame(await canvasPixels(page), before, `the picture after ${name}`);
    });
  }

  test('the button is a touch target with its name and tooltip in the page\'s language', async (t) => {
    for (const [locale, name] of [['de-DE', 'QR-Code'], ['en-US', 'QR code']]) {
      const { page } = await openPage(t, { locale });
      const button = page.getByRole('button', { name, exact: true });
      assert.equal(await button.getAttribute('title'), name);
      const size = await button.boundingBox();
      assert.ok(size.width >= 44 && size.height >= 44, `${locale}: ${size.width} x ${size.height}`);
    }
  });

  test('past what a code holds, the link is offered to copy', async (t) => {
    // 3,000 S steps: the letters and the triple both fill more than 2,953 bytes.
    const { page } = await openPicture(t, `1N${'S'.repeat(3000)}<Enter><Enter>`,
      { permissions: ['clipboard-read', 'clipboard-write'] });
    await page.getByRole('button', { name: 'QR-Code', exact: true }).click();
    assert.ok(await page.getByText('Die Adresse ist zu lang für einen QR-Code.').isVisible());
    assert.ok(!(await page.isVisible('#codePicture')), 'a code shows');
    await page.getByRole('button', { name: 'Link kopieren', exact: true }).click();
    await page.getByText('Link kopiert.').waitFor();
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), await page.evaluate(() => location.href));
  });
});
