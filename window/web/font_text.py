#!/usr/bin/env python3
"""Build-time helper for the browser back end.

  font_text.py OUT.txt SOURCE...   every non-ASCII character of the sources
                                   and printable ASCII, one text for the
                                   font subsetter

The sources are the window description and the headers that spell the
window's other texts beside their escapes, so the fonts cover every text the
window shows.
"""
import sys


def characters(paths):
    found = set()
    for path in paths:
        with open(path, encoding="utf-8") as f:
            found.update(ch for ch in f.read() if ord(ch) >= 0x80)
    return sorted(found)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    ascii_text = "".join(chr(c) for c in range(0x20, 0x7F))
    with open(sys.argv[1], "w", encoding="utf-8") as f:
        f.write(ascii_text + "".join(characters(sys.argv[2:])) + "\n")


if __name__ == "__main__":
    main()
