#!/usr/bin/env python3
"""Writes the XP look's CSS custom properties, read from the C++ tables that
the desktop back ends paint with: the colours of each scheme (xp_scheme.cpp,
in the order of XpColours in xp_scheme.h) and the opacity of a rounded
frame's soft corner pixels (xp_look/xp_shapes.h).

  body    the page's face colour (the XP face, the same in every scheme)
  .xp-N   scheme N's colours as --xp-NAME, NAME the member with '-' for '_';
          each border also as --xp-NAME-soft, at the soft corners' opacity

Usage: xp_css.py OUTPUT.css xp_scheme.h xp_scheme.cpp xp_shapes.h
"""
import re
import sys

# The borders that rounded frames are drawn in.
ROUNDED = ('border', 'disabled_border', 'drop_border')


def fail(message):
    sys.exit(f'xp_css.py: {message}')


def members(header):
    match = re.search(r'struct XpColours\s*\{(.*?)\n\};', header, re.S)
    if not match:
        fail('struct XpColours not found')
    body = re.sub(r'//[^\n]*', '', match.group(1))
    return re.findall(r'\bRgb\s+(\w+)\s*;', body)


def rgb(text, constants, where):
    text = text.strip()
    if text in constants:
        return constants[text]
    found = re.fullmatch(r'\{\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\}', text)
    if not found:
        fail(f'{where}: cannot read the colour "{text}"')
    values = tuple(int(v) for v in found.groups())
    if any(v > 255 for v in values):
        fail(f'{where}: "{text}" is not a colour')
    return values


def schemes(source, names):
    constants = {}
    for name, value in re.findall(r'constexpr Rgb (k\w+)\s*(\{[^}]*\})\s*;', source):
        constants[name] = rgb(value, {}, name)
    table = re.search(r'kSchemes\{\{(.*?)\n\}\};', source, re.S)
    if not table:
        fail('the table kSchemes not found')
    blocks = re.findall(r'\{\s*(\.\w+\s*=.*?)\n\s*\},', table.group(1), re.S)
    result = []
    for number, block in enumerate(blocks, 1):
        entries = re.findall(r'\.(\w+)\s*=\s*(\{[^}]*\}|k\w+)\s*,', block)
        got = [name for name, _ in entries]
        if got != names:
            fail(f'scheme {number} lists {got}, XpColours has {names}')
        result.append(
            {name: rgb(value, constants, f'scheme {number}.{name}') for name, value in entries}
        )
    if len(result) != 3:
        fail(f'{len(result)} schemes found, 3 expected')
    return result


def soft_alpha(shapes):
    found = re.search(r'kSoftCornerAlpha\s*=\s*(\d+)\s*;', shapes)
    if not found:
        fail('kSoftCornerAlpha not found')
    return int(found.group(1))


def css_rgb(c):
    return f'rgb({c[0]},{c[1]},{c[2]})'


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    output, header, source, shapes = sys.argv[1:]
    texts = []
    for path in (header, source, shapes):
        with open(path, encoding='utf-8') as f:
            texts.append(f.read())
    names = members(texts[0])
    table = schemes(texts[1], names)
    alpha = soft_alpha(texts[2])
    lines = [
        '/* Made at build time from window/xp_scheme.cpp; do not edit. */',
        f'body{{--face:{css_rgb(table[0]["face"])};}}',
    ]
    for number, colours in enumerate(table, 1):
        props = []
        for name in names:
            c = colours[name]
            prop = '--xp-' + name.replace('_', '-')
            props.append(f'{prop}:{css_rgb(c)};')
            if name in ROUNDED:
                props.append(f'{prop}-soft:rgba({c[0]},{c[1]},{c[2]},{alpha / 255:.4f});')
        lines.append(f'.xp-{number}{{' + ''.join(props) + '}')
    with open(output, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
