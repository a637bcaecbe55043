#!/usr/bin/env python3
"""Cuts Liberation Mono Bold down for the chart's SVG and for the page.

Usage: make_chart_font.py FONT.ttf LICENCE.txt OUT.cpp
       make_chart_font.py --page FONT.ttf TEXTS OUT.woff2

FONT is Liberation Mono Bold. It is cut down to printable ASCII, which holds
every character of the chart's texts and labels, without hinting (the SVG is
drawn at any scale), and renamed: the licence keeps the name Liberation for
the original face. The first form writes the C++ source that holds it as
WOFF2 in base64, with the licence and the measurements the SVG lays its
texts out by, so that the program reads no file when it writes an SVG. The
second writes the page's face: the same cut with the characters of TEXTS
(the page's own texts) added, as a WOFF2 file.
"""
import base64
import io
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FIRST, LAST = 0x20, 0x7E
FAMILY = "numchart-mono"
# Copyright, the names, version, licence and its address.
KEPT_NAMES = [0, 1, 2, 3, 4, 5, 6, 13, 14]


def cut_down(path, extra=""):
    font = TTFont(path, recalcTimestamp=False)
    options = subset.Options()
    options.hinting = False
    options.name_IDs = KEPT_NAMES
    options.name_languages = [0x409]
    options.drop_tables += ["FFTM"]  # the font editor's time stamps
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=range(FIRST, LAST + 1), text=extra)
    subsetter.subset(font)
    names = font["name"]
    for record in list(names.names):
        new = {1: FAMILY, 3: FAMILY + " Bold", 4: FAMILY + " Bold", 6: FAMILY + "-Bold"}.get(record.nameID)
        if new is not None:
            names.setName(new, record.nameID, record.platformID, record.platEncID, record.langID)
    return font


def measurements(font):
    cmap = font.getBestCmap()
    hmtx = font["hmtx"].metrics
    missing = [chr(c) for c in range(FIRST, LAST + 1) if c not in cmap]
    if missing:
        sys.exit(f"make_chart_font.py: the face lacks {''.join(missing)!r}")
    advances = {hmtx[cmap[c]][0] for c in range(FIRST, LAST + 1)}
    if len(advances) != 1:
        sys.exit(f"make_chart_font.py: the face is not fixed-pitch: advances {sorted(advances)}")
    bearings = [hmtx[cmap[c]][1] for c in range(FIRST, LAST + 1)]
    return font["head"].unitsPerEm, advances.pop(), font["OS/2"].sCapHeight, bearings


def c_string(text, width=100):
    """A C++ string literal in pieces of at most width characters a line."""
    escaped = []
    for byte in text.encode("utf-8"):
        c = chr(byte)
        if c in '"\\':
            escaped.append("\\" + c)
        elif c == "\n":
            escaped.append("\\n")
        elif 32 <= byte < 127:
            escaped.append(c)
        else:
            escaped.append(f"\\{byte:03o}")
    lines, line = [], ""
    for piece in escaped:
        if len(line) + len(piece) > width:
            lines.append(line)
            line = ""
        line += piece
        if piece == "\\n":
            lines.append(line)
            line = ""
    if line:
        lines.append(line)
    return "\n".join(f'    "{line}"' for line in lines)


def woff2_of(font):
    woff2 = io.BytesIO()
    font.flavor = "woff2"
    font.save(woff2)
    return woff2.getvalue()


def write_page_face(font_path, texts_path, out_path):
    with open(texts_path, encoding="utf-8") as f:
        texts = f.read()
    with open(out_path, "wb") as f:
        f.write(woff2_of(cut_down(font_path, texts)))


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "--page":
        write_page_face(*sys.argv[2:])
        return
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    font_path, licence_path, out_path = sys.argv[1:]
    font = cut_down(font_path)
    units, advance, cap, bearings = measurements(font)
    woff2 = woff2_of(font)
    with open(licence_path, encoding="utf-8") as f:
        licence = f.read()
    # The licence goes into an XML comment.
    if "--" in licence:
        sys.exit("make_chart_font.py: the licence holds '--', which an XML comment cannot")
    encoded = base64.b64encode(woff2).decode("ascii")
    rows = [", ".join(str(b) for b in bearings[i:i + 16]) for i in range(0, len(bearings), 16)]
    bearing_rows = ",\n      ".join(rows)
    font_name = font_path.rsplit("/", 1)[-1]
    source = f"""// Made at build time by cmake/make_chart_font.py from {font_name}: do not edit.
#include "chart/svg_font.h"

namespace numchart {{

namespace {{

constexpr char kWoff2Base64[] =
{c_string(encoded)};

constexpr char kLicence[] =
{c_string(licence)};

}}  // namespace

const SvgFont& ChartSvgFont() {{
  static const SvgFont font{{"{FAMILY}", kWoff2Base64, kLicence, {units}, {advance}, {cap}, {{
      {bearing_rows}}}}};
  return font;
}}

}}  // namespace numchart
"""
    with open(out_path, "w", encoding="ascii", newline="\n") as f:
        f.write(source)


if __name__ == "__main__":
    main()
