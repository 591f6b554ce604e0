// The page's side of every call the game makes into the page's JavaScript: an Emscripten JS library, linked with
// --js-library beside page_calls.h, which declares each one's C++ prototype (each function's __sig is its prototype's
// wasm signature). A function that suspends the game until the browser answers returns through Asyncify.handleAsync,
// and is an Asyncify import for that (check_page_calls.mjs lists them for the link).
//
// The hooks the page's own scripts (app/web) put on Module for these functions to call or await:
//   Module.tabLock           a promise, settled once this tab holds the page's lock (tab_lock.js)
//   Module.onSaveOvertaken() another tab stored over this one's coins (tab_lock.js)
//   Module.onSaveStored(line, stored)  each store but an overtaken one, kept or refused (coins_kept.js)
// The elements they write to are found by their ids in app/web/shell.html.
mergeInto(LibraryManager.library, {
  // ---- One tab at a time (save/web/one_copy.cpp) ----

  // The lock itself was asked for as soon as the page's script ran, so that the browser grants it while the game's
  // WebAssembly compiles.
  takeTabLock__sig: 'v',
  takeTabLock: function() {
    return Asyncify.handleAsync(async () => {
      await Module.tabLock;
    });
  },

  // ---- The save in localStorage (save/web/local_storage_store.cpp) ----

  // seen: the line as this tab last read or stored it (null: there was none; not yet set: storage has not answered);
  // reading: the item opened for reading, { line, at } the next character's place.
  $storedSave: {},

  // localStorage throws rather than answers when the browser blocks storage for the page, so every use is guarded; an
  // abort raised meanwhile (ABORT) still ends the program, as it would anywhere else. The item stays in JavaScript and
  // the reader takes it a character at a time: a value of any length (a storage filled with junk) costs the program
  // nothing.
  openStoredItem__deps: ['$storedSave'],
  openStoredItem__sig: 'ii',
  openStoredItem: function(key) {
    try {
      const line = localStorage.getItem(UTF8ToString(key));
      storedSave.seen = line;
      storedSave.reading = { line: line || '', at: 0 };
      return line === null ? 0 : 1;
    } catch (error) {
      if (ABORT) throw error;
      return 0;
    }
  },

  // ASCII as it is, any other character as 255: the reader takes nothing but ASCII, and stops at any other character
  // wherever it meets it, as it stops at any byte of one in the desktop's file.
  nextStoredCharacter__deps: ['$storedSave'],
  nextStoredCharacter__sig: 'i',
  nextStoredCharacter: function() {
    const reading = storedSave.reading;
    if (reading.at >= reading.line.length) return -1;
    const code = reading.line.charCodeAt(reading.at++);
    return code < 128 ? code : 255;
  },

  // Never stores over a line another tab of the page stored since this one last read or stored it: that tab's turns
  // would be lost, and this tab must not play on (Module.onSaveOvertaken). Every other outcome is told to
  // Module.onSaveStored, so that the page can say when the coins are not being kept. A program that has stopped
  // (ABORT: an abort, or an error out of the program, which the build makes an abort) stores nothing, ever: it may have
  // stopped half-way through a step, or before it had read the save.
  writeStoredItem__deps: ['$storedSave'],
  writeStoredItem__sig: 'iiii',
  writeStoredItem: function(key, line, length) {
    if (ABORT) return 0;
    const name = UTF8ToString(key);
    const text = UTF8ToString(line, length);
    let stored = false;
    try {
      if ('seen' in storedSave && localStorage.getItem(name) !== storedSave.seen) {
        Module.onSaveOvertaken();
        return 0;
      }
      localStorage.setItem(name, text);
      storedSave.seen = text;
      stored = true;
    } catch (error) {
      if (ABORT) throw error;
      // blocked or full: the line stored before stays
    }
    Module.onSaveStored(text, stored);
    return stored ? 1 : 0;
  },

  // ---- The window's sleep (ui/web/event_wait.cpp) ----

  // Ends the sleep under way, or does nothing: a sleep that has ended is woken again to no effect.
  $sleeper: { wake: () => {} },

  sleepInBrowser__deps: ['$sleeper'],
  sleepInBrowser__sig: 'vd',
  sleepInBrowser: function(ms) {
    return Asyncify.handleAsync(async () => {
      await new Promise((resolve) => {
        const timer = ms >= 0 ? setTimeout(wake, ms) : 0;
        function wake() {
          clearTimeout(timer);
          resolve();
        }
        sleeper.wake = wake;
      });
    });
  },

  wakeSleeper__deps: ['$sleeper'],
  wakeSleeper__sig: 'v',
  wakeSleeper: function() {
    sleeper.wake();
  },

  // ---- The page's endings (ui/web/endings.cpp) ----

  // Never into a program that has stopped (ABORT): it may have stopped half-way through a step, or before it had read
  // the save, and what it would store is nobody's coins.
  listenForHiding__deps: ['plimzo_page_hidden'],
  listenForHiding__sig: 'v',
  listenForHiding: function() {
    const hidden = () => {
      if (!ABORT) _plimzo_page_hidden();
    };
    addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') hidden();
    });
    addEventListener('pagehide', hidden);
  },

  // ---- The player's language (app/web/languages_of_the_browser.cpp) ----

  // As the page's own script read them to choose its words (shell.html): one list, so both choose alike.
  browserLanguages__deps: ['$stringToNewUTF8'],
  browserLanguages__sig: 'i',
  browserLanguages: function() {
    const languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
    return stringToNewUTF8(languages.join('\n'));
  },

  // ---- The live region (ui/speech/web/live_region_voice.cpp) ----

  setLiveRegionLanguage__sig: 'vi',
  setLiveRegionLanguage: function(language) {
    document.getElementById('said').lang = UTF8ToString(language);
  },

  // Screen readers announce what is added to a live region, not what its text has become: NVDA, JAWS and VoiceOver
  // say nothing when a text is replaced by the same text, so a sentence said twice ("Reel 1 held, Cat." after letting
  // go and holding again) would be heard once. A new node is an addition each time, and the log role reads additions
  // alone, one after another, where a status would read the whole region again. The last few sentences stay, for a
  // player who reads back what was said; older ones go, and a removal is not announced.
  addToLiveRegion__sig: 'vi',
  addToLiveRegion: function(sentence) {
    const region = document.getElementById('said');
    const line = document.createElement('p');
    line.textContent = UTF8ToString(sentence);
    region.append(line);
    while (region.childElementCount > 10) region.firstElementChild.remove();
  },

  // ---- The page's buttons and counters (app/web/page_controls.cpp) ----

  // In hundredths of the canvas, so the buttons keep to their controls at whatever scale the page shows the game.
  placeButton__sig: 'vidddd',
  placeButton: function(index, left, top, width, height) {
    const style = document.querySelectorAll('#controls button')[index].style;
    style.left = left + '%';
    style.top = top + '%';
    style.width = width + '%';
    style.height = height + '%';
  },

  // aria-disabled rather than disabled: a disabled button loses the keyboard's focus, and the player who pressed start
  // would be thrown out of the controls just as the reels need stopping. A press on it is still handed to the window,
  // which ignores it as it ignores a click on that control. Only what changed is written: a screen reader may say the
  // focused button again when its name is written anew.
  showButton__sig: 'viii',
  showButton: function(index, name, enabled) {
    const button = document.querySelectorAll('#controls button')[index];
    const text = UTF8ToString(name);
    if (button.textContent !== text) button.textContent = text;
    if (button.getAttribute('aria-disabled') !== String(!enabled)) button.setAttribute('aria-disabled', String(!enabled));
  },

  // A page still loading or waiting for another tab, or a game over, has nothing to press (Play again is the page's
  // own).
  offerButtons__sig: 'vi',
  offerButtons: function(offered) {
    document.getElementById('controls').hidden = !offered;
  },

  showCounters__sig: 'vi',
  showCounters: function(counters) {
    document.getElementById('counters').textContent = UTF8ToString(counters);
  },

  // ---- Play again (app/web/page.cpp) ----

  // The control takes the keyboard's focus, and Enter or Space use it as any focused button (SDL takes the keys of the
  // canvas alone). Once used, the focus goes back to the game, for its keys.
  playAgainClicked__sig: 'v',
  playAgainClicked: function() {
    return Asyncify.handleAsync(async () => {
      const again = document.getElementById('again');
      again.hidden = false;
      again.focus();
      await new Promise((resolve) => again.addEventListener('click', resolve, { once: true }));
      again.hidden = true;
      document.getElementById('canvas').focus({ preventScroll: true });
    });
  },
});
