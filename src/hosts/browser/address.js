// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The address's fragment #keys=SCRIPT, in the key script notation and percent-encoded: read for the
// program at each start, and set at each key wait to a script that rebuilds the page shown. Each new
// page adds a history entry, so that Back and Forward go through the pages; the first after a load,
// and after a Back or Forward, takes its entry's place instead, so that the first Back leaves the
// page. A bad script is named in a line above the canvas until the next page takes the address.
var quolvaneAddress = (function () {
  const prefix = '#keys=';
  const badLine = document.getElementById('badAddress');
  let script = null;
  let replacesEntry = true;
  let shownScript = null;
  function fragment(script) { return prefix + encodeURIComponent(script); }

  // What is wrong, by the program's ScriptFault, then the page's own: the address is not percent-encoded.
  const faults = [
    { de: 'die Tasten sind nicht lesbar', en: 'the keys cannot be read' },
    { de: 'kein gültiges UTF-8', en: 'not valid UTF-8' },
    { de: 'eine [ steht in einer Gruppe', en: 'a [ stands inside a group' },
    { de: 'eine ] ohne [', en: 'a ] without [' },
    { de: 'die Gruppe [ ist nicht geschlossen', en: 'the group [ is not closed' },
    { de: '{} ist keine Taste des Programms', en: '{} is no key of the program' },
    { de: 'der Tastenname <{} ist nicht geschlossen', en: 'the key name <{} is not closed' },
    { de: 'eine Taste <{}> gibt es nicht', en: 'there is no key <{}>' },
    { de: 'nicht als UTF-8 prozentkodiert', en: 'not percent-encoded UTF-8' },
  ];
  const notPercentEncoded = faults.length - 1;
  const where = { de: ' (Zeichen {})', en: ' (character {})' };
  const whatToDo = {
    de: '; die Adresse korrigieren oder #keys= aus ihr entfernen',
    en: '; correct the address or remove #keys= from it',
  };

  function showBad(fault, subject, at) {
    for (const language of ['de', 'en']) {
      const words = faults[fault][language].replace('{}', subject) + (at > 0 ? where[language].replace('{}', at) : '');
      badLine.querySelector(`[data-language="${language}"]`).textContent = location.hash + ': ' + words +
        whatToDo[language];
    }
    badLine.hidden = false;
    quolvaneLayout.refit();
  }

  function hideBad() {
    if (badLine.hidden) return;
    badLine.hidden = true;
    quolvaneLayout.refit();
  }

  return {
    // Reads the script from the address as it is now, `keys` in any case; null when it holds none or a
    // bad one.
    read: function () {
      script = null;
      if (location.hash.slice(0, prefix.length).toLowerCase() !== prefix) return script;
      try {
        script = decodeURIComponent(location.hash.slice(prefix.length));
      } catch (error) {
        console.warn('#keys ignored, the script is not percent-encoded UTF-8; correct it or remove it from the address');
        showBad(notPercentEncoded, '', 0);
      }
      return script;
    },
    // The script read last.
    script: function () { return script; },
    // The program found the script bad: its ScriptFault, the character or name at fault, and where.
    showBad: showBad,
    show: function (shown) {
      shownScript = shown;
      const address = fragment(shown);
      const replaces = replacesEntry;
      replacesEntry = false;
      if (location.hash === address) return;
      if (replaces) {
        history.replaceState(history.state, '', address);
      } else {
        history.pushState(null, '', address);
        hideBad();
      }
    },
    // The script of the page shown last; null before the first.
    shown: function () { return shownScript; },
    // The whole address of the page with `script`.
    link: function (script) { return location.origin + location.pathname + location.search + fragment(script); },
    // Back or Forward went to another entry.
    entered: function () {
      replacesEntry = true;
      hideBad();
    },
  };
})();
