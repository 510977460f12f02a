// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page gives out of the program: the picture saved as a file, and printed on paper.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { assertSameFrame, headlessFrame, openPage, pngImage, stepLimit, waitForState } from './page_lib.mjs';

// YYYYMMDD of the local day.
function dayText(time) {
  return String(time.getFullYear()) + String(time.getMonth() + 1).padStart(2, '0') +
    String(time.getDate()).padStart(2, '0');
}

describe('the picture out of the page', { concurrency: true }, () => {
  test('"Bild speichern" downloads the frame, the same as the headless PNG', stepLimit, async (t) => {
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
});
