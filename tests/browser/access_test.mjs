// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page is without the picture's pixels: axe-core's WCAG 2.2 A and AA rules in each state of
// the page, the canvas named by the headless host's sentence, Tab and the key row's arrow keys, the
// text view, every control big enough on touch, and no motion where the user asks for none.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import AxeBuilder from '@axe-core/playwright';
import { headlessRows, openPage, phone, stepLimit, waitForState } from './page_lib.mjs';

const wcagTags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];
const laptop = { viewport: { width: 1280, height: 720 } };
const english = { locale: 'en-US' };

// The headless host's sentence for what `script` shows, in `language` (de or en).
function described(script, language) {
  const lines = execFileSync(process.env.QUOLVANE_HEADLESS, ['--headless', '--keys', script, '--describe', '-'],
    { encoding: 'utf8' }).split('\n');
  return lines[language === 'de' ? 0 : 1];
}

const canvasName = (page) => page.evaluate(() => document.getElementById('picture').textContent);

function waitForName(page, name) {
  return page.waitForFunction((expected) => document.getElementById('picture').textContent === expected, name,
    stepLimit);
}

async function assertNoViolations(page, what) {
  // Experimental as axe-core ships it, and so off unless named.
  const { violations } = await new AxeBuilder({ page }).withTags(wcagTags)
    .options({ rules: { 'label-content-name-mismatch': { enabled: true } } }).analyze();
  const found = violations.map((rule) => `${rule.id} at ${rule.nodes.map((node) => node.target.join(' ')).join(', ')}`);
  assert.deepEqual(found, [], `${what}: axe finds ${found.join('; ')}`);
}

// The page opened on the picture of `script`, as its address types it; the title when there is none.
async function openOn(t, options, script) {
  const language = options.locale === english.locale ? 'en' : 'de';
  const opened = await openPage(t, options, script ? `/#keys=${encodeURIComponent(script)}` : '/');
  await waitForName(opened.page, described(script, language));
  if (script) await waitForState(opened.page, script.endsWith('Q') ? 'ended' : 'waiting');
  return opened;
}

// Each state where the page differs, in the viewports and languages where it differs: the program's
// pages change only the canvas and the rows, so the whole list runs once, in German on a laptop.
const states = [
  { what: 'the title', script: '' },
  ...[1, 2, 3, 4, 5].map((mode) => ({ what: `mode ${mode}`, script: `S${mode}` })),
  { what: 'the list', script: 'N65<Enter>' },
  { what: 'the facts', script: 'I' },
  { what: 'the branches', script: 'Z' },
  { what: 'the help page', script: 'T' },
  { what: 'an entry waiting', script: 'N' },
  { what: 'after Q', script: 'Q' },
];
const runs = [
  ...states.map((state) => ({ ...state, where: 'German, laptop', options: laptop })),
  ...['', 'S', 'Q'].map((script) => ({ what: script || 'the title', script, where: 'English, laptop',
    options: { ...laptop, ...english } })),
  ...['', 'S', 'Q'].map((script) => ({ what: script || 'the title', script, where: 'German, phone', options: phone })),
];

// The page's palettes, each chosen with its switch.
const palettes = ['screen', 'contrast', 'paper'].map((name) => ({
  name, choose: (page) => page.locator(`#palettes [data-palette="${name}"]`).click(),
}));

describe('the page has no fault that axe-core finds', () => {
  for (const run of runs) {
    test(`${run.what}, ${run.where}`, stepLimit, async (t) => {
      const { page, problems } = await openOn(t, run.options, run.script);
      await assertNoViolations(page, run.what);
      assert.deepEqual(problems, []);
    });
  }
  for (const palette of palettes) {
    test(`a drawing in the ${palette.name} palette`, stepLimit, async (t) => {
      const { page, problems } = await openOn(t, laptop, 'S');
      await palette.choose(page);
      await assertNoViolations(page, `the ${palette.name} palette`);
      assert.deepEqual(problems, []);
    });
  }
  test('the text view, on a phone', stepLimit, async (t) => {
    const { page, problems } = await openOn(t, phone, 'S');
    await page.locator('#textViewButton').tap();
    await assertNoViolations(page, 'the text view');
    assert.deepEqual(problems, []);
  });
});

describe('the canvas says what it shows', () => {
  test('each new picture in the page\'s language, announced once and not row by row', stepLimit, async (t) => {
    const { page, problems } = await openOn(t, laptop, 'S');
    const live = () => page.evaluate(() => document.getElementById('rows').getAttribute('aria-live'));
    assert.equal(await live(), 'off', 'the rows of a new picture are announced');
    await page.keyboard.press('N');
    await waitForName(page, described('SN', 'de'));
    assert.equal(await live(), 'off');
    await page.keyboard.press('6');
    await page.waitForFunction(() => document.getElementById('rows').textContent.includes('6'), null, stepLimit);
    assert.equal(await live(), 'polite', 'what is typed into the entry is not announced');
    await page.keyboard.press('Escape');
    await waitForName(page, described('SN6<Esc>', 'de'));
    await page.getByRole('button', { name: 'EN English' }).click();
    assert.equal(await canvasName(page), described('SN6<Esc>', 'en'));
    const names = await page.evaluate(() => ['screen', 'textView'].map((id) =>
      document.getElementById(id).getAttribute('aria-labelledby')));
    assert.deepEqual(names, ['picture', 'picture']);
    assert.deepEqual(problems, []);
  });
});

// The focused element, and whether it shows a ring of at least 2 CSS pixels.
const focused = (page) => page.evaluate(() => {
  const element = document.activeElement;
  const style = getComputedStyle(element);
  return {
    name: element.id || element.dataset.key || element.dataset.choice || element.tagName,
    ring: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2,
  };
});

describe('the keyboard reaches every control', () => {
  test('Tab goes from the canvas through every control once, each with a focus ring', stepLimit, async (t) => {
    const { page, problems } = await openOn(t, laptop, 'S');
    assert.equal((await focused(page)).name, 'screen', 'the canvas has no focus at load');
    // Every control that shows, the key row as its one stop.
    const controls = await page.evaluate(() => [...document.querySelectorAll('button, a[href], input, [tabindex]')]
      .filter((element) => element.checkVisibility() && element.tabIndex >= 0)
      .map((element) => element.id || element.dataset.key || element.dataset.choice || element.tagName));
    const visited = [];
    for (let stop = 0; stop <= controls.length; ++stop) {
      await page.keyboard.press('Tab');
      const now = await focused(page);
      if (now.name === 'BODY' || now.name === 'screen') break;
      assert.ok(now.ring, `${now.name} shows no focus ring`);
      visited.push(now.name);
    }
    assert.deepEqual(visited, controls.filter((name) => name !== 'screen'));
    assert.equal(visited[0], 'M', 'Tab leads from the canvas to the key row');
    await page.keyboard.press('Shift+Tab');
    assert.equal((await focused(page)).name, visited.at(-1));
    assert.equal(await canvasName(page), described('S', 'de'), 'Tab was taken as a key');
    assert.deepEqual(problems, []);
  });
  test('the key row is a toolbar: the arrow keys, Home and End move in it, Tab leaves it', stepLimit, async (t) => {
    const { page, problems } = await openOn(t, laptop, 'S');
    assert.equal(await page.locator('#keyRow').getAttribute('role'), 'toolbar');
    await page.keyboard.press('Tab');
    const moves = [['ArrowRight', '1'], ['ArrowDown', '2'], ['ArrowLeft', '1'], ['End', 'fullscreenButton'],
      ['ArrowRight', 'M'], ['ArrowUp', 'fullscreenButton'], ['Home', 'M'], ['ArrowRight', '1']];
    for (const [key, name] of moves) {
      await page.keyboard.press(key);
      const now = await focused(page);
      assert.equal(now.name, name, `after ${key}`);
      assert.ok(now.ring, `${name} shows no focus ring`);
    }
    await page.keyboard.press('Tab');
    assert.ok(!(await page.evaluate(() => document.getElementById('keyRow').contains(document.activeElement))));
    await page.keyboard.press('Shift+Tab');
    assert.equal((await focused(page)).name, '1', 'the toolbar forgot its button');
    assert.equal(await canvasName(page), described('S', 'de'), 'an arrow was taken as a key');
    await page.keyboard.press('Enter');
    await waitForName(page, described('S1', 'de'));
    assert.deepEqual(problems, []);
  });
});

describe('on a phone', () => {
  test('every control is at least 44 x 44 CSS pixels', stepLimit, async (t) => {
    const { page, problems } = await openOn(t, phone, 'S');
    const small = await page.evaluate(() => [...document.querySelectorAll('button')]
      .filter((button) => button.checkVisibility())
      .map((button) => ({ name: button.id || button.textContent.trim(), box: button.getBoundingClientRect() }))
      .filter(({ box }) => box.width < 44 || box.height < 44)
      .map(({ name, box }) => `${name} ${box.width} x ${box.height}`));
    assert.deepEqual(small, []);
    assert.deepEqual(problems, []);
  });
  test('the text view shows the rows at 16 CSS pixels or more, and the keys act as usual', stepLimit, async (t) => {
    const { page, problems } = await openOn(t, phone, 'S');
    await page.locator('#textViewButton').tap();
    const view = () => page.evaluate(() => {
      const element = document.getElementById('textView');
      return {
        rows: element.textContent.split('\n').slice(0, -1),
        fontSize: parseFloat(getComputedStyle(element).fontSize),
        canvasShown: document.getElementById('screen').checkVisibility(),
        focused: document.activeElement === element,
        pressed: document.getElementById('textViewButton').getAttribute('aria-pressed'),
      };
    });
    assert.deepEqual(await view(), { rows: headlessRows('S'), fontSize: 16, canvasShown: false, focused: true,
      pressed: 'true' });
    await page.keyboard.press('A');
    await waitForName(page, described('SA', 'de'));
    await waitForState(page, 'waiting');
    assert.deepEqual((await view()).rows, headlessRows('SA'));
    await page.locator('#textViewButton').tap();
    assert.ok((await view()).canvasShown);
    assert.deepEqual(problems, []);
  });
});

test('no transition, animation or smooth scrolling while reduced motion is asked for', stepLimit, async (t) => {
  const { page, problems } = await openOn(t, { ...phone, reducedMotion: 'reduce' }, 'S');
  for (const step of ['drawing', 'text view']) {
    if (step === 'text view') await page.locator('#textViewButton').tap();
    const moving = await page.evaluate(() => [document.documentElement, ...document.querySelectorAll('*')]
      .map((element) => ({ element, style: getComputedStyle(element) }))
      .filter(({ style }) => style.transitionDuration.split(',').some((duration) => parseFloat(duration) > 0) ||
        style.animationName !== 'none' || style.scrollBehavior === 'smooth')
      .map(({ element }) => element.id || element.tagName));
    assert.deepEqual(moving, [], `in the ${step}`);
  }
  assert.deepEqual(problems, []);
});
