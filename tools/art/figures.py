"""The landlord's pickaxe, the ready marks and the result figures."""

import math

from draw import darken, lighten, with_alpha
from palette import GOLD, WOOD


def _arc(cx, cy, rx, ry, a0, a1, n=40):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def pickaxe(c):
    """A pickaxe on a golden disc: the landlord's mark."""
    W, H = c.w, c.h
    u = min(W, H) / 48
    c.circle(W / 2 + u, H / 2 + u * 1.5, 22 * u, fill=with_alpha("#000000", 70), blur=1.2 * u)
    c.gradient((W / 2 - 22 * u, H / 2 - 22 * u, W / 2 + 22 * u, H / 2 + 22 * u),
               [GOLD[0], GOLD[1], GOLD[2]], shape="ellipse")
    c.circle(W / 2, H / 2, 22 * u, outline=darken(GOLD[2], 0.3), width=1.2 * u)
    c.circle(W / 2, H / 2, 18.5 * u, outline=with_alpha("#ffffff", 120), width=0.8 * u)
    # Handle from lower left to upper right.
    c.line([(13 * u, 38 * u), (33 * u, 14 * u)], darken(WOOD[2], 0.2), width=5.2 * u)
    c.line([(13 * u, 38 * u), (33 * u, 14 * u)], WOOD[0], width=3.4 * u)
    c.line([(14.5 * u, 35.5 * u), (31 * u, 15.5 * u)], lighten(WOOD[0], 0.35), width=0.9 * u)
    # Iron head: a crescent across the top of the handle.
    cx, cy = 33 * u, 30 * u
    outer = _arc(cx, cy, 20 * u, 22 * u, 200, 330)
    inner = _arc(cx, cy + 5 * u, 17 * u, 20 * u, 325, 205)
    head = outer + inner
    c.polygon(head, fill="#8d99a6", outline="#3d4650", width=1.2 * u)
    c.polygon(_arc(cx, cy, 19 * u, 21 * u, 215, 315, 20) + _arc(cx, cy + 2 * u, 18 * u, 20 * u, 315, 215, 20),
              fill="#d5dde5")
    c.circle(33 * u, 12 * u, 2.4 * u, fill="#5b6570")


TIERS = [  # ready marks by wealth: body colours, ink, ornament
    (("#8be37a", "#2e9a3a"), "#ffffff", None),
    (("#f4f6f8", "#a7b0b9"), "#2f3a45", "star"),
    (("#ffe9a8", "#d59a1c"), "#7a3e00", "crown"),
]


def ready_mark(c, tier):
    (top, bottom), ink, ornament = TIERS[tier]
    W, H = c.w, c.h
    body = (2, 5, W - 2, H - 3)
    c.rect((body[0] + 1, body[1] + 2, body[2] + 1, body[3] + 1.5), fill=with_alpha("#000000", 90),
           r=H * 0.3, blur=1.0)
    c.gradient(body, [lighten(top, 0.2), top, bottom], r=H * 0.3)
    c.gradient((body[0] + 4, body[1] + 1.5, body[2] - 4, (body[1] + body[3]) / 2),
               [with_alpha("#ffffff", 160), with_alpha("#ffffff", 20)], r=H * 0.2)
    c.rect(body, outline=darken(bottom, 0.35), width=1.2, r=H * 0.3)
    c.text((W / 2 + (4 if ornament else 0), (body[1] + body[3]) / 2 + 0.5), "OK", H * 0.52, ink,
           face="sans", shadow=(0, 0.8, with_alpha("#000000" if ink == "#ffffff" else "#ffffff", 120)))
    if ornament == "star":
        _star(c, 10, (body[1] + body[3]) / 2, 6.5, "#8aa0b4", darken("#8aa0b4", 0.35))
    elif ornament == "crown":
        x0, y0 = 4, body[1] + 7
        pts = [(x0, y0 + 12), (x0, y0 + 3), (x0 + 3.5, y0 + 7), (x0 + 6.5, y0), (x0 + 9.5, y0 + 7),
               (x0 + 13, y0 + 3), (x0 + 13, y0 + 12)]
        c.polygon(pts, fill="#e8402f", outline="#7a1a10", width=0.8)


def _star(c, cx, cy, r, fill, rim, points=5, inner=0.45):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    c.polygon(pts, fill=fill, outline=rim, width=r / 8)


CONFETTI = ["#e74c3c", "#f1c40f", "#2ecc71", "#3498db", "#9b59b6", "#e67e22"]


def result_figure(c, cheering):
    """The landlord in his round cap, cheering with confetti or crying under a cloud."""
    W, H = c.w, c.h
    u = H / 162
    cx = W / 2
    if cheering:
        for i in range(26):
            # A fixed pattern, so the picture is the same every time it is made.
            x = (37 + i * 89) % 236 + 7
            y = (23 + i * 53) % 120 + 6
            col = CONFETTI[i % len(CONFETTI)]
            if i % 3 == 0:
                _star(c, x, y, 4.5 * u, col, darken(col, 0.3))
            else:
                a = math.radians(i * 37)
                dx, dy = 3.5 * u * math.cos(a), 3.5 * u * math.sin(a)
                c.line([(x - dx, y - dy), (x + dx, y + dy)], col, width=2.2 * u)
    else:
        cloud = "#8e9aab"
        for ox, oy, r in ((-22, 22, 15), (0, 15, 19), (22, 22, 15), (-8, 27, 14), (10, 27, 14)):
            c.circle(cx + ox * u, oy * u, r * u, fill=cloud)
        for i in range(6):
            x = cx - 25 * u + i * 10 * u
            c.line([(x, 44 * u), (x - 3 * u, 54 * u)], "#6fa8dc", width=1.6 * u)
    body = "#b03a2e" if cheering else "#5d6d7e"
    skin = "#f6d3b3"
    head_y = 78 * u
    # Robe.
    c.polygon([(cx - 26 * u, 158 * u), (cx - 16 * u, 104 * u), (cx + 16 * u, 104 * u),
               (cx + 26 * u, 158 * u)], fill=body, outline=darken(body, 0.35), width=1.4 * u)
    c.line([(cx, 106 * u), (cx, 156 * u)], GOLD[1], width=2.4 * u)
    for y in (118, 132, 146):
        c.circle(cx, y * u, 2 * u, fill=GOLD[0])
    # Arms: raised with open hands, or bent towards the eyes.
    if cheering:
        for side in (-1, 1):
            c.line([(cx + side * 14 * u, 110 * u), (cx + side * 36 * u, 82 * u),
                    (cx + side * 44 * u, 54 * u)], body, width=9 * u)
            c.circle(cx + side * 45 * u, 50 * u, 6.5 * u, fill=skin, outline=darken(skin, 0.3),
                     width=0.8 * u)
    else:
        for side in (-1, 1):
            c.line([(cx + side * 14 * u, 110 * u), (cx + side * 30 * u, 118 * u),
                    (cx + side * 14 * u, 88 * u)], body, width=9 * u)
    c.circle(cx, head_y, 25 * u, fill=skin, outline=darken(skin, 0.3), width=1.2 * u)
    # Round landlord cap with a red knob.
    c.polygon(_arc(cx, head_y - 4 * u, 25.5 * u, 24 * u, 180, 360), fill="#22252b")
    c.rect((cx - 26 * u, head_y - 7 * u, cx + 26 * u, head_y - 2 * u), fill="#2f333b", r=2 * u)
    c.circle(cx, head_y - 29 * u, 4 * u, fill="#d62c1a")
    if cheering:
        for side in (-1, 1):
            c.arc((cx + side * 9 * u - 5 * u, head_y + 2 * u, cx + side * 9 * u + 5 * u, head_y + 10 * u),
                  200, 340, "#2b1d14", width=2 * u)
            c.circle(cx + side * 15 * u, head_y + 12 * u, 3.5 * u, fill=with_alpha("#ff6f7f", 120))
        c.polygon(_arc(cx, head_y + 11 * u, 10 * u, 9 * u, 0, 180), fill="#8e1c12")
        c.polygon(_arc(cx, head_y + 15 * u, 5 * u, 4 * u, 0, 180), fill="#ff8a8a")
    else:
        for side in (-1, 1):
            ex = cx + side * 9 * u
            c.arc((ex - 5 * u, head_y + 1 * u, ex + 5 * u, head_y + 8 * u), 20, 160, "#2b1d14", width=2 * u)
            c.line([(ex - side * 6 * u, head_y - 3 * u), (ex + side * 3 * u, head_y - 6 * u)],
                   "#2b1d14", width=1.6 * u)
            c.polygon([(ex - 2.5 * u, head_y + 7 * u), (ex + 2.5 * u, head_y + 7 * u),
                       (ex + 4 * u, head_y + 24 * u), (ex - 4 * u, head_y + 24 * u)],
                      fill=with_alpha("#5dade2", 210))
        c.arc((cx - 7 * u, head_y + 14 * u, cx + 7 * u, head_y + 22 * u), 200, 340, "#8e1c12",
              width=2 * u)
