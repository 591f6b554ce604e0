// Holds the page's contract together, without a browser: page_calls.js against page_calls.h (each function's
// prototype, wasm signature and arity, the game's functions the page calls), the hooks the library takes from Module
// against the page's scripts that set them, every element id the game's code, the scripts and the shell's style look
// up against the ids app/web/shell.html gives, and no call into JavaScript anywhere else in the game's C++. The web
// build runs it before it links, writing the library's Asyncify imports (the functions that return through
// Asyncify.handleAsync) for -sASYNCIFY_IMPORTS; tests/page runs it on the tree and on broken copies of it.
//
// Usage: node page/check_page_calls.mjs SOURCE_ROOT [ASYNCIFY_IMPORTS_FILE]
import { existsSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const LIBRARY = 'page/page_calls.js';
const HEADER = 'page/page_calls.h';
const SHELL = 'app/web/shell.html';
const SCRIPTS = 'app/web';
// The game's sources, where nothing but page_calls.h may reach the page's JavaScript.
const GAME_SOURCES = ['app', 'assets', 'game', 'save', 'text', 'ui'];

// A C++ parameter or return type as WebAssembly passes it, in Emscripten's signature letters.
const WASM_TYPE = { void: 'v', bool: 'i', int: 'i', double: 'd' };
function wasmType(type) {
  const plain = type.replace(/\bconst\b/g, '').trim();
  if (plain.endsWith('*')) return 'i';
  if (!(plain in WASM_TYPE)) throw new Error(`no wasm type for "${type}"`);
  return WASM_TYPE[plain];
}

// name -> { signature, arity } for every prototype inside the header's extern "C".
function prototypes(header) {
  const found = new Map();
  const body = header.replace(/\/\/.*$/gm, '');
  for (const [, returned, name, parameters] of body.matchAll(/([A-Za-z_][\w\s*]*?)\s*\b(\w+)\s*\(([^)]*)\)\s*;/g)) {
    const types = parameters.trim() === '' ? [] : parameters.split(',').map((p) => p.trim().replace(/\s*\b\w+$/, ''));
    found.set(name, { signature: wasmType(returned) + types.map(wasmType).join(''), arity: types.length });
  }
  return found;
}

function loadLibrary(source) {
  const library = {};
  new Function('mergeInto', 'LibraryManager', source)((target, items) => Object.assign(target, items), { library });
  return library;
}

// The files in a folder and below it whose names match, by their paths from root.
function filesUnder(root, folder, pattern) {
  const path = join(root, folder);
  if (!existsSync(path)) return [];
  return readdirSync(path, { withFileTypes: true }).flatMap((entry) => {
    const inside = join(folder, entry.name);
    if (entry.isDirectory()) return filesUnder(root, inside, pattern);
    return entry.isFile() && pattern.test(entry.name) ? [inside] : [];
  });
}

// The ids a piece of JavaScript or C++ looks up: by getElementById, in a selector, or as a C++ "#id" string.
function idsLookedUp(text) {
  const ids = [];
  for (const [, id] of text.matchAll(/getElementById\(\s*['"]([^'"]+)['"]\s*\)/g)) ids.push(id);
  for (const [, selector] of text.matchAll(/querySelector(?:All)?\(\s*['"]([^'"]+)['"]\s*\)/g))
    for (const [, id] of selector.matchAll(/#([\w-]+)/g)) ids.push(id);
  return ids;
}

export function checkPageCalls(root) {
  const errors = [];
  const read = (path) => readFileSync(join(root, path), 'utf8');
  const library = loadLibrary(read(LIBRARY));
  const declared = prototypes(read(HEADER));
  const isConfig = (key) => /__(deps|sig|postset|proxy|asm|inline|import)$/.test(key);
  const functions = Object.keys(library).filter((key) => !key.startsWith('$') && !isConfig(key));
  const state = Object.keys(library).filter((key) => key.startsWith('$') && !isConfig(key)).map((key) => key.slice(1));
  const source = (name) => library[name].toString();
  const deps = (name) => library[`${name}__deps`] || [];

  // Each of the page's functions, as the header declares it.
  for (const name of functions) {
    const prototype = declared.get(name);
    if (!prototype) {
      errors.push(`${LIBRARY}: ${name} has no prototype in ${HEADER}`);
      continue;
    }
    if (library[`${name}__sig`] !== prototype.signature)
      errors.push(`${LIBRARY}: ${name}__sig is '${library[`${name}__sig`]}', its prototype's is '${prototype.signature}'`);
    if (library[name].length !== prototype.arity)
      errors.push(`${LIBRARY}: ${name} takes ${library[name].length} arguments, its prototype ${prototype.arity}`);
    for (const item of state)
      if (new RegExp(`\\b${item}\\.`).test(source(name)) && !deps(name).includes(`$${item}`))
        errors.push(`${LIBRARY}: ${name} uses ${item} without '$${item}' in ${name}__deps`);
    if (/\bawait\b/.test(source(name)) && !source(name).includes('Asyncify.handleAsync'))
      errors.push(`${LIBRARY}: ${name} awaits, but not through Asyncify.handleAsync`);
  }
  // Each of the game's functions the page calls: named in the caller's deps, so that the link fails without it.
  for (const name of declared.keys()) {
    if (functions.includes(name)) continue;
    const callers = functions.filter((caller) => new RegExp(`\\b_${name}\\(`).test(source(caller)));
    if (callers.length === 0) errors.push(`${HEADER}: ${name} is neither in ${LIBRARY} nor called by it`);
    for (const caller of callers)
      if (!deps(caller).includes(name)) errors.push(`${LIBRARY}: ${caller} calls _${name} without '${name}' in its deps`);
  }

  // The hooks: each one the library takes from Module is set by the page's scripts, and each one they set is taken.
  const scripts = filesUnder(root, SCRIPTS, /\.js$/).map((path) => ({ path, text: read(path) }));
  const shell = read(SHELL);
  const hooksTaken = new Set(functions.flatMap((name) => [...source(name).matchAll(/\bModule\.(\w+)/g)].map((m) => m[1])));
  const hooksSet = new Map();
  for (const { path, text } of scripts)
    for (const [, hook] of text.matchAll(/\bModule\.(\w+)\s*=(?!=)/g)) hooksSet.set(hook, path);
  for (const hook of hooksTaken)
    if (!hooksSet.has(hook)) errors.push(`${LIBRARY}: Module.${hook} is set by none of ${SCRIPTS}'s scripts`);
  const shellScript = [...shell.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((m) => m[1]).join('\n');
  for (const [hook, path] of hooksSet)
    if (!hooksTaken.has(hook) && !new RegExp(`\\bModule\\.${hook}\\b`).test(shellScript))
      errors.push(`${path}: Module.${hook} is taken by neither ${LIBRARY} nor ${SHELL}`);

  // The element ids: each given once in the shell, and every one looked up given there.
  const given = [...shell.matchAll(/\sid="([^"]+)"/g)].map((m) => m[1]);
  for (const id of new Set(given.filter((id, i) => given.indexOf(id) !== i))) errors.push(`${SHELL}: id "${id}" given twice`);
  const style = [...shell.matchAll(/<style>([\s\S]*?)<\/style>/g)].map((m) => m[1]).join('\n').replace(/\/\*[\s\S]*?\*\//g, '');
  const lookups = [
    { path: LIBRARY, ids: functions.flatMap((name) => idsLookedUp(source(name))) },
    ...scripts.map(({ path, text }) => ({ path, ids: idsLookedUp(text) })),
    { path: `${SHELL}'s script`, ids: idsLookedUp(shellScript) },
    { path: `${SHELL}'s style`, ids: [...style.matchAll(/([^{}]+)\{/g)].flatMap((m) => [...m[1].matchAll(/#([A-Za-z][\w-]*)/g)].map((id) => id[1])) },
  ];
  const cpp = GAME_SOURCES.flatMap((folder) => filesUnder(root, folder, /\.(cpp|h)$/));
  for (const path of cpp) lookups.push({ path, ids: [...read(path).matchAll(/"#([A-Za-z][\w-]*)"/g)].map((m) => m[1]) });
  for (const { path, ids } of lookups)
    for (const id of new Set(ids)) if (!given.includes(id)) errors.push(`${path}: looks up id "${id}", which ${SHELL} does not give`);

  // No other way into the page's JavaScript.
  for (const path of cpp)
    for (const [, macro] of read(path).matchAll(/\b(EM_JS|EM_ASYNC_JS|EM_ASM\w*|emscripten_run_script\w*)\s*\(/g))
      errors.push(`${path}: ${macro} calls into JavaScript outside ${LIBRARY}`);

  const awaited = functions.filter((name) => source(name).includes('Asyncify.handleAsync'));
  return { errors, awaited };
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [root, importsFile] = process.argv.slice(2);
  if (!root) {
    console.error('usage: check_page_calls.mjs SOURCE_ROOT [ASYNCIFY_IMPORTS_FILE]');
    process.exit(2);
  }
  const { errors, awaited } = checkPageCalls(root);
  for (const error of errors) console.error(error);
  if (errors.length > 0) process.exit(1);
  if (importsFile) writeFileSync(importsFile, awaited.join('\n') + '\n');
}
