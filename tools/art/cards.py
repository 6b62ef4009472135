"""Card faces, jokers and card backs, drawn to whatever size the canvas has."""

import math

from PIL import ImageChops

from draw import darken, lighten, with_alpha
from palette import (BACK_DARK, BACK_LIGHT, BLACK_SUIT, CARD_EDGE, CARD_WHITE, GOLD,
                     RED_SUIT)
from suits import SUIT_COLOUR, draw_suit

FACE_TEXT = {3: "3", 4: "4", 5: "5", 6: "6", 7: "7", 8: "8", 9: "9", 10: "10",
             11: "J", 12: "Q", 13: "K", 14: "A", 15: "2"}

# Pip positions of the number cards: (column, row) with column -1/0/1 and
# row 0 (top) .. 1 (bottom); pips below the middle are drawn upside down.
PIPS = {
    2: [(0, 0), (0, 1)],
    3: [(0, 0), (0, .5), (0, 1)],
    4: [(-1, 0), (1, 0), (-1, 1), (1, 1)],
    5: [(-1, 0), (1, 0), (0, .5), (-1, 1), (1, 1)],
    6: [(-1, 0), (1, 0), (-1, .5), (1, .5), (-1, 1), (1, 1)],
    7: [(-1, 0), (1, 0), (0, .25), (-1, .5), (1, .5), (-1, 1), (1, 1)],
    8: [(-1, 0), (1, 0), (0, .25), (-1, .5), (1, .5), (0, .75), (-1, 1), (1, 1)],
    9: [(-1, 0), (1, 0), (-1, 1 / 3), (1, 1 / 3), (0, .5), (-1, 2 / 3), (1, 2 / 3),
        (-1, 1), (1, 1)],
    10: [(-1, 0), (1, 0), (0, 1 / 6), (-1, 1 / 3), (1, 1 / 3), (-1, 2 / 3), (1, 2 / 3),
         (0, 5 / 6), (-1, 1), (1, 1)],
}


def blank(c):
    """White card with rounded corners and a thin grey edge, over a soft shadow."""
    r = c.w * 0.075
    c.rect((0, 0, c.w, c.h), fill=CARD_WHITE, r=r)
    c.gradient((0, c.h * 0.55, c.w, c.h), [with_alpha("#e9e6df", 0), with_alpha("#e9e6df", 255)], r=r)
    c.rect((0, 0, c.w, c.h), outline=CARD_EDGE, width=max(1.0, c.w / 90), r=r)


def _index(c, text, suit, colour):
    """The rank and suit in the top-left corner and, turned round, bottom-right."""
    W = c.w
    col_x = W * 0.135
    max_w = W * 0.215
    face = "serif-narrow" if len(text) > 1 else "serif"
    size = min(W * 0.30, c.fit_size(text, max_w, W * 0.30, face=face, start=W * 0.30))
    top = W * 0.045
    layer = c.sub(c.w, c.h)
    layer.text((col_x, top), text, size, colour, face=face, anchor="mt")
    suit_h = W * 0.17
    draw_suit(layer, suit, col_x, top + W * 0.30 + suit_h * 0.55, suit_h, colour=colour)
    c.img.alpha_composite(layer.img)
    c.img.alpha_composite(layer.img.rotate(180))


def _pips(c, suit, count, colour):
    W, H = c.w, c.h
    cols = {-1: W * 0.33, 0: W * 0.5, 1: W * 0.67}
    top, bottom = H * 0.19, H * 0.81
    h = W * (0.175 if count < 9 else 0.15)
    for col, row in PIPS[count]:
        y = top + (bottom - top) * row
        draw_suit(c, suit, cols[col], y, h, colour=colour, flip=row > 0.5)


def _ace(c, suit, colour):
    W, H = c.w, c.h
    h = W * 0.46
    c.circle(W / 2, H / 2, h * 0.72, fill=lighten(colour, 0.9))
    c.circle(W / 2, H / 2, h * 0.72, outline=lighten(colour, 0.6), width=W / 90)
    draw_suit(c, suit, W / 2, H / 2, h, colour=colour)


def _crown(c, cx, top, w, colour):
    h = w * 0.55
    pts = [(cx - w / 2, top + h), (cx - w / 2, top + h * 0.25), (cx - w / 4, top + h * 0.6),
           (cx, top), (cx + w / 4, top + h * 0.6), (cx + w / 2, top + h * 0.25), (cx + w / 2, top + h)]
    c.polygon(pts, fill=colour, outline=darken(colour, 0.35), width=w / 30)
    for x, y in ((cx - w / 2, top + h * 0.25), (cx, top), (cx + w / 2, top + h * 0.25)):
        c.circle(x, y, w * 0.07, fill=GOLD[0], outline=darken(colour, 0.35), width=w / 40)


def _court(c, rank, suit, colour):
    """J, Q and K: a gilded frame with a large letter, a crown and the suit."""
    W, H = c.w, c.h
    box = (W * 0.26, H * 0.095, W * 0.74, H * 0.905)
    c.gradient(box, ["#fff8e4", "#f6e3ad"], r=W * 0.04)
    c.rect(box, outline=GOLD[2], width=W / 60, r=W * 0.04)
    inner = (box[0] + W * 0.03, box[1] + W * 0.03, box[2] - W * 0.03, box[3] - W * 0.03)
    c.rect(inner, outline=with_alpha(GOLD[1], 200), width=W / 110, r=W * 0.03)
    cx = W / 2
    if rank == 13:
        _crown(c, cx, H * 0.2, W * 0.3, GOLD[1])
    elif rank == 12:
        _crown(c, cx, H * 0.22, W * 0.24, lighten(colour, 0.25))
    else:
        # The knave wears a round cap with a band and a feather.
        top, base = H * 0.2, H * 0.3
        arc = [(cx + W * 0.11 * math.cos(a), base - (base - top) * math.sin(a))
               for a in [math.pi * i / 24 for i in range(25)]]
        c.line([(cx + W * 0.03, base - W * 0.04), (cx + W * 0.15, top - W * 0.02)], GOLD[1],
               width=W / 28)
        c.polygon(arc, fill=lighten(colour, 0.2))
        c.rect((cx - W * 0.13, base - W * 0.02, cx + W * 0.13, base + W * 0.025), fill=GOLD[1],
               r=W * 0.01)
    c.text((cx, H * 0.53), FACE_TEXT[rank], W * 0.40, colour, face="serif", anchor="mm",
           shadow=(W / 120, W / 120, with_alpha(darken(colour, 0.5), 90)))
    draw_suit(c, suit, cx, H * 0.76, W * 0.15, colour=colour)


def face(c, rank, suit, colours=SUIT_COLOUR):
    """A card face: rank 3..15 (11 J, 12 Q, 13 K, 14 A, 15 the two), its suit in
    the colour `colours` gives it."""
    blank(c)
    colour = colours[suit]
    _index(c, FACE_TEXT[rank], suit, colour)
    if rank == 14:
        _ace(c, suit, colour)
    elif rank in (11, 12, 13):
        _court(c, rank, suit, colour)
    else:
        _pips(c, suit, 2 if rank == 15 else rank, colour)


def _star(c, cx, cy, r, colour, points=5, inner=0.45, outline=None):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    c.polygon(pts, fill=colour, outline=outline, width=r / 12 if outline else 1)


def joker(c, red):
    """The jokers: a jester's cap and star; black is the small one, red the big one."""
    W, H = c.w, c.h
    blank(c)
    main = RED_SUIT if red else BLACK_SUIT
    accent = GOLD[1] if red else "#7a7a86"
    layer = c.sub(c.w, c.h)
    for i, ch in enumerate("JOKER"):
        layer.text((W * 0.12, W * 0.08 + i * W * 0.145), ch, W * 0.14, main, face="sans", anchor="mt")
    c.img.alpha_composite(layer.img)
    c.img.alpha_composite(layer.img.rotate(180))
    cx, cy = W / 2, H * 0.5
    c.circle(cx, cy, W * 0.3, fill=lighten(main, 0.88))
    # Jester's cap: three bells on curved points.
    base_y = cy + W * 0.05
    tips = [(cx - W * 0.24, cy - W * 0.14), (cx, cy - W * 0.27), (cx + W * 0.24, cy - W * 0.14)]
    for i, (tx, ty) in enumerate(tips):
        col = main if i != 1 else accent
        c.polygon([(cx - W * 0.16 + i * W * 0.16 - W * 0.1, base_y), (tx, ty),
                   (cx - W * 0.16 + i * W * 0.16 + W * 0.1, base_y)], fill=col)
        c.circle(tx, ty, W * 0.04, fill=GOLD[1], outline=darken(GOLD[1], 0.4), width=W / 150)
    c.rect((cx - W * 0.22, base_y - W * 0.01, cx + W * 0.22, base_y + W * 0.07), fill=accent, r=W * 0.02)
    _star(c, cx, cy + W * 0.2, W * 0.09, GOLD[1], outline=darken(GOLD[1], 0.4))


def back(c, light=True):
    """The back of a card: a white rim around a lattice with a centre emblem."""
    W, H = c.w, c.h
    pal = BACK_LIGHT if light else BACK_DARK
    blank(c)
    m = W * 0.06
    inner = (m, m, W - m, H - m)
    c.gradient(inner, [pal["base"], pal["deep"]], r=W * 0.04)
    # Diagonal lattice, clipped by drawing it on its own layer with the inner mask.
    lat = c.sub(c.w, c.h)
    step = W * 0.11
    n = int((W + H) / step) + 2
    for i in range(-n, n):
        x = i * step
        lat.line([(x, 0), (x + H, H)], with_alpha(pal["lattice"], 120), width=W / 110, round_caps=False)
        lat.line([(x, 0), (x - H, H)], with_alpha(pal["lattice"], 120), width=W / 110, round_caps=False)
    mask = c.sub(c.w, c.h)
    mask.rect(inner, fill="#ffffff", r=W * 0.04)
    lat_img = lat.img
    lat_img.putalpha(ImageChops.multiply(lat_img.getchannel("A"), mask.img.getchannel("A")))
    c.img.alpha_composite(lat_img)
    c.rect(inner, outline=with_alpha(pal["lattice"], 230), width=W / 60, r=W * 0.04)
    c.rect((m + W * 0.035, m + W * 0.035, W - m - W * 0.035, H - m - W * 0.035),
           outline=with_alpha(pal["lattice"], 160), width=W / 110, r=W * 0.03)
    cx, cy = W / 2, H / 2
    c.ellipse((cx - W * 0.2, cy - W * 0.26, cx + W * 0.2, cy + W * 0.26), fill=pal["deep"],
              outline=pal["emblem"], width=W / 50)
    draw_suit(c, "spade", cx, cy - W * 0.02, W * 0.24, colour=pal["emblem"])
