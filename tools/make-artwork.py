#!/usr/bin/env python3
"""Draws Velumark's program icon and About picture and writes them into src/gui/resources/.

Everything is drawn here from simple shapes, with the Python standard library only, so the
pictures can be made again on any machine:

  velumark.svg          the program icon as a scalable drawing (32-unit grid)
  velumark-32.png       the program icon, 32 x 32, 16-colour palette (4 bits per pixel)
  velumark.ico          the same 32 x 32 16-colour picture for the Windows executable
  icons/velumark-N.png  the icon at the other sizes desktops ask for (RGBA, anti-aliased)
  about.png             the About picture, 512 x 384, 8 bits per pixel with a palette

Run it from anywhere: python3 tools/make-artwork.py
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, os.pardir, "src", "gui", "resources")

DARK_RED = (0x80, 0x00, 0x00)
BLACK = (0x00, 0x00, 0x00)
WHITE = (0xFF, 0xFF, 0xFF)

# ---------------------------------------------------------------------------------------------
# PNG and ICO writers


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _png(width, height, colour_type, depth, rows, extra_chunks=b""):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + extra_chunks
            + _chunk(b"IDAT", zlib.compress(raw, 9)) + _chunk(b"IEND", b""))


def write_indexed_png(path, width, height, indices, palette, depth=8, transparent=None):
    """indices: one palette index per pixel, row by row."""
    per_byte = 8 // depth
    rows = []
    for y in range(height):
        row = indices[y * width:(y + 1) * width]
        packed = []
        for x in range(0, width, per_byte):
            byte = 0
            for i in range(per_byte):
                value = row[x + i] if x + i < width else 0
                byte |= value << (8 - depth * (i + 1))
            packed.append(byte)
        rows.append(packed)
    plte = _chunk(b"PLTE", b"".join(bytes(c) for c in palette))
    if transparent is not None:
        plte += _chunk(b"tRNS", bytes(0 if i == transparent else 255 for i in range(transparent + 1)))
    with open(path, "wb") as f:
        f.write(_png(width, height, 3, depth, rows, plte))


def write_rgba_png(path, width, height, pixels):
    """pixels: (r, g, b, a) per pixel, row by row."""
    rows = [[channel for pixel in pixels[y * width:(y + 1) * width] for channel in pixel] for y in range(height)]
    with open(path, "wb") as f:
        f.write(_png(width, height, 6, 8, rows))


# The sixteen colours a 4-bit Windows icon is drawn with, in their usual order.
WINDOWS_16 = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]


def write_ico_16_colours(path, size, colours):
    """One icon image of size x size pixels in 16 colours; colours: RGB or None (transparent)."""
    index = {c: i for i, c in enumerate(WINDOWS_16)}
    xor_rows, and_rows = [], []
    for y in reversed(range(size)):  # bitmaps are stored bottom-up
        xor_row, and_row = bytearray(), bytearray()
        for x in range(0, size, 2):
            pair = [colours[y * size + x + i] for i in range(2)]
            xor_row.append((index.get(pair[0], 0) << 4) | index.get(pair[1], 0))
        for x in range(0, size, 8):
            byte = 0
            for i in range(8):
                if colours[y * size + x + i] is None:
                    byte |= 0x80 >> i
            and_row.append(byte)
        while len(xor_row) % 4:
            xor_row.append(0)
        while len(and_row) % 4:
            and_row.append(0)
        xor_rows.append(bytes(xor_row))
        and_rows.append(bytes(and_row))
    xor_bits, and_bits = b"".join(xor_rows), b"".join(and_rows)
    # BITMAPINFOHEADER: the height counts the colour bitmap and the mask together.
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, len(xor_bits) + len(and_bits), 0, 0, 16, 0)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in WINDOWS_16)
    image = info + palette + xor_bits + and_bits
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(header + entry + image)


# ---------------------------------------------------------------------------------------------
# The program icon: a dark red V between two black angle brackets, "<V>", the mark of a program
# that writes HTML. The shapes sit on a 32-unit grid; sampled at pixel centres they give the
# crisp 32 x 32 picture, sampled finely they give the smooth larger sizes. Under the shapes lies a
# white edge around them (HALO), so that the dark strokes read on a dark panel as well as the
# light one: about a pixel wide at every size, and a little more from 32 pixels up.

ICON_SHAPES = [
    (BLACK, [(7, 10), (9, 12), (5, 16), (9, 20), (7, 22), (1, 16)]),
    (BLACK, [(25, 10), (23, 12), (27, 16), (23, 20), (25, 22), (31, 16)]),
    (DARK_RED, [(9.5, 5), (13.5, 5), (16, 17), (18.5, 5), (22.5, 5), (17.5, 27), (14.5, 27)]),
]


def _spans(polygon, y):
    """x ranges inside the polygon on the horizontal line at y (even-odd rule)."""
    xs = []
    n = len(polygon)
    for i in range(n):
        (x0, y0), (x1, y1) = polygon[i], polygon[(i + 1) % n]
        if (y0 <= y < y1) or (y1 <= y < y0):
            xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
    xs.sort()
    return list(zip(xs[0::2], xs[1::2]))


def _polygon_distance(polygon, x, y):
    n = len(polygon)
    return min(_dist_segment(x, y, *polygon[i], *polygon[(i + 1) % n]) for i in range(n))


def halo_width(size):
    """The edge's width in grid units: 1.25 units, and never under one pixel."""
    return max(1.25, 32.0 / size)


def halo_coverage(size, samples):
    """Per pixel: the part of it within halo_width() of a shape (the shapes included)."""
    scale = size / 32.0
    width = halo_width(size)
    counts = [0] * (size * size)
    for sy in range(size * samples):
        y = (sy + 0.5) / samples / scale
        inside = [span for _, polygon in ICON_SHAPES for span in _spans(polygon, y)]
        for sx in range(size * samples):
            x = (sx + 0.5) / samples / scale
            if any(left <= x <= right for left, right in inside) or any(
                    _polygon_distance(polygon, x, y) <= width for _, polygon in ICON_SHAPES):
                counts[(sy // samples) * size + sx // samples] += 1
    return [count / (samples * samples) for count in counts]


def icon_coverage(size, samples):
    """Per pixel: a list of (colour, coverage) for the icon drawn at size x size."""
    scale = size / 32.0
    result = [[] for _ in range(size * size)]
    for i, coverage in enumerate(halo_coverage(size, samples)):
        if coverage:
            result[i].append((WHITE, coverage))
    for colour, polygon in ICON_SHAPES:
        counts = [0] * (size * size)
        for sy in range(size * samples):
            y = (sy + 0.5) / samples / scale
            for left, right in _spans(polygon, y):
                first = max(0, math.ceil(left * scale * samples - 0.5))
                last = min(size * samples - 1, math.floor(right * scale * samples - 0.5))
                for sx in range(first, last + 1):
                    counts[(sy // samples) * size + sx // samples] += 1
        for i, count in enumerate(counts):
            if count:
                result[i].append((colour, count / (samples * samples)))
    return result


def icon_rgba(size, samples=4):
    pixels = []
    for layers in icon_coverage(size, samples):
        r = g = b = a = 0.0
        for colour, coverage in layers:  # "over" compositing, premultiplied
            r = colour[0] * coverage + r * (1 - coverage)
            g = colour[1] * coverage + g * (1 - coverage)
            b = colour[2] * coverage + b * (1 - coverage)
            a = coverage + a * (1 - coverage)
        if a > 0:
            pixels.append((round(r / a), round(g / a), round(b / a), round(a * 255)))
        else:
            pixels.append((0, 0, 0, 0))
    return pixels


def icon_pixel_art():
    """The 32 x 32 picture: each pixel takes the colour of the topmost shape at its centre."""
    colours = []
    for layers in icon_coverage(32, 1):
        colours.append(layers[-1][0] if layers else None)
    return colours


def write_icon_svg(path):
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!-- Velumark program icon; made by tools/make-artwork.py -->',
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">',
    ]
    for _, polygon in ICON_SHAPES:
        points = " ".join("%g,%g" % point for point in polygon)
        lines.append('  <polygon fill="#ffffff" stroke="#ffffff" stroke-width="%g" stroke-linejoin="round" '
                     'points="%s"/>' % (2 * halo_width(32), points))
    for colour, polygon in ICON_SHAPES:
        points = " ".join("%g,%g" % point for point in polygon)
        lines.append('  <polygon fill="#%02x%02x%02x" points="%s"/>' % (colour + (points,)))
    lines.append("</svg>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


# ---------------------------------------------------------------------------------------------
# The About picture: "Velumark" in large monoline lettering at the top left over a dark red
# ground, and below it a card with the skeleton of an HTML page drawn as bars.

W, H = 512, 384


def _dist_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def _dist_arc(px, py, cx, cy, radius, start, end):
    """Distance to a circular arc; angles in degrees, counter-clockwise, y pointing up."""
    angle = math.degrees(math.atan2(cy - py, px - cx)) % 360
    span = (end - start) % 360 or 360
    if (angle - start) % 360 <= span:
        return abs(math.hypot(px - cx, py - cy) - radius)
    best = float("inf")
    for a in (start, end):
        ex = cx + radius * math.cos(math.radians(a))
        ey = cy - radius * math.sin(math.radians(a))
        best = min(best, math.hypot(px - ex, py - ey))
    return best


class Stroke:
    def __init__(self, kind, *args):
        self.kind, self.args = kind, args

    def distance(self, x, y):
        if self.kind == "line":
            return _dist_segment(x, y, *self.args)
        return _dist_arc(x, y, *self.args)


def line(ax, ay, bx, by):
    return Stroke("line", ax, ay, bx, by)


def arc(cx, cy, radius, start, end):
    return Stroke("arc", cx, cy, radius, start, end)


def lettering(left, baseline, h, s):
    """The strokes of "Velumark": x-height h, half stroke width s; returns strokes and right edge."""
    gap = 0.3 * h
    top = baseline - h          # x-height line
    ascender = baseline - 1.5 * h
    r = h / 2 - s               # centre-line radius of a round letter
    cy = baseline - h / 2
    strokes = []
    x = left

    width = 1.25 * h            # V
    strokes += [line(x + s, ascender + s, x + width / 2, baseline - s),
                line(x + width / 2, baseline - s, x + width - s, ascender + s)]
    x += width + gap * 0.6

    cx = x + s + r              # e: a bar across the middle and a ring open at the lower right
    strokes += [line(cx - r, cy, cx + r, cy), arc(cx, cy, r, 0, 320)]
    x += h + gap

    strokes.append(line(x + s, ascender + s, x + s, baseline - s))  # l
    x += 2 * s + gap

    cx = x + s + r              # u
    strokes += [line(x + s, top + s, x + s, cy), arc(cx, cy, r, 180, 360),
                line(cx + r, top + s, cx + r, baseline - s)]
    x += h + gap

    rm = (1.5 * h - 2 * s) / 4  # m: a stem and two arches
    acy = top + s + rm
    strokes += [line(x + s, top + s, x + s, baseline - s),
                arc(x + s + rm, acy, rm, 0, 180), line(x + s + 2 * rm, acy, x + s + 2 * rm, baseline - s),
                arc(x + s + 3 * rm, acy, rm, 0, 180), line(x + s + 4 * rm, acy, x + s + 4 * rm, baseline - s)]
    x += 1.5 * h + gap

    cx = x + s + r              # a: a full bowl and a stem on its right
    strokes += [arc(cx, cy, r, 0, 360), line(cx + r, top + s, cx + r, baseline - s)]
    x += h + gap

    rr = 0.42 * h               # r: a stem and a shoulder
    strokes += [line(x + s, top + s, x + s, baseline - s), arc(x + s + rr, top + s + rr, rr, 50, 180)]
    x += s + rr + rr * math.cos(math.radians(50)) + s + gap

    width = 0.82 * h            # k
    joint = (x + s + 0.05 * h, baseline - 0.42 * h)
    strokes += [line(x + s, ascender + s, x + s, baseline - s),
                line(x + width - s, top + s, joint[0], joint[1]),
                line(x + s + 0.3 * h, baseline - 0.6 * h, x + width - s, baseline - s)]
    x += width
    return strokes, x


def _mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def _clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def _rounded_box_distance(x, y, x0, y0, x1, y1, radius):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    qx = abs(x - cx) - ((x1 - x0) / 2 - radius)
    qy = abs(y - cy) - ((y1 - y0) / 2 - radius)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def about_picture():
    cream = (246, 238, 220)
    glow = (168, 28, 24)
    ground_top, ground_bottom = (128, 0, 0), (22, 0, 0)

    pixels = []
    for y in range(H):
        for x in range(W):
            t = _clamp((x + 1.4 * y) / (W + 1.4 * H))
            colour = _mix(ground_top, ground_bottom, t)
            g = _clamp(1 - math.hypot((x - 150) / 300, (y - 60) / 170))
            pixels.append(_mix(colour, glow, 0.55 * g * g))

    def paint(x0, y0, x1, y1, alpha_at, colour_at):
        for y in range(max(0, int(y0)), min(H, int(math.ceil(y1)))):
            for x in range(max(0, int(x0)), min(W, int(math.ceil(x1)))):
                alpha = alpha_at(x + 0.5, y + 0.5)
                if alpha > 0:
                    i = y * W + x
                    pixels[i] = _mix(pixels[i], colour_at(x, y), alpha)

    def stroke_paint(strokes, radius, colour, alpha=1.0):
        for st in strokes:
            xs = [st.args[0], st.args[2]] if st.kind == "line" else [st.args[0] - st.args[2], st.args[0] + st.args[2]]
            ys = [st.args[1], st.args[3]] if st.kind == "line" else [st.args[1] - st.args[2], st.args[1] + st.args[2]]
            paint(min(xs) - radius - 2, min(ys) - radius - 2, max(xs) + radius + 2, max(ys) + radius + 2,
                  lambda px, py, st=st: alpha * _clamp(radius + 0.5 - st.distance(px, py)),
                  lambda px, py: colour)

    # The card with the page skeleton.
    card = (34, 150, 478, 362)
    paint(card[0] - 1, card[1] - 1, card[2] + 1, card[3] + 1,
          lambda px, py: 0.35 * _clamp(0.5 - _rounded_box_distance(px, py, *card, 12)),
          lambda px, py: (0, 0, 0))
    paint(card[0] - 1, card[1] - 1, card[2] + 1, card[3] + 1,
          lambda px, py: 0.45 * _clamp(1 - abs(_rounded_box_distance(px, py, *card, 12))),
          lambda px, py: (200, 90, 80))

    tag, text = (236, 214, 196), (214, 64, 56)
    rows = [  # (indent, [(length, colour), ...])
        (0, [(62, tag)]),
        (1, [(58, tag)]),
        (2, [(64, tag), (128, text), (70, tag)]),
        (2, [(150, tag), (176, text)]),
        (2, [(170, tag), (120, text)]),
        (2, [(96, tag), (142, text)]),
        (1, [(66, tag)]),
        (1, [(252, tag)]),
        (1, [(70, tag)]),
        (0, [(66, tag)]),
    ]
    for n, (indent, pieces) in enumerate(rows):
        y = 172 + n * 19
        x = 58 + indent * 26
        for length, colour in pieces:
            length = min(length, card[2] - 24 - x)
            if length <= 0:
                break
            stroke_paint([line(x + 4, y, x + length - 4, y)], 4, colour, 0.9)
            x += length + 10
        if n == 7:  # the BODY line carries the page's five colours
            for k, swatch in enumerate([(255, 255, 255), (0, 0, 0), (255, 0, 0), (0, 0, 255), (255, 0, 255)]):
                sx = x + 4 + k * 18
                paint(sx, y - 6, sx + 13, y + 7, lambda px, py: 1.0, lambda px, py, c=swatch: c)

    # The name, with a soft shadow under it.
    strokes, right = lettering(22, 94, 46, 6.5)
    shadow = [Stroke(st.kind, *((st.args[0] + 5, st.args[1] + 6) + st.args[2:])) if st.kind == "arc" else
              line(st.args[0] + 5, st.args[1] + 6, st.args[2] + 5, st.args[3] + 6) for st in strokes]
    for st in shadow:
        xs = [st.args[0], st.args[2]] if st.kind == "line" else [st.args[0] - st.args[2], st.args[0] + st.args[2]]
        ys = [st.args[1], st.args[3]] if st.kind == "line" else [st.args[1] - st.args[2], st.args[1] + st.args[2]]
        paint(min(xs) - 13, min(ys) - 13, max(xs) + 13, max(ys) + 13,
              lambda px, py, st=st: 0.22 * _clamp((11 - st.distance(px, py)) / 8),
              lambda px, py: (0, 0, 0))
    stroke_paint(strokes, 6.5, cream)
    # A thin rule under the name, as long as the name.
    stroke_paint([line(24, 116, right - 2, 116)], 1.2, (226, 150, 130), 0.8)
    return [tuple(int(round(_clamp(c / 255.0) * 255)) for c in p) for p in pixels], right


def median_cut(pixels, count):
    """Reduces pixels to at most count colours; returns (palette, index per pixel)."""
    histogram = {}
    for p in pixels:
        histogram[p] = histogram.get(p, 0) + 1
    boxes = [sorted(histogram.items())]

    def spread(box):
        ranges = [max(c[0][i] for c in box) - min(c[0][i] for c in box) for i in range(3)]
        return max(ranges), ranges.index(max(ranges))

    while len(boxes) < count:
        candidates = [(spread(b)[0] * sum(n for _, n in b), i) for i, b in enumerate(boxes) if len(b) > 1]
        if not candidates:
            break
        _, i = max(candidates)
        box = boxes.pop(i)
        channel = spread(box)[1]
        box.sort(key=lambda item: (item[0][channel], item[0]))
        total, seen, cut = sum(n for _, n in box), 0, 1
        for k, (_, n) in enumerate(box):
            seen += n
            if seen * 2 >= total:
                cut = min(max(k + 1, 1), len(box) - 1)
                break
        boxes[i:i] = [box[:cut], box[cut:]]

    palette, lookup = [], {}
    for box in boxes:
        total = sum(n for _, n in box)
        mean = tuple(int(round(sum(c[i] * n for c, n in box) / total)) for i in range(3))
        for colour, _ in box:
            lookup[colour] = len(palette)
        palette.append(mean)
    return palette, [lookup[p] for p in pixels]


def main():
    os.makedirs(os.path.join(OUT, "icons"), exist_ok=True)

    write_icon_svg(os.path.join(OUT, "velumark.svg"))

    art = icon_pixel_art()
    icon_palette = [(0, 0, 0), BLACK, DARK_RED, WHITE]  # entry 0 is the transparent one
    indices = [0 if c is None else icon_palette.index(c, 1) for c in art]
    write_indexed_png(os.path.join(OUT, "velumark-32.png"), 32, 32, indices, icon_palette, depth=4, transparent=0)
    write_ico_16_colours(os.path.join(OUT, "velumark.ico"), 32, art)

    for size in (16, 24, 48, 64, 128, 256):
        write_rgba_png(os.path.join(OUT, "icons", "velumark-%d.png" % size), size, size, icon_rgba(size))

    pixels, _ = about_picture()
    palette, indices = median_cut(pixels, 256)
    palette += [(0, 0, 0)] * (256 - len(palette))
    write_indexed_png(os.path.join(OUT, "about.png"), W, H, indices, palette)


if __name__ == "__main__":
    main()
