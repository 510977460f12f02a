// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas's name: the program's sentence for the page it shows, in the page's language. #picture
// holds it, names the canvas and the text view, and is a polite live region, so that a new page is
// heard once, as its sentence.
var quolvanePicture = (function () {
  const words = document.getElementById('picture');
  let sentence = null;
  let fresh = false;

  function say() {
    if (sentence) words.textContent = sentence[document.documentElement.lang] || sentence.de;
  }
  new MutationObserver(say).observe(document.documentElement, { attributes: true, attributeFilter: ['lang'] });

  return {
    // `both` in German (de) and English (en).
    describe: function (both) {
      sentence = both;
      fresh = true;
      say();
    },
    // Whether a page was described since the last call.
    takeFresh: function () {
      const was = fresh;
      fresh = false;
      return was;
    },
  };
})();
