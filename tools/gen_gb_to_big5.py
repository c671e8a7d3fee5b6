#!/usr/bin/env python3
"""Writes media/gb_to_big5_table.cpp: the Big5 code of every GB2312 code.

For each code of the GB2312 area (lead bytes 0xA1..0xF7, trail bytes
0xA1..0xFE) the character is read through iconv's GB2312 table. Its
traditional forms from OpenCC's simplified-to-traditional character list come
first, then the character itself; the first of them that iconv's CP950 table
has gives the Big5 code. Japanese kana, which CP950 lacks, take their codes in
the ETEN extension, read from iconv's BIG5-HKSCS table (the extension's kana
block sits there unchanged). Everything else, the empty cells and the
ideographic space (which becomes two spaces of the same width), is 0x2020.

OpenCC ships its list compiled (STCharacters.ocd2); the list as text comes
from `opencc_dict` of the Debian package opencc, unless --opencc names a text
file (lines "simplified<TAB>traditional [traditional...]").

Usage: tools/gen_gb_to_big5.py [--opencc STCharacters.txt] [--out FILE]
"""

import argparse
import ctypes
import ctypes.util
import os
import subprocess
import sys
import tempfile

LEADS = range(0xA1, 0xF8)
TRAILS = range(0xA1, 0xFF)
BLANK = 0x2020
OCD2 = "/usr/share/opencc/STCharacters.ocd2"
TEXT_LIST = "/usr/share/opencc/STCharacters.txt"


class Iconv:
    """One iconv conversion through the C library, reused for every code."""

    def __init__(self, to_code, from_code):
        libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
        self._open = libc.iconv_open
        self._open.restype = ctypes.c_void_p
        self._open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        self._iconv = libc.iconv
        self._iconv.restype = ctypes.c_size_t
        self._iconv.argtypes = [ctypes.c_void_p,
                                ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t),
                                ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t)]
        self._close = libc.iconv_close
        self._close.argtypes = [ctypes.c_void_p]
        self._cd = self._open(to_code.encode(), from_code.encode())
        if self._cd in (None, ctypes.c_void_p(-1).value):
            raise RuntimeError("iconv has no conversion from %s to %s" % (from_code, to_code))

    def convert(self, data):
        """The converted bytes, or None when iconv refuses the input."""
        self._iconv(self._cd, None, None, None, None)
        src = ctypes.create_string_buffer(data, len(data))
        dst = ctypes.create_string_buffer(64)
        src_ptr = ctypes.c_char_p(ctypes.addressof(src))
        dst_ptr = ctypes.c_char_p(ctypes.addressof(dst))
        src_left = ctypes.c_size_t(len(data))
        dst_left = ctypes.c_size_t(len(dst))
        rc = self._iconv(self._cd, ctypes.byref(src_ptr), ctypes.byref(src_left),
                         ctypes.byref(dst_ptr), ctypes.byref(dst_left))
        if rc == ctypes.c_size_t(-1).value or src_left.value != 0:
            return None
        return dst.raw[:len(dst) - dst_left.value]

    def close(self):
        self._close(self._cd)


def gb2312_characters():
    """{(lead, trail): character} for every code iconv's GB2312 table has."""
    conv = Iconv("UTF-32LE", "GB2312")
    chars = {}
    for lead in LEADS:
        for trail in TRAILS:
            out = conv.convert(bytes([lead, trail]))
            if out is not None and len(out) == 4:
                chars[(lead, trail)] = chr(int.from_bytes(out, "little"))
    conv.close()
    return chars


def big5_encoder(table):
    conv = Iconv(table, "UTF-32LE")

    def encode(ch):
        out = conv.convert(ord(ch).to_bytes(4, "little"))
        if out is None or len(out) != 2:
            return None
        return out[0] << 8 | out[1]
    return encode


def read_opencc_list(path):
    traditional = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) == 2 and len(parts[0]) == 1:
                traditional[parts[0]] = [t for t in parts[1].split(" ") if len(t) == 1]
    return traditional


def opencc_list_path(given, work):
    if given:
        return given
    if os.path.exists(TEXT_LIST):
        return TEXT_LIST
    out = os.path.join(work, "STCharacters.txt")
    subprocess.run(["opencc_dict", "-i", OCD2, "-o", out, "-f", "ocd2", "-t", "text"], check=True)
    return out


def is_kana(ch):
    return "\u3041" <= ch <= "\u30ff"


def build_table(chars, traditional):
    cp950 = big5_encoder("CP950")
    eten = big5_encoder("BIG5-HKSCS")
    table = []
    for lead in LEADS:
        for trail in TRAILS:
            ch = chars.get((lead, trail))
            code = None
            if ch is not None and ch != "\u3000":
                for candidate in traditional.get(ch, []) + [ch]:
                    code = cp950(candidate)
                    if code is not None:
                        break
                if code is None and is_kana(ch):
                    code = eten(ch)
            table.append(BLANK if code is None else code)
    return table


def write_source(path, table, counts):
    lines = [
        "// Generated by tools/gen_gb_to_big5.py from iconv's GB2312, CP950 and",
        "// BIG5-HKSCS tables and OpenCC's simplified-to-traditional characters;",
        "// regenerate rather than edit. %d entries: %d with a Big5 code (%d the same"
        % (len(table), counts["mapped"], counts["same"]),
        "// character, %d a traditional form, %d kana of the ETEN extension), %d blank."
        % (counts["traditional"], counts["kana"], counts["blank"]),
        '#include "media/gb_to_big5.h"',
        "",
        "// clang-format off",
        "const std::array<uint16_t, kGbTableSize> GbToBig5Table = {",
    ]
    for lead_index in range(len(LEADS)):
        row = table[lead_index * 94:(lead_index + 1) * 94]
        lines.append("    // lead byte 0x%02X" % LEADS[lead_index])
        for start in range(0, 94, 10):
            lines.append("    " + ", ".join("0x%04X" % v for v in row[start:start + 10]) + ",")
    lines.append("};")
    lines.append("// clang-format on")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--opencc", help="OpenCC STCharacters list as text")
    parser.add_argument("--out", default=os.path.join(root, "media", "gb_to_big5_table.cpp"))
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as work:
        traditional = read_opencc_list(opencc_list_path(args.opencc, work))
    chars = gb2312_characters()
    table = build_table(chars, traditional)

    cp950 = big5_encoder("CP950")
    counts = {"mapped": 0, "same": 0, "traditional": 0, "kana": 0, "blank": 0}
    for index, value in enumerate(table):
        ch = chars.get((LEADS[index // 94], TRAILS[index % 94]))
        if value == BLANK:
            counts["blank"] += 1
            continue
        counts["mapped"] += 1
        if cp950(ch) == value:
            counts["same"] += 1
        elif is_kana(ch):
            counts["kana"] += 1
        else:
            counts["traditional"] += 1
    write_source(args.out, table, counts)
    print("%s: %d entries, %d with a Big5 code, %d blank"
          % (args.out, len(table), counts["mapped"], counts["blank"]), file=sys.stderr)


if __name__ == "__main__":
    main()
