// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page as an app: it fits any viewport, takes taps, buttons, a soft keyboard and paste, shows its
// text rows, keeps pictures in its address and runs offline.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, readFileSync } from 'node:fs';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { join } from 'node:path';
import { startServer } from '../../web/serve.mjs';
import {
  assertSameFrame, assertShows, canvasPixels, cellCentre, headlessFrame, headlessRows, openPage, phone, profileBrowser,
  newContext, patience, scratchFolder, shared, stateOf, statesFor, stepLimit, waitForState, webDir,
} from './page_lib.mjs';

// The tests run four at a time, each in a browser context of its own: all at once, their pages took
// 2.8 GB of memory, as much as three other suites of the page together; four at a time take 1.6 GB and
// 4 s more.
describe('the page as an app', { concurrency: 4 }, () => {
  async function tap(page, row, column) {
    const { x, y } = await cellCentre(page, row, column);
    await page.touchscreen.tap(x, y);
  }

  const menuWords = [
    { word: 'Modus', key: 'M' }, { word: 'Eingang', key: 'E' }, { word: 'A-Folge', key: 'A' },
    { word: 'S-Folge', key: 'S' }, { word: 'D-Folge', key: 'D' }, { word: 'Retour', key: 'R' },
    { word: 'Beisp.', key: 'B' }, { word: 'Text', key: 'T' }, { word: 'Quitt', key: 'Q' },
  ];

  // The title pauses for 4 s, which a loaded machine may spend before the page's load returns to the
  // test: so the page taps the cell (`row`, `column`) itself, as soon as its canvas shows the title.
  function tapDuringTitle(row, column) {
    return (page) => page.addInitScript(([tappedRow, tappedColumn]) => {
      document.addEventListener('DOMContentLoaded', () => {
        const canvas = document.getElementById('screen');
        const tapOnce = () => {
          if (canvas.dataset.state !== 'pausing' || window.tappedDuringTitle) return;
          window.tappedDuringTitle = true;
          const box = canvas.getBoundingClientRect();
          canvas.dispatchEvent(new MouseEvent('click', {
            bubbles: true,
            clientX: box.left + (tappedColumn - 0.5) * box.width / 80,
            clientY: box.top + (tappedRow - 0.5) * box.height / 30,
          }));
        };
        new MutationObserver(tapOnce).observe(canvas, { attributeFilter: ['data-state'] });
        tapOnce();
      });
    }, [row, column]);
  }

  test('a tap on a menu word types its key', async (t) => {
    const { page, problems } = await openPage(t, phone, '/', tapDuringTitle(1, 20));
    await t.test('not during the title', stepLimit, async () => {
      await waitForState(page, 'waiting');
      assert.ok(await page.evaluate(() => window.tappedDuringTitle), 'the page never showed the title');
      await assertShows(page, '');
    });
    await t.test('nor below the bar or right of it', stepLimit, async () => {
      await tap(page, 2, 20);
      await tap(page, 1, 76);
      await page.waitForTimeout(100);
      assert.equal(await stateOf(page), 'waiting');
      await assertShows(page, '');
    });
    let script = '';
    for (const [index, { word, key }] of menuWords.entries()) {
      script += key;
      await t.test(`${word} types ${key}`, stepLimit, async () => {
        // Each word's cells: its hot letter's and the seven after it; the taps go to the first and the last.
        await tap(page, 1, index * 8 + (index % 2 === 0 ? 1 : 8));
        await waitForState(page, key === 'Q' ? 'ended' : 'waiting');
        await assertShows(page, script);
      });
    }
    await t.test('after Q, a line says that reloading starts again, and a button does', async () => {
      assert.ok(await page.isVisible('text=Neu laden startet es wieder'));
      assert.ok(!(await page.isVisible('#keyRow button[data-key]')));
    });
    await t.test('"Neu starten" shows the title on the same page', stepLimit, async () => {
      await tapButton(page, 'Neu starten');
      await waitForState(page, 'pausing');
      assertSameFrame(await canvasPixels(page), headlessFrame('', '000001.png'), 'the title');
      assert.ok(await page.isVisible('#keyRow button[data-key]'));
    });
    await t.test('and the program works again', stepLimit, async () => {
      await waitForState(page, 'waiting');
      await assertShows(page, '');
      await tapButton(page, 'A-Folge');
      await waitForState(page, 'waiting');
      await assertShows(page, 'A');
    });
    assert.deepEqual(problems, []);
  });

  async function tapButton(page, label) {
    await page.getByRole('button', { name: label, exact: true }).tap();
  }

  // What a soft keyboard sends: keydown "Unidentified" (229), then the text as input.
  async function softType(page, text) {
    const devTools = await page.context().newCDPSession(page);
    await devTools.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'Unidentified', windowsVirtualKeyCode: 229 });
    await devTools.send('Input.insertText', { text });
    await devTools.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Unidentified', windowsVirtualKeyCode: 229 });
    await devTools.detach();
  }

  // An input method's composition, typed once it ends.
  async function softCompose(page, text) {
    const devTools = await page.context().newCDPSession(page);
    await devTools.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
    await devTools.send('Input.insertText', { text });
    await devTools.detach();
  }

  async function softKey(page, key, code) {
    const devTools = await page.context().newCDPSession(page);
    for (const type of ['keyDown', 'keyUp']) {
      await devTools.send('Input.dispatchKeyEvent', { type, key, code: key, windowsVirtualKeyCode: code });
    }
    await devTools.detach();
  }

  test('the key row and the soft keyboard', { concurrency: true }, (t) => Promise.all([
    t.test('do an m,n entry by touch', async (session) => {
      const { page, problems } = await openPage(session, phone);
      await waitForState(page, 'waiting');
      const steps = [
        { what: 'a mode button', act: () => tapButton(page, 'Modus 3'), script: '3' },
        { what: 'the N button and Esc, which soft keyboards lack', act: async () => {
          await tapButton(page, 'Tripel eingeben');
          await tapButton(page, 'Esc: Abbrechen');
        }, script: 'N<Esc>' },
        { what: 'the keyboard button focuses the field', act: async () => {
          await tapButton(page, 'Tripel eingeben');
          await tapButton(page, 'Bildschirmtastatur');
          assert.equal(await page.evaluate(() => document.activeElement.id), 'softKeys');
        }, script: 'N' },
        { what: 'soft keys type text; composed text is typed once done', act: async () => {
          await softType(page, '1');
          await softCompose(page, '9,');
          await softType(page, '7');
        }, script: '19,7' },
        { what: 'Backspace and Enter', act: async () => {
          await softKey(page, 'Backspace', 8);
          await softType(page, '6');
          await softKey(page, 'Enter', 13);
        }, script: '<Backspace>6<Enter>' },
        { what: 'and Enter at the question draws the triple', act: () => softKey(page, 'Enter', 13),
          script: '<Enter>' },
        { what: 'the field stays empty', act: async () => assert.equal(await page.inputValue('#softKeys'), ''),
          script: '' },
        { what: 'C clears and starts again', act: () => tapButton(page, 'Bildschirm löschen'), script: 'C' },
      ];
      let script = '';
      for (const step of steps) {
        script += step.script;
        await session.test(step.what, stepLimit, async () => {
          await step.act();
          await waitForState(page, 'waiting');
          await assertShows(page, script);
        });
      }
      assert.deepEqual(problems, []);
    }),
    t.test('on a desktop the buttons leave the focus to the keyboard', async (session) => {
      const { page, problems } = await openPage(session);
      await waitForState(page, 'waiting');
      await page.getByRole('button', { name: 'Modus 4', exact: true }).click();
      assert.ok(await page.evaluate(() => document.activeElement.id === 'screen'), 'the button took the focus');
      await page.keyboard.press('s');
      await waitForState(page, 'waiting');
      await assertShows(page, '4s');
      assert.deepEqual(problems, []);
    }),
    t.test('paste types the text; characters outside code page 437 are dropped', async (session) => {
      const { page, problems } = await openPage(session);
      await waitForState(page, 'waiting');
      await page.evaluate(() => {
        const data = new DataTransfer();
        data.setData('text/plain', 'N1€9,6\r\n');
        document.activeElement.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
      });
      await waitForState(page, 'waiting');
      await assertShows(page, 'N19,6<Enter>');
      assert.deepEqual(problems, []);
    }),
  ]));

  // The rows the page holds as text, and the rows whose elements changed since the last call.
  function textRows(page) {
    return page.evaluate(() => {
      const region = document.getElementById('rows');
      if (!window.rowWatch) {
        window.changedRows = new Set();
        window.rowWatch = new MutationObserver((records) => {
          for (const record of records) {
            const node = record.target.nodeType === Node.ELEMENT_NODE ? record.target : record.target.parentNode;
            const row = node === region ? record.addedNodes[0] : node;
            window.changedRows.add([...region.children].indexOf(row));
          }
        });
        window.rowWatch.observe(region,
          { subtree: true, childList: true, characterData: true, attributeFilter: ['hidden'] });
      }
      const changed = [...window.changedRows].sort((a, b) => a - b);
      window.changedRows.clear();
      return {
        live: region.getAttribute('aria-live'),
        rows: [...region.children].filter((row) => !row.hidden).map((row) => row.textContent),
        changed,
      };
    });
  }

  const nonEmpty = (rows) => rows.filter((row) => row !== '');

  // What the copy command puts on the clipboard, or null when it leaves the copy to the browser.
  async function copied(page, command) {
    await page.evaluate(() => {
      document.addEventListener('copy', (event) => {
        window.copiedText = event.defaultPrevented ? event.clipboardData.getData('text/plain') : null;
      }, { once: true });
    });
    await command();
    return page.evaluate(() => window.copiedText);
  }

  test('the text rows, for screen readers and the clipboard', async (t) => {
    const { page, problems } = await openPage(t);
    await waitForState(page, 'waiting');
    await textRows(page);
    await t.test('are the headless host\'s rows, and only the rows that change are touched', stepLimit, async () => {
      let script = '';
      let rows = headlessRows('');
      for (const key of ['B', '4', 'S', 'T']) {
        script += key;
        await page.keyboard.press(key);
        await waitForState(page, 'waiting');
        const shown = await textRows(page);
        const expected = headlessRows(script);
        assert.equal(shown.live, 'off', `after ${script}: a new page is heard as its sentence, not row by row`);
        assert.deepEqual(shown.rows, nonEmpty(expected), `after ${script}`);
        const differing = expected.flatMap((row, index) => (row === rows[index] ? [] : [index]));
        assert.deepEqual(shown.changed, differing, `after ${script}: the rows touched`);
        rows = expected;
      }
    });
    await t.test('copy with nothing selected takes the rows', stepLimit, async () => {
      const rows = nonEmpty(headlessRows('B4ST')).join('\n');
      assert.equal(await copied(page, () => page.keyboard.press('Control+C')), rows);
    });
    await t.test('copy of a selection leaves it to the browser', stepLimit, async () => {
      await page.evaluate(() => getSelection().selectAllChildren(document.querySelector('#about h1')));
      assert.equal(await copied(page, () => page.evaluate(() => document.execCommand('copy'))), null);
    });
    assert.deepEqual(problems, []);
  });

  const fragment = (page) => page.evaluate(() => location.hash);

  // The console's lines other than errors, which `problems` collects.
  function consoleLines(page) {
    const lines = [];
    page.on('console', (message) => message.type() !== 'error' && lines.push(message.text()));
    return lines;
  }

  test('the address holds the picture', { concurrency: true }, (t) => Promise.all([
    t.test('#keys=B4 opens on its picture, without the title, then names its way', async (session) => {
      const context = await newContext(session);
      // From the first paint on, what the canvas shows: each state once, with its time.
      await context.addInitScript(() => {
        window.canvasStates = [];
        const watch = () => {
          const state = document.getElementById('screen')?.dataset.state;
          if (state && state !== window.canvasStates.at(-1)?.state) window.canvasStates.push({ state, at: performance.now() });
          requestAnimationFrame(watch);
        };
        requestAnimationFrame(watch);
      });
      const page = await context.newPage();
      await page.goto(`${shared.origin}/index.html#keys=B4`);
      await waitForState(page, 'waiting');
      await assertShows(page, 'B4');
      assert.equal(await fragment(page), '#keys=4SADAD');
      const { states, firstPaint } = await page.evaluate(() => ({
        states: window.canvasStates,
        firstPaint: performance.getEntriesByName('first-paint')[0]?.startTime ?? 0,
      }));
      assert.ok(!states.some(({ state }) => state === 'pausing'), `the title paused: ${JSON.stringify(states)}`);
      const shown = states.find(({ state }) => state === 'waiting').at;
      // The page may paint first with its picture already there.
      const picture = Math.max(0, shown - firstPaint);
      console.log(`#keys=B4: its picture at ${shown.toFixed(0)} ms, the first paint at ${firstPaint.toFixed(0)} ms: ` +
        `${picture.toFixed(0)} ms after it (goal 500 ms)`);
    }),
    t.test('#KEYS=B3 is read as #keys=B3', async (session) => {
      const { page, problems } = await openPage(session, {}, '/#KEYS=B3');
      await waitForState(page, 'waiting');
      await assertShows(page, 'B3');
      assert.equal(await fragment(page), '#keys=3SADAD');
      assert.deepEqual(problems, []);
    }),
    t.test('a walk\'s keys are typed one at a time, as the headless host types them', async (session) => {
      const { page, problems } = await openPage(session, {}, `/#keys=${encodeURIComponent('[a]SSS<Esc>')}`);
      await waitForState(page, 'waiting');
      await assertShows(page, '[a]SSS<Esc>');
      assert.deepEqual(problems, []);
    }),
    t.test('after SAD2, and kept by T and the entry', async (session) => {
      const { page, problems } = await openPage(session);
      await waitForState(page, 'waiting');
      // The first picture took the place of the load's entry; each new one adds an entry.
      const entries = await page.evaluate(() => history.length);
      const steps = [
        { keys: ['S', 'A', 'D', '2'], fragment: '#keys=2SAD', added: 4 },
        { keys: ['T'], fragment: '#keys=2SAD', added: 4 },
        { keys: ['N', '1', '9', ','], fragment: '#keys=2SAD', added: 4 },
        { keys: ['6', 'Enter', 'Enter'], fragment: '#keys=2AAAAAD', added: 5 },
      ];
      for (const step of steps) {
        await session.test(`${step.keys.join(' ')} gives ${step.fragment}`, stepLimit, async () => {
          for (const key of step.keys) {
            await page.keyboard.press(key);
            await waitForState(page, 'waiting');
          }
          assert.equal(await fragment(page), step.fragment);
          assert.equal(await page.evaluate(() => history.length), entries + step.added, 'the history entries');
        });
      }
      await session.test('and a reload shows the same picture', stepLimit, async () => {
        await page.reload();
        await waitForState(page, 'waiting');
        await assertShows(page, 'SAD2N19,6<Enter><Enter>');
      });
      assert.deepEqual(problems, []);
    }),
    ...[
      { what: 'an unknown key name', keys: '%3CFoo%3E', line: /unknown key name <Foo>/,
        shown: { de: '#keys=%3CFoo%3E: eine Taste <Foo> gibt es nicht (Zeichen 1)' } },
      { what: 'bad percent-encoding', keys: 'B%E0%A4%A', line: /not percent-encoded/,
        shown: { en: '#keys=B%E0%A4%A: not percent-encoded UTF-8' } },
      { what: 'a NUL, as the headless host refuses it', keys: 'B%00S',
        line: /U\+0000 is outside code page 437 at script character 2/,
        shown: { en: '#keys=B%00S: U+0000 is no key of the program (character 2)' } },
      { what: 'a key name not closed', keys: '1N65%3CEnter', line: /unclosed < at script character 5/,
        shown: {
          de: '#keys=1N65%3CEnter: der Tastenname <Enter ist nicht geschlossen (Zeichen 5)',
          en: '#keys=1N65%3CEnter: the key name <Enter is not closed (character 5)',
        } },
    ].flatMap((bad) => Object.entries(bad.shown).map(([language, shown]) => t.test(
      `#keys with ${bad.what} is ignored, with one line in the console and one above the canvas (${language})`,
      async (session) => {
        const context = await newContext(session, { locale: language === 'de' ? 'de-DE' : 'en-US' });
        const page = await context.newPage();
        const lines = consoleLines(page);
        await page.goto(`${shared.origin}/#keys=${bad.keys}`);
        await waitForState(page, 'waiting');
        await assertShows(page, '');
        assert.equal(lines.length, 1, `console: ${JSON.stringify(lines)}`);
        assert.match(lines[0], bad.line);
        const line = page.locator('#badAddress');
        const whatToDo = { de: '; die Adresse korrigieren oder #keys= aus ihr entfernen',
          en: '; correct the address or remove #keys= from it' }[language];
        assert.equal(await line.innerText(), shown + whatToDo);
        const { lineBox, canvasBox, height } = await page.evaluate(() => ({
          lineBox: document.getElementById('badAddress').getBoundingClientRect().toJSON(),
          canvasBox: document.getElementById('screen').getBoundingClientRect().toJSON(),
          height: innerHeight,
        }));
        assert.ok(lineBox.height > 0 && lineBox.bottom <= canvasBox.top, 'the line stands above the canvas');
        assert.ok(canvasBox.bottom <= height, 'and the canvas still fits below it');
        await session.test('until the next picture', stepLimit, async () => {
          await page.keyboard.press('S');
          await waitForState(page, 'waiting');
          assert.ok(!(await line.isVisible()));
        });
      }))),
  ]));

  // The most keys the page takes at once, which the README names.
  const mostKeys = 100000;
  const leftOutNote = (page) => page.evaluate(() => {
    const note = document.getElementById('leftOut');
    return note.hidden ? null : note.innerText;
  });
  const leftOutText = 'Nur die ersten 100.000 Tasten werden getippt, der Rest bleibt weg.';

  test('the page survives any input', { concurrency: true }, (t) => Promise.all([
    t.test('an address past the cap types up to it and says that the rest is left out', async (session) => {
      // Keys that repeat the last command, which does nothing after a drawing, then B as the last key
      // within the cap and S past it.
      const { page, problems } = await openPage(session, {}, `/#keys=${'x'.repeat(mostKeys - 1)}BS`);
      await session.test('is typed', stepLimit, () => waitForState(page, 'waiting'));
      await session.test('up to the cap', stepLimit, async () => {
        await assertShows(page, 'B');
        assert.equal(await leftOutNote(page), leftOutText);
      });
      assert.deepEqual(problems, []);
    }),
    t.test('a paste past the cap, the same', async (session) => {
      const { page, problems } = await openPage(session);
      await session.test('the page is ready', stepLimit, () => waitForState(page, 'waiting'));
      await session.test('is typed up to the cap', stepLimit, async () => {
        await page.evaluate((keys) => {
          const data = new DataTransfer();
          data.setData('text/plain', `${'x'.repeat(keys - 1)}B${'S'.repeat(1000000 - keys)}`);
          document.activeElement.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
        }, mostKeys);
        await waitForState(page, 'waiting');
        await assertShows(page, 'B');
        assert.equal(await leftOutNote(page), leftOutText);
      });
      await session.test('and the next key takes the note away', stepLimit, async () => {
        await page.keyboard.press('4');
        await waitForState(page, 'waiting');
        await assertShows(page, 'B4');
        assert.equal(await leftOutNote(page), null);
      });
      assert.deepEqual(problems, []);
    }),
    t.test('a key during the walk of a long address ends the address', async (session) => {
      // 150,000 S: each step's drawing walks back all the steps before, so typing them all would take days.
      const { page, problems } = await openPage(session, {}, `/#keys=${'S'.repeat(150000)}`);
      await session.test('the address is being typed', stepLimit, async () => {
        // The canvas says running before the program runs, and a key pressed then finds no program: the
        // note shows once the program types the address. On a loaded machine that was often after the
        // load, and the key was lost.
        await page.waitForFunction(() => !document.getElementById('leftOut').hidden);
        assert.equal(await leftOutNote(page), leftOutText);
      });
      await session.test('a key stops the walk, is used up, and no key of the address follows', stepLimit, async () => {
        await page.keyboard.press('q');
        await waitForState(page, 'waiting');
        assert.deepEqual(await statesFor(page, 1000), ['waiting']);
      });
      await session.test('and the page goes on', stepLimit, async () => {
        await page.keyboard.press('E');
        await waitForState(page, 'waiting');
        await assertShows(page, 'E');
      });
      assert.deepEqual(problems, []);
    }),
  ]));

  test('offline after one visit, and installable', async (t) => {
    const ownServer = await startServer(webDir, 0);
    const origin = `http://127.0.0.1:${ownServer.address().port}`;
    const context = await profileBrowser(t);
    const page = await context.newPage();
    await page.goto(`${origin}/`);
    await waitForState(page, 'waiting');
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: patience });
    await t.test('the browser finds nothing against installing it', async () => {
      const devTools = await context.newCDPSession(page);
      const { installabilityErrors } = await devTools.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
      await devTools.detach();
    });
    await t.test('a reload with the server gone runs the program', async () => {
      ownServer.closeAllConnections();
      await new Promise((done) => ownServer.close(done));
      await page.reload();
      await waitForState(page, 'waiting');
      await assertShows(page, '');
    });
  });

  // What the build does after its files: the service worker named again after them.
  function nameCache(folder) {
    const worker = join(folder, 'service-worker.js');
    const names = readFileSync(worker, 'utf8').match(/const pageFiles = \[(.*)\];/)[1].match(/[^', ]+/g);
    const files = names.filter((name) => name !== './').map((name) => join(folder, name));
    const source = (path) => fileURLToPath(new URL(`../../${path}`, import.meta.url));
    execFileSync('cmake', [`-DTEMPLATE=${source('web/service-worker.js')}`, `-DOUTPUT=${worker}`,
      `-DFILES=${files.join(';')}`, '-P', source('cmake/service_worker.cmake')]);
  }

  test('a new build replaces the cached one', async (t) => {
    const folder = scratchFolder('web');
    cpSync(webDir, folder, { recursive: true });
    const ownServer = await startServer(folder, 0);
    const context = await profileBrowser(t);
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${ownServer.address().port}/`);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: patience });
    const [oldCache] = await page.evaluate(() => caches.keys());
    appendFileSync(join(folder, 'start.js'), '\nwindow.newBuild = true;\n');
    nameCache(folder);
    await page.reload();
    const deadline = Date.now() + patience;
    for (let names = [oldCache]; names.length !== 1 || names[0] === oldCache; await page.waitForTimeout(50)) {
      assert.ok(Date.now() < deadline, `the caches are still ${JSON.stringify(names)}`);
      names = await page.evaluate(() => caches.keys());
    }
    ownServer.closeAllConnections();
    await new Promise((done) => ownServer.close(done));
    await page.reload();
    await waitForState(page, 'waiting');
    assert.equal(await page.evaluate(() => window.newBuild), true, 'offline, the page is the old build');
  });

  test('opened as a file, the page says to serve it, in its language', { concurrency: true }, (t) => Promise.all([
    { locale: 'de-DE', line: /^Diese Seite läuft nur über einen Webserver, nicht als Datei: .*make serve/ },
    { locale: 'en-US', line: /^This page runs only from a web server, not as a file: .*make serve/ },
  ].map((language) => t.test(language.locale, async (session) => {
    const context = await newContext(session, { locale: language.locale });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(pathToFileURL(join(webDir, 'index.html')).href);
    assert.ok(await page.isVisible('#notice'), 'no visible message');
    assert.match(await page.innerText('#notice'), language.line);
    assert.ok(!(await page.isVisible('#screen')), 'a black canvas');
    assert.deepEqual(errors, []);
  }))));

  // The page's own words in each language, and the canvas's name at the first drawing; the program's
  // screen stays German in both.
  const pageWords = {
    de: { heading: 'Tasten', key: 'A-Folge', canvas: 'Modus 1: Rechtecke 2a × 2b von 3, 4, 5', save: 'Bild speichern',
      print: 'Drucken', ended: 'Programm beendet. Neu laden startet es wieder.', restart: 'Neu starten' },
    en: { heading: 'Keys', key: 'A sequence', canvas: 'Mode 1: rectangles 2a × 2b of 3, 4, 5',
      save: 'Save the picture',
      print: 'Print', ended: 'The program has ended. Reloading starts it again.', restart: 'Start again' },
  };

  async function assertSpeaks(page, language) {
    const words = pageWords[language];
    assert.equal(await page.evaluate(() => document.documentElement.lang), language);
    for (const [role, name] of [['heading', words.heading], ['button', words.key], ['img', words.canvas],
      ['button', words.save], ['button', words.print]]) {
      assert.ok(await page.getByRole(role, { name, exact: true }).isVisible(), `no ${role} "${name}"`);
    }
    const other = pageWords[language === 'de' ? 'en' : 'de'];
    assert.equal(await page.getByRole('button', { name: other.key, exact: true }).count(), 0, 'the other language');
  }

  test('the page speaks German to a German browser and English to every other', { concurrency: true },
    (t) => Promise.all([['de-DE', 'de'], ['de-AT', 'de'], ['en-US', 'en'], ['fr-FR', 'en']].map(([locale, language]) =>
      t.test(locale, async (session) => {
        const { page, problems } = await openPage(session, { locale });
        await waitForState(page, 'waiting');
        await assertSpeaks(page, language);
        await session.test('the program\'s screen stays German', async () => {
          await page.keyboard.press('T');
          await waitForState(page, 'waiting');
          await assertShows(page, 'T');
          assert.equal(await page.evaluate(() => document.getElementById('rows').lang), 'de');
        });
        await session.test('and so do the words after Q', stepLimit, async () => {
          await page.keyboard.press('q');
          await waitForState(page, 'ended');
          assert.equal(await page.innerText('#ended p'), pageWords[language].ended);
          assert.ok(await page.getByRole('button', { name: pageWords[language].restart, exact: true }).isVisible());
        });
        assert.deepEqual(problems, []);
      }))));

  test('the switch DE | EN overrides the browser, and the page remembers it', async (t) => {
    const { page, problems } = await openPage(t, { locale: 'en-US' });
    await waitForState(page, 'waiting');
    const steps = [
      { what: 'DE', act: () => page.getByRole('button', { name: 'Deutsch' }).click(), language: 'de' },
      { what: 'a reload keeps it', act: () => page.reload(), language: 'de' },
      { what: 'EN', act: () => page.getByRole('button', { name: 'English' }).click(), language: 'en' },
      { what: 'a reload keeps that', act: () => page.reload(), language: 'en' },
    ];
    for (const step of steps) {
      await t.test(step.what, stepLimit, async () => {
        await step.act();
        await waitForState(page, 'waiting');
        await assertSpeaks(page, step.language);
        assert.equal(await page.getByRole('button', { name: step.language === 'de' ? 'Deutsch' : 'English' })
          .getAttribute('aria-pressed'), 'true');
      });
    }
    assert.deepEqual(problems, []);
  });

  test('the palette switch recolours the canvas as --palette does, and the page remembers it', async (t) => {
    const { page, problems } = await openPage(t);
    await waitForState(page, 'waiting');
    await page.keyboard.press('B');
    await waitForState(page, 'waiting');
    const nextPaint = () => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    const steps = [
      { what: 'Kontrast', act: () => page.getByRole('button', { name: 'Kontrast', exact: true }).click(), palette: 'contrast' },
      { what: 'a reload keeps it', act: () => page.reload(), palette: 'contrast' },
      { what: 'Papier', act: () => page.getByRole('button', { name: 'Papier', exact: true }).click(), palette: 'paper' },
      { what: 'Bildschirm', act: () => page.getByRole('button', { name: 'Bildschirm', exact: true }).click(),
        palette: 'screen' },
      { what: 'a reload keeps that', act: () => page.reload(), palette: 'screen' },
    ];
    const names = { screen: 'Bildschirm', contrast: 'Kontrast', paper: 'Papier' };
    for (const step of steps) {
      await t.test(step.what, stepLimit, async () => {
        await step.act();
        await waitForState(page, 'waiting');
        await nextPaint();
        assertSameFrame(await canvasPixels(page), headlessFrame('B', undefined, ['--palette', step.palette]),
          `B in ${step.palette}`);
        assert.equal(await page.getByRole('button', { name: names[step.palette], exact: true })
          .getAttribute('aria-pressed'), 'true');
      });
    }
    assert.deepEqual(problems, []);
  });

  test('the server', async (t) => {
    const url = (path) => `${shared.origin}${path}`;
    const cases = [
      { what: 'serves the manifest as a manifest', path: '/manifest.webmanifest', status: 200,
        type: 'application/manifest+json' },
      { what: 'serves the page at its folder', path: '/', status: 200, type: 'text/html; charset=utf-8' },
      { what: 'refuses bad percent-encoding', path: '/%E0%A4%A', status: 400 },
      { what: 'does not leave its folder', path: '/..%2F..%2Fetc%2Fpasswd', status: 404 },
      { what: 'takes no other methods than GET and HEAD', path: '/', method: 'POST', status: 405 },
      { what: 'answers HEAD', path: '/index.html', method: 'HEAD', status: 200, type: 'text/html; charset=utf-8' },
    ];
    for (const request of cases) {
      await t.test(request.what, async () => {
        const response = await fetch(url(request.path), { method: request.method ?? 'GET' });
        assert.equal(response.status, request.status);
        if (request.type) assert.equal(response.headers.get('content-type'), request.type);
      });
    }
    await t.test('tells the length of what HEAD asks for', async () => {
      const head = await fetch(url('/quolvane.wasm'), { method: 'HEAD' });
      const body = await (await fetch(url('/quolvane.wasm'))).arrayBuffer();
      assert.equal(Number(head.headers.get('content-length')), body.byteLength);
    });
    await t.test('refuses a folder that is not there at start', async () => {
      await assert.rejects(startServer(join(scratchFolder('web'), 'missing'), 0), /missing is no folder/);
    });
  });
});
