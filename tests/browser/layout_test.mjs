// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the page puts the picture and its keys: in any viewport the canvas and the key row fit whole,
// the picture fills the space they leave by the fullscreen rule (a whole factor where it covers 90 %
// of the largest 4:3 area's height, else that area, sharp bilinear), and fullscreen fills the screen.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { assertShows, openPage, phone, stepLimit, touchScreen, waitForState } from './page_lib.mjs';

// Where the canvas, the key row, its buttons and the explanation are, in CSS pixels, and how the
// canvas holds the picture.
function layout(page) {
  return page.evaluate(() => {
    const box = (element) => element.getBoundingClientRect().toJSON();
    const canvas = document.getElementById('screen');
    return {
      canvas: box(canvas), keyRow: box(document.getElementById('keyRow')), about: box(document.getElementById('about')),
      buttons: [...document.querySelectorAll('#keyRow > button')].map(box),
      tools: [...document.querySelectorAll('#tools > button:not([hidden])')].map(box),
      pixels: { width: canvas.width, height: canvas.height, fit: canvas.dataset.fit },
      viewport: { width: innerWidth, height: innerHeight },
      sideways: document.documentElement.scrollWidth - document.documentElement.clientWidth,
    };
  });
}

function assertInside(box, viewport, what) {
  const inside = box.left >= 0 && box.top >= 0 && box.right <= viewport.width + 0.01 &&
    box.bottom <= viewport.height + 0.01;
  assert.ok(inside, `${what} ${JSON.stringify(box)} is not whole inside ${JSON.stringify(viewport)}`);
}

const near = (actual, expected, what) => assert.ok(Math.abs(actual - expected) < 0.5,
  `${what} is ${actual}, not ${expected}`);

// The canvas and the key row whole, nothing sideways, the picture 4:3 in device pixels, and on a
// touch screen every button at least 44 x 44.
function assertFits(shown, touch) {
  assertInside(shown.canvas, shown.viewport, 'the canvas');
  assertInside(shown.keyRow, shown.viewport, 'the key row');
  assert.ok(shown.sideways <= 0, 'the page scrolls sideways');
  assert.ok(Math.abs(shown.pixels.width * 3 - shown.pixels.height * 4) <= 4, 'the picture is not 4:3');
  if (!touch) return;
  for (const button of shown.buttons) {
    assert.ok(button.width >= 44 && button.height >= 44, `a button of ${button.width} x ${button.height}`);
  }
}

// How far the screen canvas's pixels are from the frame scaled by the fit: at a whole factor they must
// be the frame's, pixel for pixel; blended, the frame at the next whole factor, then bilinear down.
// Blending weighs in 256ths and rounds across, then down, which can move a channel by 2.
function displayError(page) {
  return page.evaluate(() => {
    const frame = document.getElementById('frame').getContext('2d').getImageData(0, 0, 640, 480).data;
    const canvas = document.getElementById('screen');
    const width = canvas.width;
    const height = canvas.height;
    const shown = canvas.getContext('2d').getImageData(0, 0, width, height).data;
    const factor = canvas.dataset.fit === 'blended' ? Math.ceil(width / 640) : width / 640;
    const source = (x, y, channel) => {
      const column = Math.min(639, Math.max(0, Math.floor(x / factor)));
      const row = Math.min(479, Math.max(0, Math.floor(y / factor)));
      return frame[(row * 640 + column) * 4 + channel];
    };
    const across = 640 * factor / width;
    const down = 480 * factor / height;
    let largest = 0;
    for (let y = 0; y < height; ++y) {
      const sampleY = (y + 0.5) * down - 0.5;
      const top = Math.floor(sampleY);
      const belowWeight = sampleY - top;
      for (let x = 0; x < width; ++x) {
        const sampleX = (x + 0.5) * across - 0.5;
        const left = Math.floor(sampleX);
        const rightWeight = sampleX - left;
        for (let channel = 0; channel < 3; ++channel) {
          const row = (line) => (1 - rightWeight) * source(left, line, channel) +
            rightWeight * source(left + 1, line, channel);
          const expected = (1 - belowWeight) * row(top) + belowWeight * row(top + 1);
          largest = Math.max(largest, Math.abs(expected - shown[(y * width + x) * 4 + channel]));
        }
      }
    }
    return largest;
  });
}

// One test at a time, each with its viewports side by side: the three tests at once, with their
// fullscreen canvases, took 1.6 GB of memory; one at a time they take 1.1 GB, in 19 s.
describe('where the page puts the picture', { concurrency: 1 }, () => {
  test('any viewport shows the canvas and the key row whole', { concurrency: true }, (t) => Promise.all([
    { name: 'a phone in portrait, at its width', options: phone, width: 390, fit: 'blended' },
    { name: 'a small phone, one device pixel in two per screen pixel', options: touchScreen(320, 568, 2), width: 320,
      fit: 'whole' },
    { name: 'a phone in landscape, the keys beside', options: touchScreen(844, 390, 3), height: 382, keysBeside: true },
    { name: 'a small window, scaled down to its height', options: { viewport: { width: 500, height: 400 } },
      height: 252 },
    { name: 'a 1280 x 720 window, as tall as it allows', options: { viewport: { width: 1280, height: 720 } },
      height: 712, fit: 'blended', keysBeside: true },
    { name: 'a wide window, filled', options: { viewport: { width: 1300, height: 980 } }, width: 1232, height: 924,
      fit: 'blended' },
    { name: 'two device pixels per CSS pixel: three of them per screen pixel',
      options: { viewport: { width: 1000, height: 900 }, deviceScaleFactor: 2 }, width: 960, fit: 'whole' },
    { name: 'a large window, the explanation beside', options: { viewport: { width: 2400, height: 1050 } },
      width: 1280, fit: 'whole', aboutBeside: true },
  ].map((fit) => t.test(fit.name, async (session) => {
    const { page, problems } = await openPage(session, fit.options);
    await waitForState(page, 'waiting');
    const shown = await layout(page);
    assertFits(shown, fit.options.hasTouch);
    if (fit.width) near(shown.canvas.width, fit.width, 'the canvas\'s width');
    if (fit.height) near(shown.canvas.height, fit.height, 'the canvas\'s height');
    if (fit.fit) assert.equal(shown.pixels.fit, fit.fit);
    assert.equal(shown.keyRow.left >= shown.canvas.right, Boolean(fit.keysBeside), 'the keys beside the canvas');
    assert.equal(shown.about.left >= shown.canvas.right, Boolean(fit.aboutBeside), 'the explanation beside');
    assert.ok(await displayError(page) <= 2, 'the canvas is not the frame fitted');
    assert.deepEqual(problems, []);
  }))));

  test('fullscreen fills the screen', { concurrency: true }, (t) => Promise.all([
    { width: 1366, height: 768, picture: { width: 1024, height: 768 }, fit: 'blended' },
    { width: 1920, height: 1080, picture: { width: 1440, height: 1080 }, fit: 'blended' },
    { width: 1280, height: 1024, picture: { width: 1280, height: 960 }, fit: 'whole' },
  ].map((screen) => t.test(`on ${screen.width} x ${screen.height}`, async (session) => {
    // Headless Chromium's fullscreen is its window: the viewport is the screen.
    const size = { width: screen.width, height: screen.height };
    const { page, problems } = await openPage(session, { viewport: size, screen: size });
    await waitForState(page, 'waiting');
    await session.test('the button engages fullscreen', stepLimit, async () => {
      await page.getByRole('button', { name: 'Vollbild', exact: true }).click();
      await page.waitForFunction(() => document.fullscreenElement !== null);
      // The page fits the picture at the resize that follows, a moment later on a busy machine.
      await page.waitForFunction((wanted) => document.getElementById('screen').width === wanted, screen.picture.width);
    });
    await session.test(`the picture is ${screen.picture.width} x ${screen.picture.height}, centred`, async () => {
      const shown = await layout(page);
      assertFits(shown, false);
      assert.deepEqual(shown.pixels, { ...screen.picture, fit: screen.fit });
      near(shown.canvas.width, screen.picture.width, 'the canvas\'s width');
      near(shown.canvas.left, (screen.width - screen.picture.width) / 2, 'the canvas\'s left edge');
      assert.ok(!(await page.isVisible('#about')), 'the explanation is shown');
    });
    await session.test('drawn from the frame by its fit', stepLimit, async () => {
      await page.keyboard.press('B');
      await waitForState(page, 'waiting');
      await assertShows(page, 'B');
      const error = await displayError(page);
      assert.ok(screen.fit === 'whole' ? error === 0 : error <= 2, `off by ${error}`);
    });
    await session.test('and the button leaves it', stepLimit, async () => {
      await page.getByRole('button', { name: 'Vollbild', exact: true }).click();
      await page.waitForFunction(() => document.fullscreenElement === null);
      await page.waitForSelector('#about', { state: 'visible' });
    });
    assert.deepEqual(problems, []);
  }))));

  // Each key button, tapped in turn, with the key it types in the headless notation.
  const buttonKeys = [
    ['Nächster Modus', 'M'], ['Modus 1', '1'], ['Modus 2', '2'], ['Modus 3', '3'], ['Modus 4', '4'],
    ['Modus 5', '5'], ['A-Folge', 'A'], ['S-Folge', 'S'], ['D-Folge', 'D'], ['Retour', 'R'], ['Eingang', 'E'],
    ['Beispiel', 'B'], ['Text mit den Formeln', 'T'], ['Steckbrief', 'I'], ['Zweige', 'Z'], ['Üben', 'U'],
    ['Esc: Abbrechen', '<Esc>'],
    ['Bildschirm löschen', 'C'], ['Tripel eingeben', 'N'], ['Esc: Abbrechen', '<Esc>'], ['Tripel eingeben', 'N'],
    ['Enter: Eingabe', '<Enter>'],
  ];

  test('every button types its key', { concurrency: true }, (t) => Promise.all([
    { name: 'at 390 x 844', options: phone, rows: 3, toolRows: 2 },
    { name: 'at 320 x 568', options: touchScreen(320, 568, 2), rows: 4, toolRows: 2 },
  ].map((device) => t.test(device.name, async (session) => {
    const { page, problems } = await openPage(session, device.options);
    await waitForState(page, 'waiting');
    await session.test(`in ${device.rows} rows of buttons at least 44 x 44`, async () => {
      const shown = await layout(page);
      assertFits(shown, true);
      assert.equal(new Set(shown.buttons.map((button) => button.top)).size, device.rows);
    });
    await session.test(`the page's own buttons below them, in ${device.toolRows} rows, without scrolling`, async () => {
      const shown = await layout(page);
      assert.equal(new Set(shown.tools.map((button) => button.top)).size, device.toolRows);
      for (const button of shown.tools) assertInside(button, shown.viewport, 'a button of the page');
    });
    let script = '';
    for (const [name, key] of buttonKeys) {
      script += key;
      await session.test(`${name} types ${key}`, stepLimit, async () => {
        await page.getByRole('button', { name, exact: true }).tap();
        await waitForState(page, 'waiting');
        await assertShows(page, script);
      });
    }
    assert.deepEqual(problems, []);
  }))));
});
