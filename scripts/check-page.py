#!/usr/bin/env python3
"""Checks the picture the run command's --screenshot wrote: a PNG of the host's window at least
the size of the editor's page, with the mixer layer window painted in it (the strips' dark
blue value fields, 16 strips of them), not a blank or half-drawn window.

    python3 scripts/check-page.py page.png
"""

import struct
import sys
import zlib

MIN_WIDTH, MIN_HEIGHT = 996, 600
# The strips' value fields: dark blue behind their texts, at least a row of fader values.
VALUE_FIELD = (49, 50, 119)
MIN_VALUE_FIELD_PIXELS = 16 * 36 * 4
MIN_COLOURS = 16


def pixels(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError(f"unexpected PNG kind (depth {depth}, colour type {colour}, interlace {interlace})")
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            upper_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                p = left + up - upper_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upper_left)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else upper_left
                line[i] = (line[i] + predictor) & 0xFF
        rows.append(line)
        previous = line
    return width, height, channels, rows


def main():
    path = sys.argv[1]
    try:
        width, height, channels, rows = pixels(path)
    except (OSError, ValueError, TypeError, zlib.error) as e:
        print(f"{path}: no readable picture: {e}")
        return 1
    colours, value_field = set(), 0
    for line in rows:
        for x in range(0, len(line), channels):
            rgb = tuple(line[x:x + 3])
            colours.add(rgb)
            value_field += rgb == VALUE_FIELD
    print(f"{path}: {width} x {height}, {len(colours)} colours, {value_field} pixels of the strips' value fields")
    ok = width >= MIN_WIDTH and height >= MIN_HEIGHT and len(colours) >= MIN_COLOURS \
        and value_field >= MIN_VALUE_FIELD_PIXELS
    if not ok:
        print(f"{path}: not the painted page (wanted at least {MIN_WIDTH} x {MIN_HEIGHT}, {MIN_COLOURS} colours, "
              f"{MIN_VALUE_FIELD_PIXELS} value-field pixels)")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
