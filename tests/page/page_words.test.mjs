// The page's words in its other languages, as make_page_words writes them into the shell: the tree's shell takes them
// at its marker and nothing else changes, every catalogue of po/ is there, and a shell whose English has drifted from
// the messages (a notice, the canvas's name, How to play) stops the build, naming what drifted.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const program = process.env.MAKE_PAGE_WORDS;
const SHELL = join(root, 'app/web/shell.html');
const MARKER = "<!-- The page's words in its other languages: make_page_words writes them here -->";
const scratch = mkdtempSync(join(tmpdir(), 'page-words-'));
after(() => rmSync(scratch, { recursive: true, force: true }));

let runs = 0;
// make_page_words on the shell's text: its status, what it said, and the page it wrote.
function made(shell) {
  const input = join(scratch, `shell-${runs}.html`);
  const output = join(scratch, `page-${runs++}.html`);
  writeFileSync(input, shell);
  const { status, stderr } = spawnSync(program, [input, output], { encoding: 'utf8' });
  return { status, stderr, page: status === 0 ? readFileSync(output, 'utf8') : null };
}

// The words the page's script reads, as it reads them.
function pageWords(page) {
  const script = page.match(/<script>\s*(const PAGE_WORDS = [\s\S]*?)<\/script>/)[1];
  return new Function(`${script}; return PAGE_WORDS;`)();
}

const shell = readFileSync(SHELL, 'utf8');

test('the tree\'s shell takes every catalogue\'s words at its marker, and is otherwise the same', () => {
  assert.ok(program, 'MAKE_PAGE_WORDS names the program (ctest sets it)');
  const { status, stderr, page } = made(shell);
  assert.equal(status, 0, stderr);
  const [before, after] = shell.split(MARKER);
  assert.ok(page.startsWith(before) && page.endsWith(after), 'only the marker is replaced');
  const words = pageWords(page);
  const languages = readdirSync(join(root, 'po')).filter((name) => name.endsWith('.po'))
    .map((name) => name.slice(0, -3));
  assert.deepEqual(Object.keys(words).sort(), languages.sort());
  for (const language of languages) {
    const ids = words[language].map(([id, attribute]) => (attribute ? `${id} ${attribute}` : id));
    assert.deepEqual(ids.sort(),
      ['again', 'canvas aria-label', 'cannot-load', 'elsewhere', 'how', 'stopped', 'unsaved'].sort(), language);
  }
  // Japanese: the rules' table and the notices' code as the shell has them, around words of the catalogue's.
  const ja = Object.fromEntries(words.ja.map(([id, attribute, text]) => [id, text]));
  assert.match(ja.how, /^<h1>遊び方<\/h1>/);
  assert.match(ja.how, /<tr><td><\/td><th>赤0つ<\/th>/);
  assert.match(ja['cannot-load'], /<code>index\.js<\/code>.*<code>python3 -m http\.server<\/code>/s);
  assert.doesNotMatch(JSON.stringify(words.ja), /<\/script/i, 'no text ends the script');
});

describe('a shell whose English is not the messages\' is refused', () => {
  const cases = [
    ['a notice reworded', 'Plimzo stopped on an error.', 'Plimzo stopped on a fault.',
      /stopped is not what its messages say/],
    ['the canvas renamed', 'F1 gives the rules"', 'F1 shows the rules"', /canvas aria-label is not what/],
    ['How to play\'s table', '<th>2 red</th>', '<th>2 reds</th>', /how is not what/],
    ['a paragraph of How to play\'s own', 'With a screen reader:', 'With screen readers:', /how is not what/],
    ['an element gone', 'id="elsewhere"', 'id="somewhere"', /no elsewhere/],
    ['the marker gone', MARKER, '', /lacks the line/],
  ];
  for (const [name, from, to, said] of cases)
    test(name, () => {
      const broken = shell.replace(from, to);
      assert.notEqual(broken, shell, `the shell holds no ${from}`);
      const { status, stderr } = made(broken);
      assert.equal(status, 1);
      assert.match(stderr, said);
    });
});
