#!/usr/bin/env python3
"""Checks the version record and the icon of a compiled Windows resource file (.res).

Usage: check_version_record.py FILE.res EXPECTED.json

Reads the VS_VERSIONINFO resource from the .res file that windres or rc wrote, compares
its fixed part, its string table and its translation with EXPECTED.json, and checks that
an icon group with all its images is present. Prints one line per check and exits with
status 0 when all hold, 1 when one does not, 2 when the file cannot be read or parsed.
"""

import json
import struct
import sys

RT_ICON = 3
RT_VERSION = 16
RT_GROUP_ICON = 14
FIXED_FILE_INFO_SIGNATURE = 0xFEEF04BD

FILE_OS = {
    "VOS_UNKNOWN": 0x00000000,
    "VOS__WINDOWS32": 0x00000004,
    "VOS_NT": 0x00040000,
    "VOS_NT_WINDOWS32": 0x00040004,
}
FILE_TYPE = {"VFT_UNKNOWN": 0, "VFT_APP": 1, "VFT_DLL": 2}


class ParseError(Exception):
    pass


def align4(n):
    return (n + 3) & ~3


def unpack(fmt, data, offset):
    size = struct.calcsize(fmt)
    if offset < 0 or offset + size > len(data):
        raise ParseError(f"truncated at byte {offset}: need {size} bytes")
    return struct.unpack_from(fmt, data, offset)


def read_utf16z(data, offset, end):
    """Reads a NUL-terminated UTF-16LE string in data[offset:end]; returns it and its end."""
    pos = offset
    while True:
        if pos + 2 > end:
            raise ParseError(f"unterminated string at byte {offset}")
        if data[pos : pos + 2] == b"\0\0":
            break
        pos += 2
    try:
        return data[offset:pos].decode("utf-16-le"), pos + 2
    except UnicodeDecodeError as e:
        raise ParseError(f"bad UTF-16 at byte {offset}: {e}") from None


def read_name_or_ordinal(data, offset, end):
    (first,) = unpack("<H", data, offset)
    if first == 0xFFFF:
        (ordinal,) = unpack("<H", data, offset + 2)
        return ordinal, offset + 4
    return read_utf16z(data, offset, end)


def read_resources(data):
    """Yields (type, name, language, payload) for each entry of a .res file."""
    offset = 0
    while offset < len(data):
        data_size, header_size = unpack("<II", data, offset)
        header_end = offset + header_size
        if header_size < 16 or header_end > len(data):
            raise ParseError(f"bad resource header at byte {offset}")
        rtype, pos = read_name_or_ordinal(data, offset + 8, header_end)
        name, pos = read_name_or_ordinal(data, pos, header_end)
        pos = offset + align4(pos - offset)
        _, _, language, _, _ = unpack("<IHHII", data, pos)
        payload_end = header_end + data_size
        if payload_end > len(data):
            raise ParseError(f"resource at byte {offset} runs past the end of the file")
        yield rtype, name, language, data[header_end:payload_end]
        offset = align4(payload_end)


def read_block(data, offset):
    """Reads one version-info block: returns (key, value bytes, is_text, children, end)."""
    length, value_length, value_type = unpack("<HHH", data, offset)
    end = offset + length
    if length < 6 or end > len(data):
        raise ParseError(f"bad block length {length} at byte {offset}")
    key, pos = read_utf16z(data, offset + 6, end)
    pos = align4(pos)
    is_text = value_type == 1
    # Text values count characters, binary values bytes.
    value_bytes = value_length * 2 if is_text else value_length
    value_end = min(pos + value_bytes, end)
    value = data[pos:value_end]
    children = []
    pos = align4(value_end)
    while pos < end:
        child = read_block(data, pos)
        children.append(child)
        pos = align4(child[4])
    return key, value, is_text, children, end


def text_value(value):
    text = value.decode("utf-16-le", errors="replace")
    return text.split("\0", 1)[0]


def version_string(ms, ls):
    return [ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF]


class Checks:
    def __init__(self):
        self.failed = 0
        self.passed = 0

    def expect(self, what, actual, expected):
        if actual == expected:
            self.passed += 1
            print(f"ok   {what}: {actual!r}")
        else:
            self.failed += 1
            print(f"FAIL {what}: got {actual!r}, expected {expected!r}")


def check_version(payload, expected, checks):
    key, value, _, children, _ = read_block(payload, 0)
    checks.expect("root key", key, "VS_VERSION_INFO")
    if len(value) < 52:
        raise ParseError("VS_FIXEDFILEINFO missing or short")
    fixed = struct.unpack_from("<13I", value, 0)
    (
        signature,
        _,
        file_ms,
        file_ls,
        product_ms,
        product_ls,
        flags_mask,
        flags,
        file_os,
        file_type,
        _,
        _,
        _,
    ) = fixed
    checks.expect("fixed info signature", hex(signature), hex(FIXED_FILE_INFO_SIGNATURE))
    checks.expect("FILEVERSION", version_string(file_ms, file_ls), expected["file_version"])
    checks.expect(
        "PRODUCTVERSION", version_string(product_ms, product_ls), expected["product_version"]
    )
    checks.expect("FILEFLAGS", flags & flags_mask, expected["file_flags"])
    checks.expect("FILEOS", file_os, FILE_OS[expected["file_os"]])
    checks.expect("FILETYPE", file_type, FILE_TYPE[expected["file_type"]])

    table_key = (expected["language"] + expected["code_page"]).upper()
    strings = None
    translations = None
    for child_key, _, _, grandchildren, _ in children:
        if child_key == "StringFileInfo":
            for table, _, _, entries, _ in grandchildren:
                if table.upper() == table_key:
                    strings = {name: text_value(val) for name, val, _, _, _ in entries}
        elif child_key == "VarFileInfo":
            for var, val, _, _, _ in grandchildren:
                if var == "Translation":
                    pairs = [struct.unpack_from("<HH", val, i) for i in range(0, len(val) - 3, 4)]
                    translations = [f"{lang:04X}{cp:04X}" for lang, cp in pairs]

    checks.expect("string table " + table_key, strings is not None, True)
    for name, text in expected["strings"].items():
        checks.expect(name, (strings or {}).get(name), text)
    checks.expect("Translation", translations, [table_key])


def check_icon(resources, checks):
    icons = {name for rtype, name, _, _ in resources if rtype == RT_ICON}
    groups = [payload for rtype, _, _, payload in resources if rtype == RT_GROUP_ICON]
    checks.expect("icon group present", len(groups) > 0, True)
    for payload in groups:
        _, kind, count = unpack("<HHH", payload, 0)
        ids = [unpack("<H", payload, 6 + 14 * i + 12)[0] for i in range(count)]
        checks.expect("icon group images", count > 0 and kind == 1, True)
        checks.expect("icon images present", sorted(set(ids) - icons), [])


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    try:
        with open(argv[1], "rb") as f:
            data = f.read()
        with open(argv[2], encoding="utf-8") as f:
            expected = json.load(f)
        resources = list(read_resources(data))
        versions = [payload for rtype, _, _, payload in resources if rtype == RT_VERSION]
        checks = Checks()
        checks.expect("one version record", len(versions), 1)
        if versions:
            check_version(versions[0], expected, checks)
        if expected.get("icon"):
            check_icon(resources, checks)
    except (OSError, ValueError, KeyError, RecursionError, ParseError) as e:
        print(f"check_version_record: {argv[1]}: {e}", file=sys.stderr)
        return 2
    print(f"version record: {checks.passed} of {checks.passed + checks.failed} checks hold")
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
