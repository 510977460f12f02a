// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's own words are German for a browser that prefers German and English for every other; the
// switch DE | EN overrides that, and the browser keeps the choice. Texts stand in both languages in
// the page (data-language), names of elements in data-de and data-en. The program's screen stays German.
(function () {
  const storedName = 'quolvane-language';
  const languages = ['de', 'en'];

  function stored() {
    try {
      return localStorage.getItem(storedName);
    } catch (error) {
      return null;
    }
  }

  function preferred() {
    const choice = stored();
    if (languages.includes(choice)) return choice;
    const browsers = (navigator.languages && navigator.languages[0]) || navigator.language || '';
    return browsers.toLowerCase().startsWith('de') ? 'de' : 'en';
  }

  function apply(language) {
    document.documentElement.lang = language;
    for (const element of document.querySelectorAll('[data-de]')) {
      const name = element.dataset[language];
      element.setAttribute('aria-label', name);
      if (element.tagName === 'BUTTON') element.title = name;
    }
    for (const choice of document.querySelectorAll('#languages [data-choice]')) {
      choice.setAttribute('aria-pressed', String(choice.dataset.choice === language));
    }
  }

  document.getElementById('languages').addEventListener('click', function (event) {
    const choice = event.target.closest('[data-choice]');
    if (!choice) return;
    try {
      localStorage.setItem(storedName, choice.dataset.choice);
    } catch (error) {
      // A browser that keeps nothing still switches for this visit.
    }
    apply(choice.dataset.choice);
  });
  apply(preferred());
})();
