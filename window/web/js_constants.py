#!/usr/bin/env python3
"""Writes the constants that cross from the C++ side to the page's scripts
(control kinds, flags, alignments, background kinds) as an Emscripten JS
library, read from the enumerations that define them in C++.

Usage: js_constants.py OUTPUT.js description.h
"""
import re
import sys

# (C++ enumeration as written, name in JavaScript)
ENUMS = [
    ('enum class ControlKind', 'ControlKind'),
    ('enum ControlFlag : int', 'ControlFlag'),
    ('enum class Kind', 'BackgroundKind'),  # Background::Kind
    ('enum class HAlign', 'HAlign'),
]


def enumerators(source, head):
    match = re.search(re.escape(head) + r'\s*\{([^}]*)\}', source)
    if not match:
        sys.exit(f'js_constants.py: "{head}" not found')
    body = re.sub(r'//[^\n]*', '', match.group(1))
    values = {}
    next_value = 0
    for item in filter(None, (part.strip() for part in body.split(','))):
        found = re.fullmatch(r'([A-Za-z_]\w*)\s*(?:=\s*(-?\d+))?', item)
        if not found:
            sys.exit(f'js_constants.py: cannot read "{item}" in "{head}"')
        if found.group(2) is not None:
            next_value = int(found.group(2))
        values[found.group(1)] = next_value
        next_value += 1
    return values


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    output, header = sys.argv[1:]
    with open(header, encoding='utf-8') as f:
        source = f.read()
    lines = [
        '// Made at build time from window/description.h; do not edit.',
        'mergeInto(LibraryManager.library, {',
        '  $KVC: {',
    ]
    for head, name in ENUMS:
        items = ', '.join(f'{k}: {v}' for k, v in enumerators(source, head).items())
        lines.append(f'    {name}: {{{items}}},')
    lines += ['  },', '});', '']
    with open(output, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines))


if __name__ == '__main__':
    main()
