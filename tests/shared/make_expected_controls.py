#!/usr/bin/env python3
"""Writes the control table the tests check every built window against.

  make_expected_controls.py main_window.json OUT.cpp

Read from the window's own description, so that the tests never keep a copy
of it by hand; the texts stay UTF-8, the tests convert as they compare.
"""
import json
import sys

KINDS = {
    "Button": "button",
    "Label": "label",
    "TransLabel": "trans_label",
    "EditBox": "edit_box",
    "PicBtn": "picture_button",
    "ComboBox": "combo_box",
    "ShapeBox": "shape_box",
    "GroupBox": "group_box",
}


def literal(text):
    """A C++ string literal of the UTF-8 text."""
    out = []
    for ch in text:
        if ch in '"\\':
            out.append("\\" + ch)
        elif ch == "\r":
            out.append("\\r")
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\t":
            out.append("\\t")
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def shown_text(control):
    """The caption or text at start; the picture's name for a picture
    button, the item shown for a combo box; none for a multi-line box, whose
    text has a check of its own (expected_output_text)."""
    if control["kind"] == "PicBtn":
        return literal(control["picture"])
    if control["kind"] == "ComboBox":
        return literal(control["items"][control["selected"]])
    if control.get("multi_line"):
        return "nullptr"
    return literal(control.get("text", ""))


def row(control):
    handler = control.get("events", {}).get("0", "")
    return "    {{{}, ControlKind::{}, {}, {}, {}, {}, {}, {}, {}, {}}},".format(
        literal(control["name"]),
        KINDS[control["kind"]],
        literal(control["parent"]),
        control["left"],
        control["top"],
        control["width"],
        control["height"],
        control["flags"],
        shown_text(control),
        literal(handler),
    )


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_expected_controls.py main_window.json OUT.cpp")
    with open(sys.argv[1], encoding="utf-8") as f:
        controls = json.load(f)["controls"]
    lines = [
        "// Made from window/main_window.json by make_expected_controls.py.",
        '#include "expected_control.h"',
        "",
        "namespace kavelo::test {",
        "namespace {",
        "constexpr ExpectedControl kTable[] = {",
        *(row(c) for c in controls),
        "};",
        "}  // namespace",
        "",
        "constinit const std::span<const ExpectedControl> kExpectedControls{kTable};",
        "",
        "}  // namespace kavelo::test",
        "",
    ]
    with open(sys.argv[2], "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
