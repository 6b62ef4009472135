"""The four suit symbols as polygons, so they stay crisp at every size."""

import math

from palette import BLACK_SUIT, BLUE_SUIT, GREEN_SUIT, RED_SUIT

SUITS = ("diamond", "club", "heart", "spade")   # suit index 0..3
SUIT_COLOUR = {"diamond": RED_SUIT, "heart": RED_SUIT, "club": BLACK_SUIT, "spade": BLACK_SUIT}
# Spades black, hearts red, diamonds blue, clubs green: every suit its own colour.
FOUR_COLOUR = {"diamond": BLUE_SUIT, "heart": RED_SUIT, "club": GREEN_SUIT, "spade": BLACK_SUIT}


def _heart(n=90):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((x, y))
    return pts


def _normalise(pts):
    """Centres the points and scales them to height 1."""
    xs = [x for x, _ in pts]
    ys = [y for _, y in pts]
    h = max(ys) - min(ys)
    cx, cy = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    return [((x - cx) / h, (y - cy) / h) for x, y in pts]


HEART = _normalise(_heart())


def _diamond(n=24):
    # Slightly concave sides read as a card diamond rather than a square.
    corners = [(0, -0.5), (0.37, 0), (0, 0.5), (-0.37, 0)]
    pts = []
    for (x0, y0), (x1, y1) in zip(corners, corners[1:] + corners[:1]):
        for i in range(n):
            t = i / n
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            bulge = 0.06 * math.sin(math.pi * t)
            pts.append((x * (1 - bulge * 2), y * (1 - bulge * 2)))
    return pts


DIAMOND = _diamond()


def draw_suit(c, suit, cx, cy, h, colour=None, flip=False):
    """Draws suit `suit` centred at (cx, cy), `h` logical units high."""
    col = colour or SUIT_COLOUR[suit]
    sy = -1 if flip else 1

    def at(pts, dy=0.0, scale=1.0):
        return [(cx + x * h * scale, cy + sy * (y * h * scale + dy * h)) for x, y in pts]

    if suit == "heart":
        c.polygon(at(HEART), fill=col)
    elif suit == "diamond":
        c.polygon(at(DIAMOND), fill=col)
    elif suit == "spade":
        body = [(x, -y) for x, y in HEART]
        c.polygon(at(body, dy=-0.08, scale=0.82), fill=col)
        c.polygon(at([(0, 0.1), (0.17, 0.5), (-0.17, 0.5)]), fill=col)
    elif suit == "club":
        r = 0.205
        for ox, oy in ((0, -0.25), (-0.23, 0.06), (0.23, 0.06)):
            x, y = cx + ox * h, cy + sy * oy * h
            c.circle(x, y, r * h, fill=col)
        c.polygon(at([(-0.1, -0.05), (0.1, -0.05), (0.1, 0.12), (-0.1, 0.12)]), fill=col)
        c.polygon(at([(0, -0.02), (0.16, 0.5), (-0.16, 0.5)]), fill=col)
