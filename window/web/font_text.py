#!/usr/bin/env python3
"""Build-time helper for the browser back end.

  font_text.py OUT.txt SOURCE...   every non-ASCII character of the sources
                                   and printable ASCII, one text for the
                                   font subsetter
  font_text.py --besides TEXT.txt --ranges OUT.range OUT.txt SOURCE...
                                   the characters of the sources that TEXT.txt
                                   lacks, and their CSS unicode-range, for a
                                   second subset that a page loads only for them

The sources are the window descriptions and the files that spell the windows'
other texts beside their escapes, so the fonts cover every text a window shows.
"""
import sys


def characters(paths):
    found = set()
    for path in paths:
        with open(path, encoding="utf-8") as f:
            found.update(ch for ch in f.read() if ord(ch) >= 0x80)
    return sorted(found)


def unicode_range(chars):
    """The code points as a CSS unicode-range, runs joined: U+4E00-4E02,U+4E8C."""
    points = sorted(ord(c) for c in chars)
    runs = []
    for p in points:
        if runs and runs[-1][1] == p - 1:
            runs[-1][1] = p
        else:
            runs.append([p, p])
    return ",".join(f"U+{a:X}" if a == b else f"U+{a:X}-{b:X}" for a, b in runs)


def option(args, name):
    if name not in args:
        return None
    at = args.index(name)
    if at + 1 >= len(args):
        sys.exit(__doc__)
    value = args[at + 1]
    del args[at : at + 2]
    return value


def main():
    args = sys.argv[1:]
    besides = option(args, "--besides")
    ranges = option(args, "--ranges")
    if len(args) < 2 or (besides is None) != (ranges is None):
        sys.exit(__doc__)
    out, sources = args[0], args[1:]
    if besides is None:
        ascii_text = "".join(chr(c) for c in range(0x20, 0x7F))
        with open(out, "w", encoding="utf-8") as f:
            f.write(ascii_text + "".join(characters(sources)) + "\n")
        return
    with open(besides, encoding="utf-8") as f:
        known = set(f.read())
    extra = [c for c in characters(sources) if c not in known]
    with open(out, "w", encoding="utf-8") as f:
        f.write("".join(extra) + "\n")
    with open(ranges, "w", encoding="utf-8") as f:
        f.write(unicode_range(extra))


if __name__ == "__main__":
    main()
