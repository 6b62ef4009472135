"""Backgrounds of the side windows and dialogs: a wooden frame, a gilded title
ribbon, cream insets where lists and pictures sit, and drawn window buttons."""

from dataclasses import dataclass, field

from draw import darken, with_alpha
from palette import GOLD, PARCHMENT, WOOD


@dataclass
class Panel:
    name: str
    size: tuple
    title: str
    insets: list = field(default_factory=list)      # cream boxes under lists
    frames: list = field(default_factory=list)      # gilt frames under portraits
    buttons: list = field(default_factory=list)     # (box, glyph) drawn window buttons
    rows: list = field(default_factory=list)        # striped rows (y0, y1)
    text: str = ""                                  # a notice printed on the panel
    icon: str = ""                                  # a symbol beside the notice
    title_at: tuple = None                          # centre of the title ribbon


def _cols(xs, y0, w, h):
    return [(x - 2, y0 - 2, x + w + 2, y0 + h + 2) for x in xs]


PANELS = [
    Panel("score", (500, 450), "战绩板",
          insets=_cols((8, 176, 344), 72, 153, 254)[:2] + _cols((344,), 72, 145, 254)
          + _cols((8, 176), 336, 153, 98) + _cols((344,), 336, 145, 98),
          frames=_cols((8, 168, 336), 16, 45, 41),
          buttons=[((449, 1, 472, 24), "min"), ((474, 1, 497, 24), "close")],
          title_at=(256, 8)),
    Panel("hero", (550, 400), "英雄榜",
          insets=_cols((8, 144, 280, 416), 80, 129, 310),
          frames=_cols((144, 280, 416), 24, 41, 41),
          buttons=[((512, 8, 529, 25), "min"), ((530, 8, 547, 25), "close")],
          title_at=(232, 11)),
    Panel("information", (220, 330), "玩家信息",
          rows=[(36 + 32 * i, 62 + 32 * i) for i in range(9)]),
    Panel("chupai", (180, 64), "出牌非法", text="出牌不合规则！", icon="warn",
          buttons=[((137, 1, 155, 17), "min"), ((158, 1, 176, 17), "close")],
          title_at=(56, 9)),
    Panel("talk", (320, 180), "聊天记录", insets=[(7, 16, 314, 176)],
          buttons=[((297, 1, 313, 16), "close")], title_at=(160, 8)),
    Panel("huifu", (320, 180), "快捷短语", insets=[(7, 16, 314, 174)],
          buttons=[((297, 1, 313, 16), "close")], title_at=(160, 8)),
    Panel("vosset", (220, 330), "音效设置",
          rows=[(36 + 56 * i, 80 + 56 * i) for i in range(4)]),
    Panel("exit", (300, 150), "退出游戏", icon="door"),
    Panel("other_exit", (300, 150), "提示", icon="info"),
    Panel("reconnect", (300, 150), "重新连接", icon="plug"),
]


def _ribbon(c, cx, cy, text, h):
    size = h * 0.72
    w = c.text_width(text, size) + h * 2.2
    c.polygon([(cx - w / 2 - h * 0.5, cy - h * 0.35), (cx - w / 2, cy - h * 0.35), (cx - w / 2, cy + h * 0.55),
               (cx - w / 2 - h * 0.5, cy + h * 0.55), (cx - w / 2 - h * 0.2, cy + h * 0.1)],
              fill=GOLD[2])
    c.polygon([(cx + w / 2 + h * 0.5, cy - h * 0.35), (cx + w / 2, cy - h * 0.35), (cx + w / 2, cy + h * 0.55),
               (cx + w / 2 + h * 0.5, cy + h * 0.55), (cx + w / 2 + h * 0.2, cy + h * 0.1)],
              fill=GOLD[2])
    box = (cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2)
    c.gradient(box, [GOLD[0], GOLD[1], GOLD[2]], r=h * 0.25)
    c.rect(box, outline=darken(GOLD[2], 0.3), width=0.8, r=h * 0.25)
    c.text((cx, cy + 0.3), text, size, "#4a2608", shadow=(0, 0.6, with_alpha("#fff6d0", 160)))


def _window_button(c, box, glyph):
    x0, y0, x1, y1 = box
    r = (x1 - x0) / 2
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    top, bottom = ("#f06a5a", "#a8231a") if glyph == "close" else ("#e9c46a", "#b07d1c")
    c.gradient(box, [top, bottom], shape="ellipse")
    c.circle(cx, cy, r, outline=darken(bottom, 0.35), width=0.8)
    k = r * 0.42
    if glyph == "close":
        c.line([(cx - k, cy - k), (cx + k, cy + k)], "#ffffff", width=r * 0.22)
        c.line([(cx + k, cy - k), (cx - k, cy + k)], "#ffffff", width=r * 0.22)
    else:
        c.line([(cx - k, cy), (cx + k, cy)], "#ffffff", width=r * 0.22)


def _icon(c, kind, cx, cy, s):
    if kind == "warn":
        c.polygon([(cx, cy - s), (cx + s * 1.1, cy + s * 0.8), (cx - s * 1.1, cy + s * 0.8)],
                  fill="#f1c40f", outline="#8a6d00", width=s * 0.1)
        c.text((cx, cy + s * 0.18), "!", s * 1.2, "#3b2a1a", face="sans")
    elif kind == "door":
        c.rect((cx - s * 0.6, cy - s, cx + s * 0.6, cy + s), fill=WOOD[0], outline=WOOD[2], width=s * 0.1,
               r=s * 0.1)
        c.circle(cx + s * 0.35, cy, s * 0.1, fill=GOLD[1])
        c.polygon([(cx + s * 0.7, cy - s * 0.2), (cx + s * 1.2, cy), (cx + s * 0.7, cy + s * 0.2)],
                  fill="#c0392b")
    elif kind == "info":
        c.circle(cx, cy, s, fill="#2e86c1", outline="#1b4f72", width=s * 0.1)
        c.text((cx, cy + s * 0.05), "i", s * 1.4, "#ffffff", face="serif")
    elif kind == "plug":
        c.arc((cx - s, cy - s, cx + s, cy + s), 300, 240, "#27ae60", width=s * 0.25)
        c.polygon([(cx - s * 0.25, cy - s * 1.3), (cx - s * 0.25, cy - s * 0.7),
                   (cx - s * 0.85, cy - s * 0.95)], fill="#27ae60")


def panel(c, p):
    W, H = c.w, c.h
    r = min(W, H) * 0.06 if min(W, H) > 100 else 6
    c.gradient((0, 0, W, H), [WOOD[0], WOOD[1], WOOD[2]], r=r)
    c.rect((0, 0, W, H), outline=darken(WOOD[2], 0.4), width=1, r=r)
    m = 4 if min(W, H) > 100 else 3
    body = (m, m, W - m, H - m)
    c.gradient(body, [PARCHMENT[0], PARCHMENT[1]], r=r * 0.7)
    c.rect(body, outline=GOLD[2], width=1, r=r * 0.7)
    c.rect((m + 2.5, m + 2.5, W - m - 2.5, H - m - 2.5), outline=with_alpha(GOLD[1], 110), width=0.7,
           r=r * 0.6)
    for y0, y1 in p.rows:
        c.rect((12, y0, W - 12, y1), fill=with_alpha("#e9d8ae", 150), r=5)
        c.rect((12, y0, W - 12, y1), outline=with_alpha(GOLD[2], 90), width=0.6, r=5)
    for box in p.insets:
        # A list flush with the window's edge keeps its inset inside the frame.
        box = (max(box[0], m + 1), box[1], min(box[2], W - m - 1), min(box[3], H - m - 1))
        c.rect(box, fill="#fffaf0", r=3)
        c.rect(box, outline=with_alpha(WOOD[1], 150), width=0.8, r=3)
    for box in p.frames:
        c.rect(box, fill=with_alpha(GOLD[1], 90), r=4)
        c.rect(box, outline=GOLD[2], width=1, r=4)
    title_at = p.title_at or (W / 2, 17 if H > 100 else 10)
    _ribbon(c, title_at[0], title_at[1], p.title, 14 if H > 100 else 12)
    for box, glyph in p.buttons:
        _window_button(c, box, glyph)
    if p.text:
        size = c.fit_size(p.text, W - 60, H * 0.4)
        c.text((W / 2 + 12, H * 0.62), p.text, size, "#9b1c12",
               shadow=(0, 0.7, with_alpha("#ffffff", 150)))
        _icon(c, p.icon, W / 2 - c.text_width(p.text, size) / 2 - 6, H * 0.62, 9)
    elif p.icon:
        _icon(c, p.icon, 34, H * 0.5, 14)


VOSSET_ITEMS = ["背景音乐", "系统声音", "功能声音", "牌桌颜色", "四色牌"]


def vosset_item(c, caption):
    """The caption plaques of the sound settings window."""
    W, H = c.w, c.h
    c.gradient((0.5, 0.5, W - 0.5, H - 0.5), ["#6b4526", "#4a2d17"], r=H * 0.3)
    c.rect((0.5, 0.5, W - 0.5, H - 0.5), outline=GOLD[1], width=1, r=H * 0.3)
    c.circle(12, H / 2, 4, fill=GOLD[1])
    size = c.fit_size(caption, W - 30, H * 0.55)
    c.text((W / 2 + 6, H / 2), caption, size, GOLD[0], shadow=(0, 0.8, with_alpha("#000000", 150)))
