// The site's style sheet without its comments and the white space CSS
// ignores, for the first visit's weight. Strings are copied as they are; white
// space is dropped only next to { } ; , > and after a colon (a space before a
// colon can be a descendant combinator: `.a :focus`), so every rule means
// what it meant.
// Usage: node minify_css.mjs IN OUT
import {readFileSync, writeFileSync} from 'node:fs';

const [input, output] = process.argv.slice(2);
if (!input || !output) {
  console.error('usage: node minify_css.mjs IN OUT');
  process.exit(2);
}
const css = readFileSync(input, 'utf8');
const pieces = [];
let at = 0;
while (at < css.length) {
  const c = css[at];
  if (c === '"' || c === "'") {
    let end = at + 1;
    while (end < css.length && css[end] !== c) end += css[end] === '\\' ? 2 : 1;
    if (end >= css.length) throw new Error(`${input}: a string is not closed`);
    pieces.push({string: css.slice(at, end + 1)});
    at = end + 1;
  } else if (css.startsWith('/*', at)) {
    const end = css.indexOf('*/', at + 2);
    if (end < 0) throw new Error(`${input}: a comment is not closed`);
    pieces.push({text: ' '});
    at = end + 2;
  } else {
    let end = at;
    while (end < css.length && !'"\''.includes(css[end]) && !css.startsWith('/*', end)) ++end;
    pieces.push({text: css.slice(at, end)});
    at = end;
  }
}
// Text between strings, its white space made single, then trimmed where CSS
// ignores it.
const squeeze = (text) =>
  text
    .replace(/\s+/g, ' ')
    .replace(/ ?([{};,>]) ?/g, '$1')
    .replace(/: /g, ':');
let out = '';
let text = '';
for (const piece of pieces) {
  if (piece.string === undefined) {
    text += piece.text;
    continue;
  }
  out += squeeze(text) + piece.string;
  text = '';
}
out = (out + squeeze(text)).replace(/;}/g, '}').trim();
writeFileSync(output, `${out}\n`);
