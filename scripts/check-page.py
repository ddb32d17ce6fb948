#!/usr/bin/env python3
"""Checks the picture the run command's --screenshot wrote: a PNG of the host's window at least
the size of the editor's page, with the mixer layer window painted in it (the strips' dark
blue value fields, 16 strips of them), not a blank or half-drawn window, and taken once the
editor held the console's memory: the host records in the picture's text how its start-up
synchronisation from the console ended, which must be a success, and where each strip's SOURCE
field lies, and those fields must not all look alike, as they do while every input still reads
NONE (the console's inputs are patched AD1-AD16).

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
STRIPS = 16
RECEIVED = "synchronize from console: 0x00000000"


def pixels(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, header, texts = 8, b"", None, {}
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind in (b"tEXt", b"zTXt", b"iTXt"):
            key, _, value = body.partition(b"\0")
            if kind == b"zTXt":
                value = zlib.decompress(value[1:])
            elif kind == b"iTXt":
                compressed, value = value[0], value[2:]
                value = value.split(b"\0", 2)[2]
                value = zlib.decompress(value) if compressed else value
            texts[key.decode("latin-1")] = value.decode("utf-8", "replace")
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
    return width, height, channels, rows, texts


def source_fields(texts):
    """The strips' SOURCE fields as (x, y, w, h), as the host recorded them."""
    fields = []
    for field in filter(None, texts.get("KR7310 source fields", "").split(";")):
        x, y, w, h = (int(v) for v in field.split(","))
        fields.append((x, y, w, h))
    return fields


def crop(rows, channels, field):
    x, y, w, h = field
    return tuple(bytes(rows[row][x * channels:(x + w) * channels]) for row in range(y, y + h))


def main():
    path = sys.argv[1]
    try:
        width, height, channels, rows, texts = pixels(path)
        fields = source_fields(texts)
        sources = {crop(rows, channels, field) for field in fields}
    except (OSError, ValueError, TypeError, IndexError, zlib.error) as e:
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
    start_up = texts.get("KR7310 start-up", "(not recorded)")
    print(f"{path}: start-up: {start_up}; {len(fields)} SOURCE fields, {len(sources)} different")
    if start_up != RECEIVED:
        print(f"{path}: taken before the console's memory arrived: the start-up did not receive it")
        ok = False
    elif len(fields) < STRIPS or len(sources) < 2:
        print(f"{path}: taken before the console's memory arrived: the strips' SOURCE fields "
              f"{'are not recorded' if len(fields) < STRIPS else 'all read alike (NONE)'}")
        ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
