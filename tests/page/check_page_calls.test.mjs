// The page's contract, without a browser: the tree's own calls agree, and each way of breaking them (a hook or an id
// renamed on one side, a prototype changed, a wait that Asyncify would not know of, a call into JavaScript beside the
// library) is caught on a copy of the files that hold the contract.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { checkPageCalls } from '../../page/check_page_calls.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const FOLDERS = ['page', 'app/web', 'save/web', 'ui/web', 'ui/speech/web'];
const scratch = mkdtempSync(join(tmpdir(), 'page-calls-'));
after(() => rmSync(scratch, { recursive: true, force: true }));

// A copy of the contract's files with one file's text changed; the change must really be made.
let copies = 0;
function copyWith(path, from, to) {
  const copy = join(scratch, String(copies++));
  for (const folder of FOLDERS) cpSync(join(root, folder), join(copy, folder), { recursive: true });
  const file = join(copy, path);
  const text = readFileSync(file, 'utf8');
  const changed = text.replace(from, to);
  assert.notEqual(changed, text, `${path} holds no ${from}`);
  writeFileSync(file, changed);
  return copy;
}

test('the tree\'s page calls agree, and the three that wait for the browser are Asyncify\'s imports', () => {
  const { errors, awaited } = checkPageCalls(root);
  assert.deepEqual(errors, []);
  assert.deepEqual(awaited.sort(), ['playAgainClicked', 'sleepInBrowser', 'takeTabLock']);
});

describe('a broken contract is found', () => {
  const cases = [
    ['a hook renamed where the page sets it', 'app/web/coins_kept.js', 'Module.onSaveStored =', 'Module.onCoinsStored =',
      /Module\.onSaveStored is set by none/],
    ['a hook renamed where the library takes it', 'page/page_calls.js', 'await Module.tabLock', 'await Module.tabLocked',
      /Module\.tabLocked is set by none/],
    ['a hook the page sets that nothing takes', 'app/web/tab_lock.js', 'Module.onSaveOvertaken = () => {\n',
      'Module.onSaveLost = () => {\n', /Module\.onSaveLost is taken by neither/],
    ['an id renamed in the shell', 'app/web/shell.html', 'id="said"', 'id="spoken"', /looks up id "said"/],
    ['an id renamed in a call', 'page/page_calls.js', "getElementById('counters')", "getElementById('counter')",
      /page_calls\.js: looks up id "counter"/],
    ['an id renamed in a page script', 'app/web/controls.js', "getElementById('controls')", "getElementById('buttons')",
      /controls\.js: looks up id "buttons"/],
    ['an id renamed in the shell\'s style', 'app/web/shell.html', '#controls button:focus', '#buttons button:focus',
      /style: looks up id "buttons"/],
    ['an id renamed in the C++', 'app/web/main.cpp', '"#canvas"', '"#game-canvas"', /main\.cpp: looks up id "game-canvas"/],
    ['an id given twice', 'app/web/shell.html', 'id="unsaved"', 'id="said"', /id "said" given twice/],
    ['a prototype\'s parameter changed', 'page/page_calls.h', 'void sleepInBrowser(double ms);',
      'void sleepInBrowser(int ms);', /sleepInBrowser__sig is 'vd', its prototype's is 'vi'/],
    ['a parameter dropped from a prototype', 'page/page_calls.h', 'void showButton(int index, const char* name, bool enabled);',
      'void showButton(int index, const char* name);', /showButton takes 3 arguments, its prototype 2/],
    ['a call without a prototype', 'page/page_calls.h', 'void wakeSleeper();\n', '', /wakeSleeper has no prototype/],
    ['a signature left out', 'page/page_calls.js', "  offerButtons__sig: 'vi',\n", '',
      /offerButtons__sig is 'undefined', its prototype's is 'vi'/],
    ['a wait outside Asyncify', 'page/page_calls.js',
      'takeTabLock: function() {\n    return Asyncify.handleAsync(async () => {\n      await Module.tabLock;\n    });',
      'takeTabLock: async function() {\n    await Module.tabLock;',
      /takeTabLock awaits, but not through Asyncify\.handleAsync/],
    ['the page\'s state used without its dependency', 'page/page_calls.js', "wakeSleeper__deps: ['$sleeper'],\n", '',
      /wakeSleeper uses sleeper without '\$sleeper'/],
    ['the game\'s function the page calls renamed in the header', 'page/page_calls.h', 'void plimzo_page_hidden();',
      'void plimzo_page_left();', /plimzo_page_left is neither in .* nor called by it/],
    ['the game\'s function called without its dependency', 'page/page_calls.js',
      "listenForHiding__deps: ['plimzo_page_hidden'],\n", '', /listenForHiding calls _plimzo_page_hidden without/],
    ['a call into JavaScript beside the library', 'ui/speech/web/live_region_voice.cpp', '#include "page/page_calls.h"',
      '#include "page/page_calls.h"\nEM_JS(void, beep, (), {});', /live_region_voice\.cpp: EM_JS calls into JavaScript/],
  ];
  for (const [what, path, from, to, expected] of cases) {
    test(what, () => {
      const { errors } = checkPageCalls(copyWith(path, from, to));
      assert.ok(errors.some((error) => expected.test(error)), `no error matching ${expected} in:\n${errors.join('\n')}`);
    });
  }
});
