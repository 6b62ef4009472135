"""Small table furniture: the turn clock, the location and base-score panels,
the video frame and the enlarged video windows' backgrounds."""

import math

from PIL import ImageDraw

from draw import darken, lighten, with_alpha
from palette import GOLD, WOOD


def _plaque(c, box, r):
    c.rect((box[0] + 0.8, box[1] + 1.5, box[2] + 0.8, box[3] + 1.2), fill=with_alpha("#000000", 110),
           r=r, blur=1)
    c.gradient(box, ["#5a3a22", "#3a2313", "#24150b"], r=r)
    c.rect(box, outline=GOLD[1], width=1, r=r)
    c.rect((box[0] + 1.5, box[1] + 1.5, box[2] - 1.5, box[3] - 1.5), outline=with_alpha("#000000", 90),
           width=0.6, r=r - 1)


def _well(c, box, r):
    """A dark recess where a label shows a number."""
    c.gradient(box, ["#0c0805", "#1f140b"], r=r)
    c.rect(box, outline=with_alpha(GOLD[0], 110), width=0.7, r=r)


def clock(c):
    """The turn clock: an alarm clock and a well for the countdown digits
    (the digits sit 48 units from the left, 6 from the top, 24 x 24)."""
    W, H = c.w, c.h
    _plaque(c, (1, 1, W - 2, H - 2), H * 0.45)
    cx, cy, r = 22, H / 2 + 1.5, 11.5
    for side in (-1, 1):
        c.circle(cx + side * 8, cy - 9.5, 3.6, fill="#d62c1a", outline="#6e1208", width=0.7)
    c.line([(cx - 8, cy + 9), (cx - 11, cy + 13)], "#b9b9b9", width=1.8)
    c.line([(cx + 8, cy + 9), (cx + 11, cy + 13)], "#b9b9b9", width=1.8)
    c.gradient((cx - r, cy - r, cx + r, cy + r), ["#ff6a4f", "#c0261a"], shape="ellipse")
    c.circle(cx, cy, r * 0.78, fill="#fffaf0")
    for i in range(12):
        a = math.radians(i * 30)
        c.line([(cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a)),
                (cx + r * 0.72 * math.cos(a), cy + r * 0.72 * math.sin(a))], "#555555", width=0.7)
    c.line([(cx, cy), (cx, cy - r * 0.55)], "#222222", width=1.3)
    c.line([(cx, cy), (cx + r * 0.4, cy + r * 0.1)], "#222222", width=1.3)
    c.circle(cx, cy, 1.2, fill="#c0261a")
    _well(c, (45, 5, 75, H - 6), 5)


def location(c):
    """The location panel: the two phrase links sit at its left (8..65),
    the location text from 128 on."""
    W, H = c.w, c.h
    _plaque(c, (0.5, 1, W - 1, H - 2), 9)
    _well(c, (4, 3.5, 68, H - 4.5), 5)
    c.line([(74, 8), (74, H - 9)], with_alpha(GOLD[1], 160), width=0.8, round_caps=False)
    # Map pin.
    px, py = 112, H / 2 - 2
    c.circle(px, py, 6.5, fill="#e74c3c", outline="#7b1d13", width=0.8)
    c.polygon([(px - 5.3, py + 3.5), (px + 5.3, py + 3.5), (px, py + 12)], fill="#e74c3c")
    c.circle(px, py, 2.5, fill="#fffaf0")
    _well(c, (124, 6, W - 10, H - 7), 6)


def difen(c):
    """The base-score panel: a caption at its left, a well for the score label."""
    W, H = c.w, c.h
    _plaque(c, (0.5, 0.5, W - 1, H - 1.5), 8)
    for i, ch in enumerate("底分"):
        c.text((17, 11 + i * 15), ch, 12.5, GOLD[0], shadow=(0, 0.7, with_alpha("#000000", 160)))
    _well(c, (30, 5, W - 5, H - 6), 5)


def video_frame(c):
    """The gilt frame around an opponent's video pane; its middle stays clear."""
    W, H = c.w, c.h
    outer = (0.5, 0.5, W - 0.5, H - 0.5)
    c.gradient(outer, [GOLD[0], GOLD[1], GOLD[2]], r=8)
    c.rect(outer, outline=darken(GOLD[2], 0.4), width=1, r=8)
    c.rect((5, 5, W - 5, H - 5), outline=darken(GOLD[2], 0.3), width=1, r=4)
    hole = [round(v * c.k) for v in (6, 6, W - 6, H - 6)]
    ImageDraw.Draw(c.img).rounded_rectangle(hole, radius=3 * c.k, fill=(0, 0, 0, 0))


# Enlarged video windows: (id, window size, pane box) in pixels.  Large
# screens use ids 540..542, small screens the same layout scaled, 543..545.
_SIZES = [((276, 215), (10, 16, 266, 208)),     # medium, the opening size
          ((175, 138), (7, 15, 167, 135)),      # small
          ((434, 341), (16, 32, 416, 332))]     # large
SMALL = 0.78125


def _scaled(size, box, s):
    return ((round(size[0] * s), round(size[1] * s)), tuple(round(v * s) for v in box))


VIDEO_WINDOWS = [(540 + i, size, box) for i, (size, box) in enumerate(_SIZES)]
VIDEO_WINDOWS += [(543 + i,) + _scaled(size, box, SMALL) for i, (size, box) in enumerate(_SIZES)]


def video_window(c, pane):
    """A dark slate window with a studio-light sheen and a recessed pane."""
    W, H = c.w, c.h
    c.gradient((0, 0, W, H), ["#3c4a5c", "#243040", "#151c26"])
    c.radial((-W * 0.3, -H * 0.6, W * 0.9, H * 0.6), with_alpha("#9fb6d0", 90), with_alpha("#9fb6d0", 0),
             clip=True)
    c.rect((0, 0, W, H), outline=GOLD[2], width=1.2)
    c.rect((1.5, 1.5, W - 1.5, H - 1.5), outline=with_alpha(GOLD[0], 80), width=0.6)
    x0, y0, x1, y1 = pane
    c.rect((x0 - 2, y0 - 2, x1 + 2, y1 + 2), fill=darken(WOOD[2], 0.5), r=2)
    c.gradient(pane, ["#0b0f14", "#18202a"])
    c.radial(pane, with_alpha("#2c3a4a", 180), with_alpha("#2c3a4a", 0), clip=True)
    # A camera mark in the pane, seen until the first frame arrives.
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    s = (y1 - y0) / 10
    c.rect((cx - 2 * s, cy - 1.2 * s, cx + 1 * s, cy + 1.2 * s), fill=with_alpha("#7f93a8", 120), r=s * 0.3)
    c.polygon([(cx + 1.2 * s, cy), (cx + 2.2 * s, cy - 0.9 * s), (cx + 2.2 * s, cy + 0.9 * s)],
              fill=with_alpha("#7f93a8", 120))
    c.text((max(30, W * 0.14), y0 / 2 + 0.5), "视频", max(7, y0 * 0.55), lighten(GOLD[0], 0.2))
