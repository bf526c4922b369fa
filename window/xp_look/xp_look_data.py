#!/usr/bin/env python3
"""Writes the XP look's data (xp_look.json) for the programs and the page:

  OUTPUT.h    the C++ constants in namespace kavelo::xp::data, for the
              definitions in xp_scheme.cpp, xp_shapes.cpp and xp_parts.cpp
  OUTPUT.css  the same as CSS custom properties

The data:

  every_scheme       colours the same in every scheme, by name
  schemes            the three schemes (1 blue, 2 olive green, 3 silver), each
                     colour of XpColours (xp_scheme.h) in its order, as
                     [r, g, b] or the name of an every_scheme colour
  system             the colours of Windows XP's own that the controls take
                     outside the look's painting (XpSystemColours)
  page_frame         the colours of the frame the page draws itself (the
                     desktops' frames are the system's): caption bar
                     (caption_0 .. caption_4 from its top down), close
                     button, message box border and error icon; CSS only
  soft_corner_alpha  the opacity, out of 255, of a rounded frame's soft pixels
  parts              the part sizes in pixels (Parts, xp_look/xp_parts.h)

On the page: body has --face (the XP face), the system colours, the parts and
scheme 1 (what the plain look without a scheme shows), each as --xp-NAME with
'-' for '_', and the page's frame as --xp-frame-NAME; .xp-N has scheme N's
colours; each rounded frame's border also as --xp-NAME-soft at the soft
pixels' opacity.

Usage: xp_look_data.py OUTPUT.h OUTPUT.css xp_look.json
"""
import json
import sys

LARGEST_PART = 100
SCHEMES = ('blue', 'olive green', 'silver')
# The borders that rounded frames are drawn in.
ROUNDED = ('border', 'disabled_border', 'drop_border')


def fail(message):
    sys.exit(f'xp_look_data.py: {message}')


def css_name(name):
    return '--xp-' + name.replace('_', '-')


def colour(value, where, named=None):
    if isinstance(value, str) and named is not None:
        if value not in named:
            fail(f'{where}: no colour "{value}" in every_scheme')
        return named[value]
    if (
        not isinstance(value, list)
        or len(value) != 3
        or any(type(v) is not int or not 0 <= v <= 255 for v in value)
    ):
        fail(f'{where}: a colour is [r, g, b], each 0 .. 255')
    return tuple(value)


def colour_set(data, key):
    found = data.get(key)
    if not isinstance(found, dict) or not found:
        fail(f'"{key}" must be an object of colours')
    return {name: colour(value, f'{key}.{name}') for name, value in found.items()}


def read_schemes(data):
    named = colour_set(data, 'every_scheme')
    schemes = data.get('schemes')
    if not isinstance(schemes, list) or [s.get('name') for s in schemes] != list(SCHEMES):
        fail(f'"schemes" must list {", ".join(SCHEMES)}, in that order')
    result = []
    for scheme in schemes:
        where = scheme['name']
        colours = {n: colour(v, f'{where}.{n}', named) for n, v in scheme.items() if n != 'name'}
        if result and list(colours) != list(result[0]):
            fail(f'{where} names its colours otherwise than {SCHEMES[0]}')
        result.append(colours)
    return result


def read_parts(data):
    parts = data.get('parts')
    if not isinstance(parts, dict) or not parts:
        fail('"parts" must be an object of part sizes')
    for name, size in parts.items():
        if not name.isidentifier() or type(size) is not int or not 0 <= size <= LARGEST_PART:
            fail(f'part "{name}" must be a name with a size of 0 .. {LARGEST_PART} pixels')
    return parts


def read_alpha(data):
    alpha = data.get('soft_corner_alpha')
    if type(alpha) is not int or not 0 <= alpha <= 255:
        fail('"soft_corner_alpha" must be 0 .. 255')
    return alpha


def cpp_rgb(c):
    return f'{{{c[0]}, {c[1]}, {c[2]}}}'


def cpp_colours(colours):
    return '{' + ', '.join(f'.{n} = {cpp_rgb(c)}' for n, c in colours.items()) + '}'


def cpp_header(schemes, system, alpha, parts):
    scheme_lines = [f'    {cpp_colours(s)},' for s in schemes]
    members = ', '.join(f'.{name} = {size}' for name, size in parts.items())
    return '\n'.join(
        [
            '// Made at build time from window/xp_look/xp_look.json; do not edit.',
            '#pragma once',
            '',
            '#include <array>',
            '',
            '#include "xp_look/xp_parts.h"',
            '#include "xp_scheme.h"',
            '',
            'namespace kavelo::xp::data {',
            '',
            '// Every member named in the data, in its order: a missing or extra one fails here.',
            f'inline constexpr std::array<XpColours, {len(schemes)}> kSchemes{{{{',
            *scheme_lines,
            '}};',
            f'static_assert(sizeof(XpColours) == {len(schemes[0])} * sizeof(Rgb));',
            f'inline constexpr XpSystemColours kSystem{cpp_colours(system)};',
            f'static_assert(sizeof(XpSystemColours) == {len(system)} * sizeof(Rgb));',
            f'inline constexpr int kSoftCornerAlpha = {alpha};',
            f'inline constexpr Parts kParts{{{members}}};',
            f'static_assert(sizeof(Parts) == {len(parts)} * sizeof(int));',
            '',
            '}  // namespace kavelo::xp::data',
            '',
        ]
    )


def css_rgb(c):
    return f'rgb({c[0]},{c[1]},{c[2]})'


def css_colours(colours, alpha):
    props = []
    for name, c in colours.items():
        props.append(f'{css_name(name)}:{css_rgb(c)};')
        if name in ROUNDED:
            props.append(f'{css_name(name)}-soft:rgba({c[0]},{c[1]},{c[2]},{alpha / 255:.4f});')
    return ''.join(props)


def css(schemes, system, alpha, parts, frame):
    body = (
        f'--face:{css_rgb(schemes[0]["face"])};'
        + css_colours(system, alpha)
        + ''.join(f'{css_name("frame_" + name)}:{css_rgb(c)};' for name, c in frame.items())
        + ''.join(f'{css_name(name)}:{size}px;' for name, size in parts.items())
        + css_colours(schemes[0], alpha)
    )
    lines = [
        '/* Made at build time from window/xp_look/xp_look.json; do not edit. */',
        f'body{{{body}}}',
    ]
    for number, colours in enumerate(schemes, 1):
        lines.append(f'.xp-{number}{{{css_colours(colours, alpha)}}}')
    return '\n'.join(lines) + '\n'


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
    values = (read_schemes(data), colour_set(data, 'system'), read_alpha(data), read_parts(data))
    frame = colour_set(data, 'page_frame')
    for path, text in ((header, cpp_header(*values)), (sheet, css(*values, frame))):
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)


if __name__ == '__main__':
    main()
