"""The table surfaces and the strips and frame around them."""

from PIL import Image, ImageChops, ImageDraw

from draw import darken, lighten, with_alpha
from palette import BACKDROP, FELT_BLUE, FELT_GREEN, GOLD, WOOD
from suits import draw_suit


def table(c, felt):
    """An oval card table with a wooden rail, seen from above, in a dim room.
    Drawn in 1024 x 768 design units whatever the canvas size."""
    W, H = c.w, c.h
    u = W / 1024
    v = H / 768
    centre, middle, rim = felt
    c.rect((0, 0, W, H), fill=BACKDROP[1])
    c.radial((-W * 0.2, -H * 0.25, W * 1.2, H * 1.25), lighten(BACKDROP[0], 0.08), BACKDROP[1])
    rail = (16 * u, 58 * v, W - 16 * u, H - 30 * v)
    c.ellipse((rail[0] + 4 * u, rail[1] + 12 * v, rail[2] + 4 * u, rail[3] + 12 * v),
              fill=with_alpha("#000000", 150), blur=10 * u)
    c.gradient(rail, [lighten(WOOD[0], 0.15), WOOD[0], WOOD[1], WOOD[2]], shape="ellipse")
    c.ellipse(rail, outline=darken(WOOD[2], 0.4), width=2 * u)
    c.ellipse((rail[0] + 7 * u, rail[1] + 7 * v, rail[2] - 7 * u, rail[3] - 7 * v),
              outline=with_alpha(lighten(WOOD[0], 0.35), 120), width=1.6 * u)
    cloth = (rail[0] + 30 * u, rail[1] + 28 * v, rail[2] - 30 * u, rail[3] - 28 * v)
    c.ellipse((cloth[0] - 3 * u, cloth[1] - 3 * v, cloth[2] + 3 * u, cloth[3] + 3 * v),
              fill=darken(WOOD[2], 0.5))
    c.ellipse(cloth, fill=rim)
    c.radial(cloth, lighten(centre, 0.06), middle, power=0.8, clip=True)
    _vignette(c, cloth, rim)
    inset = (cloth[0] + 26 * u, cloth[1] + 24 * v, cloth[2] - 26 * u, cloth[3] - 24 * v)
    c.ellipse(inset, outline=with_alpha(GOLD[0], 55), width=1.6 * u)
    c.ellipse((inset[0] + 6 * u, inset[1] + 6 * v, inset[2] - 6 * u, inset[3] - 6 * v),
              outline=with_alpha(GOLD[0], 28), width=1 * u)
    for i, suit in enumerate(("spade", "heart", "club", "diamond")):
        draw_suit(c, suit, W / 2 + (i - 1.5) * 34 * u, H * 0.5, 22 * u,
                  colour=with_alpha(lighten(centre, 0.25), 40))


def _vignette(c, cloth, rim):
    """Darkens the cloth towards its edge so the middle glows under the lamp."""
    x0, y0, x1, y1 = [round(v * c.k) for v in cloth]
    w, h = x1 - x0, y1 - y0
    t = Image.radial_gradient("L").resize((w, h), Image.BILINEAR)
    t = t.point(lambda x: int(min(255, max(0, (x - 120) * 1.9))))
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).ellipse([0, 0, w - 1, h - 1], fill=255)
    shade = Image.new("RGBA", (w, h), darken(rim, 0.35)[:3] + (0,))
    shade.putalpha(ImageChops.multiply(t, mask).point(lambda x: x * 200 // 255))
    c.img.alpha_composite(shade, (x0, y0))


def table_green(c):
    table(c, FELT_GREEN)


def table_blue(c):
    table(c, FELT_BLUE)


def _strip(c, trim_at_top):
    W, H = c.w, c.h
    c.gradient((0, 0, W, H), ["#4a2e1a", "#341f11", "#24150b"])
    for y in range(0, int(H), 6):
        c.rect((0, y, W, y + 1), fill=with_alpha("#000000", 18))
    y = 0 if trim_at_top else H - 4
    c.gradient((0, y, W, y + 4), [GOLD[0], GOLD[1], GOLD[2]])


def _slot(c, box, r=6, fill=("#1a0f08", "#2a190d")):
    c.gradient(box, list(fill), r=r)
    c.rect(box, outline=with_alpha(GOLD[1], 150), width=1, r=r)
    c.rect((box[0] + 1, box[1] + 1, box[2] - 1, box[3] - 1), outline=with_alpha("#000000", 120),
           width=1, r=r - 1)


def dilan(c):
    """The bottom strip: the local player's corner, the chat area and the buttons tray."""
    _strip(c, True)
    _slot(c, (5, 10, 100, 105))
    _slot(c, (172, 44, 306, 112))
    _slot(c, (308, 42, 622, 115), fill=("#0f0905", "#1c1109"))
    _slot(c, (636, 44, 1018, 115), r=8, fill=("#2b190c", "#3a2312"))


def dinglan(c):
    """The top strip: both opponents' corners and a title medallion."""
    _strip(c, False)
    W = c.w
    _slot(c, (3, 10, 82, 82))
    _slot(c, (688, 10, 767, 82))
    _slot(c, (160, 10, 330, 84))
    _slot(c, (846, 10, 1018, 84))
    cx = W / 2
    c.gradient((cx - 110, 18, cx + 110, 72), [GOLD[0], GOLD[1], GOLD[2]], r=26)
    c.gradient((cx - 106, 22, cx + 106, 68), ["#5a1a12", "#3a0d08"], r=23)
    for i, suit in enumerate(("spade", "heart", "club", "diamond")):
        colour = GOLD[0] if i % 2 == 0 else "#ff6b5e"
        draw_suit(c, suit, cx - 51 + i * 34, 45, 22, colour=colour)


def frame(c):
    """The window frame, cut in nine: 8-pixel sides, a 20-pixel title band and an
    8-pixel bottom band; the middle column and middle band repeat when stretched,
    so every edge lies on whole pixels (the picture is drawn without smoothing)."""
    W, H = c.w, c.h
    c.gradient((0, 0, W, H), [WOOD[1], WOOD[2]], horizontal=True)
    c.gradient((0, 20, 8, H - 8), ["#2a170a", WOOD[1], "#2a170a"], horizontal=True)
    c.gradient((W - 8, 20, W, H - 8), ["#2a170a", WOOD[1], "#2a170a"], horizontal=True)
    c.gradient((0, 0, W, 20), ["#6b4526", "#4a2d17", "#2e1a0c"])
    c.rect((0, 19, W, 20), fill=GOLD[1])
    c.rect((0, 0, W, 1), fill=lighten(WOOD[0], 0.4))
    c.gradient((0, H - 8, W, H), ["#2e1a0c", "#4a2d17", "#1b0f06"])
    c.rect((0, H - 8, W, H - 7), fill=GOLD[2])
    c.rect((7, 20, 8, H - 8), fill=GOLD[2])
    c.rect((W - 8, 20, W - 7, H - 8), fill=GOLD[2])


WINDOW_BUTTONS = {  # face: (top, bottom, glyph)
    "normal": ("#7a5534", "#4a2d17", "#f4e2c4"),
    "hover": ("#a8794c", "#6b4526", "#ffffff"),
    "pressed": ("#3a2312", "#5a3a20", "#e0c9a0"),
}


def window_button(c, kind, face):
    top, bottom, glyph = WINDOW_BUTTONS[face]
    W, H = c.w, c.h
    if kind == "close" and face == "hover":
        top, bottom = "#e8574a", "#b3261b"
    c.gradient((0.5, 0.5, W - 0.5, H - 0.5), [top, bottom], r=4)
    c.rect((0.5, 0.5, W - 0.5, H - 0.5), outline=GOLD[2], width=0.8, r=4)
    cx, cy = W / 2, H / 2 + (0.5 if face == "pressed" else 0)
    if kind == "close":
        c.line([(cx - 3.5, cy - 3.5), (cx + 3.5, cy + 3.5)], glyph, width=1.6)
        c.line([(cx + 3.5, cy - 3.5), (cx - 3.5, cy + 3.5)], glyph, width=1.6)
    else:
        c.line([(cx - 4, cy + 3), (cx + 4, cy + 3)], glyph, width=1.8)
