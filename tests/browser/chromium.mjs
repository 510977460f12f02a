// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Debian's Chromium, found on PATH, started headless through Playwright.
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';
import { chromium } from 'playwright-core';

function chromiumOnPath() {
  for (const directory of (process.env.PATH ?? '').split(delimiter)) {
    const candidate = join(directory, 'chromium');
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  throw new Error('chromium is not on PATH: install Debian\'s chromium (make deps)');
}

// Without the background services Chromium would keep trying to reach the network, which is closed here.
function options() {
  return {
    executablePath: chromiumOnPath(),
    headless: true,
    // The sandbox needs a user other than root; Playwright turns it off only when asked.
    chromiumSandbox: process.getuid?.() !== 0,
    args: ['--headless', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run'],
  };
}

export function launchChromium() {
  return chromium.launch(options());
}

// A browser with a profile on disk in `folder`, as a person's is: only there will it install a page.
export function launchChromiumProfile(folder) {
  return chromium.launchPersistentContext(folder, options());
}
