"""Face-down cards spread as a fan, and the dealer's pile."""

import math

from PIL import Image, ImageFilter

import cards
from draw import Canvas, darken, with_alpha
from palette import GOLD

CARD_RATIO = 4 / 3          # height / width of a card
PIVOT = 1.9                 # distance from the fan's pivot to a card centre, in card widths


def _spread(count):
    """Total opening angle of a fan of `count` cards, in degrees."""
    return 0 if count <= 1 else 12 + 52 * (count - 2) / 18


def _geometry(count):
    """Card centres and angles in card-width units, and their bounding box."""
    total = _spread(count)
    placed = []
    corners = []
    for i in range(count):
        a = 0 if count == 1 else -total / 2 + total * i / (count - 1)
        r = math.radians(a)
        cx, cy = PIVOT * math.sin(r), -PIVOT * math.cos(r)
        placed.append((cx, cy, a))
        for dx, dy in ((-.5, -CARD_RATIO / 2), (.5, -CARD_RATIO / 2), (.5, CARD_RATIO / 2),
                       (-.5, CARD_RATIO / 2)):
            corners.append((cx + dx * math.cos(r) - dy * math.sin(r),
                            cy + dx * math.sin(r) + dy * math.cos(r)))
    xs = [x for x, _ in corners]
    ys = [y for _, y in corners]
    return placed, (min(xs), min(ys), max(xs), max(ys))


def fan(c, count, light):
    placed, (x0, y0, x1, y1) = _geometry(count)
    margin = 1.5
    s = min((c.w - 2 * margin) / (x1 - x0), (c.h - 2 * margin) / (y1 - y0))
    ox = (c.w - (x1 - x0) * s) / 2 - x0 * s
    oy = (c.h - (y1 - y0) * s) / 2 - y0 * s
    card = Canvas(s, s * CARD_RATIO, c.scale, ss=c.ss)
    cards.back(card, light)
    img = card.img
    shadow = Image.new("RGBA", img.size, (0, 0, 0, 0))
    shadow.putalpha(img.getchannel("A").point(lambda v: v * 70 // 255))
    shadow = shadow.filter(ImageFilter.GaussianBlur(c.k * 1.2))
    for cx, cy, a in placed:
        for picture, off in ((shadow, 1.0), (img, 0.0)):
            rotated = picture.rotate(-a, resample=Image.BICUBIC, expand=True)
            px = (ox + cx * s + off) * c.k - rotated.width / 2
            py = (oy + cy * s + off) * c.k - rotated.height / 2
            c.paste(rotated, (px, py))


def dealer_pile(c):
    """An open card box in front of a squared-up stack of cards."""
    W, H = c.w, c.h
    cw, ch = W * 0.78, W * 0.78 * CARD_RATIO
    for i in range(7, -1, -1):
        x = (W - cw) / 2 + i * W * 0.012
        y = H * 0.02 + i * W * 0.012
        sub = Canvas(cw, ch, c.scale, ss=c.ss)
        cards.back(sub, True)
        c.paste(sub.img, (x * c.k, y * c.k))
    box = (W * 0.04, H * 0.56, W * 0.96, H * 0.99)
    c.rect((box[0] + 1, box[1] + 2, box[2] + 1, box[3] + 1), fill=with_alpha("#000000", 90),
           r=W * 0.06, blur=1.2)
    c.gradient(box, ["#c0392b", "#8e1c12"], r=W * 0.06)
    c.rect(box, outline=darken("#8e1c12", 0.3), width=W / 80, r=W * 0.06)
    c.rect((box[0], box[1], box[2], box[1] + H * 0.05), fill=GOLD[1], r=W * 0.02)
    c.text((W / 2, (box[1] + box[3]) / 2 + H * 0.02), "牌", H * 0.2, GOLD[0],
           shadow=(0.6, 0.8, with_alpha("#000000", 140)))
