"""Twenty flat-design portraits: ten men (0..9) and ten women (10..19)."""

import math

from PIL import Image, ImageChops, ImageDraw

from draw import darken, lighten, with_alpha

SKIN = ["#f6d3b3", "#eec39a", "#d9a577", "#b97d50", "#8d5a36", "#f9dcc4"]
HAIR = {"black": "#1f1a17", "brown": "#5a3821", "auburn": "#8a3b1e", "blond": "#d9a93e",
        "grey": "#9c9ca4", "chestnut": "#6e4226", "plum": "#4b2a4a"}

# (background, skin, hair colour, hair style, shirt, extra)
PEOPLE = [
    ("#7fb3d5", 0, "black", "short", "#2e5e8c", None),
    ("#f5b971", 2, "brown", "spiky", "#3d7a4a", None),
    ("#a8d5a2", 1, "black", "side", "#7a3b69", "glasses"),
    ("#d7bde2", 3, "black", "buzz", "#c0392b", "beard"),
    ("#f7dc6f", 0, "grey", "bald", "#34495e", "moustache"),
    ("#85c1e9", 4, "black", "curly", "#e67e22", None),
    ("#f1948a", 1, "chestnut", "quiff", "#1f618d", "moustache"),
    ("#76d7c4", 5, "blond", "side", "#8e44ad", None),
    ("#f8c471", 2, "black", "cap", "#27ae60", None),
    ("#aeb6bf", 1, "brown", "short", "#5d4037", "glasses"),
    ("#f5b7b1", 5, "black", "long", "#d35400", "earrings"),
    ("#abebc6", 1, "brown", "bob", "#2874a6", None),
    ("#fad7a0", 0, "auburn", "ponytail", "#16a085", "bow"),
    ("#d2b4de", 2, "black", "bun", "#c0392b", "earrings"),
    ("#aed6f1", 0, "blond", "wavy", "#e84393", None),
    ("#f9e79f", 3, "black", "pigtails", "#6c3483", "bow"),
    ("#a3e4d7", 4, "black", "curly_long", "#f39c12", "earrings"),
    ("#f5cba7", 1, "plum", "bob", "#117a65", "glasses"),
    ("#d6eaf8", 5, "chestnut", "long", "#922b21", "flower"),
    ("#e8daef", 2, "grey", "bun", "#1a5276", "glasses"),
]

WOMEN = ("long", "bob", "ponytail", "bun", "wavy", "pigtails", "curly_long")


def _arc(cx, cy, rx, ry, a0, a1, n=32):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


class _Face:
    """Geometry of one head on a canvas of any size (logical 85 x 84 base)."""

    def __init__(self, c):
        self.c = c
        self.u = min(c.w / 85, c.h / 84)
        self.cx = c.w / 2
        self.cy = c.h * 0.46
        self.rx, self.ry = 16.5 * self.u, 19.5 * self.u


def _cap(f, hair, hairline=0.3, extra=1.0):
    """Hair covering the top of the head down to the hairline."""
    rx, ry = f.rx * 1.1 * extra, f.ry * 1.08 * extra
    top = _arc(f.cx, f.cy, rx, ry, 180, 360)
    line_y = f.cy - f.ry * hairline
    pts = [(f.cx - rx, f.cy + f.ry * 0.05)] + top + [(f.cx + rx, f.cy + f.ry * 0.05),
                                                      (f.cx + f.rx * 0.9, line_y),
                                                      (f.cx - f.rx * 0.9, line_y)]
    f.c.polygon(pts, fill=hair)


def _back_hair(f, hair, style):
    c, u, cx, cy = f.c, f.u, f.cx, f.cy
    if style in ("long", "curly_long"):
        c.rect((cx - 23 * u, cy - 20 * u, cx + 23 * u, cy + 30 * u), fill=hair, r=14 * u)
        if style == "curly_long":
            for i in range(7):
                y = cy - 8 * u + i * 6 * u
                c.circle(cx - 22 * u, y, 5 * u, fill=hair)
                c.circle(cx + 22 * u, y, 5 * u, fill=hair)
    elif style == "wavy":
        pts = _arc(cx, cy - 2 * u, 23 * u, 22 * u, 180, 360)
        for i in range(9):
            pts.append((cx + 23 * u - i * 5.75 * u, cy + 26 * u + (3 * u if i % 2 else -1 * u)))
        c.polygon(pts, fill=hair)
    elif style == "bob":
        c.rect((cx - 22 * u, cy - 21 * u, cx + 22 * u, cy + 14 * u), fill=hair, r=12 * u)
    elif style == "ponytail":
        c.ellipse((cx + 12 * u, cy - 12 * u, cx + 30 * u, cy + 22 * u), fill=hair)
    elif style == "pigtails":
        for side in (-1, 1):
            c.ellipse((cx + side * 24 * u - 7 * u, cy - 2 * u, cx + side * 24 * u + 7 * u, cy + 22 * u),
                      fill=hair)
            c.circle(cx + side * 19 * u, cy - 2 * u, 3 * u, fill="#e74c3c")
    elif style == "bun":
        c.circle(cx, cy - 24 * u, 9 * u, fill=hair)


def _front_hair(f, hair, style):
    c, u, cx, cy = f.c, f.u, f.cx, f.cy
    if style == "bald":
        for side in (-1, 1):
            c.ellipse((cx + side * 16 * u - 4 * u, cy - 8 * u, cx + side * 16 * u + 4 * u, cy + 4 * u),
                      fill=hair)
        return
    if style == "cap":
        _cap(f, hair, hairline=0.35)
        c.polygon(_arc(cx, cy - 4 * u, 19 * u, 20 * u, 180, 360), fill="#e74c3c")
        c.rect((cx - 20 * u, cy - 9 * u, cx + 27 * u, cy - 4 * u), fill=darken("#e74c3c", 0.25),
               r=2.5 * u)
        c.circle(cx, cy - 23 * u, 2 * u, fill=darken("#e74c3c", 0.3))
        return
    if style == "buzz":
        _cap(f, with_alpha(hair, 235), hairline=0.45)
        return
    if style == "curly":
        _cap(f, hair, hairline=0.35)
        for i in range(9):
            a = math.radians(180 + i * 22.5)
            c.circle(cx + 18 * u * math.cos(a), cy - 2 * u + 20 * u * math.sin(a), 5.5 * u, fill=hair)
        return
    hairline = {"short": 0.35, "spiky": 0.4, "side": 0.3, "quiff": 0.4, "long": 0.35,
                "curly_long": 0.35, "wavy": 0.3, "bob": 0.1, "ponytail": 0.35, "pigtails": 0.3,
                "bun": 0.4}[style]
    _cap(f, hair, hairline=hairline)
    if style == "spiky":
        for i in range(6):
            x = cx - 17 * u + i * 6.8 * u
            c.polygon([(x - 4 * u, cy - 17 * u), (x + 1 * u, cy - 27 * u - (i % 2) * 3 * u),
                       (x + 5 * u, cy - 17 * u)], fill=hair)
    elif style == "side":
        c.polygon([(cx - 17 * u, cy - 6 * u), (cx - 12 * u, cy - 21 * u), (cx + 14 * u, cy - 17 * u),
                   (cx + 5 * u, cy - 9 * u)], fill=hair)
        c.line([(cx - 6 * u, cy - 21 * u), (cx - 8 * u, cy - 12 * u)], lighten(hair, 0.25),
               width=1.2 * u)
    elif style == "quiff":
        c.ellipse((cx - 18 * u, cy - 27 * u, cx + 13 * u, cy - 15 * u), fill=hair)
    elif style in ("long", "curly_long", "wavy"):
        c.line([(cx, cy - 21 * u), (cx + 1 * u, cy - 12 * u)], lighten(hair, 0.25), width=1.2 * u)
    elif style == "bob":
        c.rect((cx - 17 * u, cy - 19 * u, cx + 17 * u, cy - 9 * u), fill=hair, r=3 * u)


def _features(f, skin, female, extra, hair):
    c, u, cx, cy = f.c, f.u, f.cx, f.cy
    eye = "#2b1d14"
    for side in (-1, 1):
        ex = cx + side * 7 * u
        c.ellipse((ex - 2.1 * u, cy + 0.5 * u, ex + 2.1 * u, cy + 5 * u), fill=eye)
        c.circle(ex + 0.7 * u, cy + 1.8 * u, 0.7 * u, fill="#ffffff")
        brow_y = cy - 3.5 * u
        c.line([(ex - 3 * u, brow_y + 0.8 * u), (ex + 3 * u, brow_y - 0.4 * u * side * 0)],
               darken(hair, 0.1), width=1.3 * u if not female else 0.9 * u)
        if female:
            c.line([(ex + side * 2 * u, cy + 1 * u), (ex + side * 3.6 * u, cy - 0.2 * u)], eye,
                   width=0.8 * u)
            c.circle(cx + side * 11 * u, cy + 9 * u, 2.6 * u, fill=with_alpha("#ff7f8a", 90))
    c.line([(cx, cy + 5 * u), (cx - 1.2 * u, cy + 9 * u), (cx + 0.5 * u, cy + 9.5 * u)],
           darken(skin, 0.25), width=0.9 * u)
    mouth = "#c0392b" if female else darken(skin, 0.45)
    c.arc((cx - 5 * u, cy + 8 * u, cx + 5 * u, cy + 15 * u), 20, 160, mouth, width=1.5 * u)
    if extra == "glasses":
        for side in (-1, 1):
            ex = cx + side * 7 * u
            c.circle(ex, cy + 2.8 * u, 4.6 * u, outline="#2c3e50", width=1.1 * u)
        c.line([(cx - 2.4 * u, cy + 2.2 * u), (cx + 2.4 * u, cy + 2.2 * u)], "#2c3e50", width=1.0 * u)
    elif extra == "beard":
        pts = _arc(cx, cy + 4 * u, f.rx * 0.98, f.ry * 0.82, 0, 180)
        pts += [(cx - 7 * u, cy + 12 * u), (cx, cy + 10.5 * u), (cx + 7 * u, cy + 12 * u)][::-1]
        c.polygon(pts, fill=with_alpha(hair, 230))
        c.arc((cx - 4 * u, cy + 10 * u, cx + 4 * u, cy + 15 * u), 20, 160, "#ffffff", width=1.1 * u)
    elif extra == "moustache":
        c.ellipse((cx - 7 * u, cy + 8.5 * u, cx, cy + 11.5 * u), fill=hair)
        c.ellipse((cx, cy + 8.5 * u, cx + 7 * u, cy + 11.5 * u), fill=hair)
    elif extra == "earrings":
        for side in (-1, 1):
            c.circle(cx + side * 16.5 * u, cy + 9 * u, 1.8 * u, fill="#f1c40f",
                     outline=darken("#f1c40f", 0.3), width=0.5 * u)
    elif extra == "bow":
        bx, by = cx + 11 * u, cy - 20 * u
        c.polygon([(bx, by), (bx - 7 * u, by - 4 * u), (bx - 7 * u, by + 4 * u)], fill="#e74c3c")
        c.polygon([(bx, by), (bx + 7 * u, by - 4 * u), (bx + 7 * u, by + 4 * u)], fill="#e74c3c")
        c.circle(bx, by, 2 * u, fill=darken("#e74c3c", 0.2))
    elif extra == "flower":
        fx, fy = cx - 14 * u, cy - 16 * u
        for i in range(5):
            a = math.radians(i * 72)
            c.circle(fx + 3 * u * math.cos(a), fy + 3 * u * math.sin(a), 2.4 * u, fill="#ff8fb1")
        c.circle(fx, fy, 1.8 * u, fill="#f1c40f")


def portrait(c, index):
    bg, skin_i, hair_name, style, shirt, extra = PEOPLE[index]
    skin, hair = SKIN[skin_i], HAIR[hair_name]
    female = index >= 10
    W, H = c.w, c.h
    c.gradient((0, 0, W, H), [lighten(bg, 0.25), bg, darken(bg, 0.12)], r=min(W, H) * 0.14)
    c.radial((0, -H * 0.3, W, H * 0.9), with_alpha("#ffffff", 70), with_alpha("#ffffff", 0))
    f = _Face(c)
    u, cx, cy = f.u, f.cx, f.cy
    _back_hair(f, hair, style)
    # Shoulders, clipped by the picture's bottom edge, with a collar.
    c.ellipse((cx - 32 * u, cy + 22 * u, cx + 32 * u, cy + 70 * u), fill=shirt)
    c.rect((cx - 5.5 * u, cy + 12 * u, cx + 5.5 * u, cy + 25 * u), fill=darken(skin, 0.12))
    if female:
        c.polygon([(cx - 9 * u, cy + 22 * u), (cx, cy + 31 * u), (cx + 9 * u, cy + 22 * u)],
                  fill=darken(skin, 0.05))
    else:
        c.polygon([(cx - 9 * u, cy + 21 * u), (cx, cy + 28 * u), (cx - 2 * u, cy + 32 * u)],
                  fill=lighten(shirt, 0.35))
        c.polygon([(cx + 9 * u, cy + 21 * u), (cx, cy + 28 * u), (cx + 2 * u, cy + 32 * u)],
                  fill=lighten(shirt, 0.35))
    for side in (-1, 1):
        c.ellipse((cx + side * f.rx - 3 * u, cy - 1 * u, cx + side * f.rx + 3 * u, cy + 8 * u),
                  fill=darken(skin, 0.06))
    c.ellipse((cx - f.rx, cy - f.ry, cx + f.rx, cy + f.ry), fill=skin)
    _front_hair(f, hair, style)
    _features(f, skin, female, extra, hair)
    # A thin inner frame keeps the portrait readable on any surface.
    c.rect((0, 0, W, H), outline=with_alpha("#ffffff", 150), width=max(1.0, W / 85),
           r=min(W, H) * 0.14)
    c.img.putalpha(_round_mask(c))


def _round_mask(c):
    mask = Image.new("L", c.img.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, c.img.width - 1, c.img.height - 1],
                                           radius=min(c.img.size) * 0.14, fill=255)
    return ImageChops.multiply(mask, c.img.getchannel("A"))
