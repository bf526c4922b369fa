#!/usr/bin/env python3
"""Writes the XP look's data (xp_look.json) for the programs and the page:

  OUTPUT.h    the C++ constants in namespace kavelo::xp::data, for the
              definitions in xp_parts.cpp
  OUTPUT.css  the same as CSS custom properties on the page's body

  parts   each part size as Parts' member of that name (xp_parts.h) and as
          --xp-NAME in pixels, NAME with '-' for '_'

Usage: xp_look_data.py OUTPUT.h OUTPUT.css xp_look.json
"""
import json
import sys

LARGEST_PART = 100


def fail(message):
    sys.exit(f'xp_look_data.py: {message}')


def css_name(name):
    return '--xp-' + name.replace('_', '-')


def read_parts(data):
    parts = data.get('parts')
    if not isinstance(parts, dict) or not parts:
        fail('"parts" must be an object of part sizes')
    for name, size in parts.items():
        if not name.isidentifier() or type(size) is not int or not 0 <= size <= LARGEST_PART:
            fail(f'part "{name}" must be a name with a size of 0 .. {LARGEST_PART} pixels')
    return parts


def cpp_header(parts):
    members = ', '.join(f'.{name} = {size}' for name, size in parts.items())
    return '\n'.join(
        [
            '// Made at build time from window/xp_look/xp_look.json; do not edit.',
            '#pragma once',
            '',
            '#include "xp_look/xp_parts.h"',
            '',
            'namespace kavelo::xp::data {',
            '',
            f'inline constexpr Parts kParts{{{members}}};',
            '// Every member named in the data, in its order: a missing or extra one fails here.',
            f'static_assert(sizeof(Parts) == {len(parts)} * sizeof(int));',
            '',
            '}  // namespace kavelo::xp::data',
            '',
        ]
    )


def css(parts):
    props = ''.join(f'{css_name(name)}:{size}px;' for name, size in parts.items())
    return '\n'.join(
        [
            '/* Made at build time from window/xp_look/xp_look.json; do not edit. */',
            f'body{{{props}}}',
            '',
        ]
    )


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    header, sheet, source = sys.argv[1:]
    try:
        with open(source, encoding='utf-8') as f:
            data = json.load(f)
    except (OSError, ValueError) as e:
        fail(f'{source}: {e}')
    if not isinstance(data, dict):
        fail(f'{source}: an object expected')
    parts = read_parts(data)
    for path, text in ((header, cpp_header(parts)), (sheet, css(parts))):
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)


if __name__ == '__main__':
    main()
