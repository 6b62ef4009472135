"""Glossy captioned buttons and the tables of every button picture."""

from draw import darken, lighten, with_alpha
from palette import FACES


def button(c, caption, face):
    """A rounded glossy button filling the canvas, captioned in the CJK font."""
    top, bottom, ink, rim = FACES[face]
    W, H = c.w, c.h
    r = min(H * 0.32, W * 0.3)
    m = max(0.8, H * 0.04)
    body = (m, m * 0.6, W - m, H - m * 1.4)
    c.rect((body[0], body[1] + m, body[2], body[3] + m * 0.9), fill=with_alpha("#000000", 80),
           r=r, blur=max(0.5, H * 0.03))
    c.gradient(body, [lighten(top, 0.15), top, bottom, darken(bottom, 0.08)], r=r)
    gloss = (body[0] + W * 0.06, body[1] + H * 0.05, body[2] - W * 0.06, body[1] + (body[3] - body[1]) * 0.5)
    c.gradient(gloss, [with_alpha("#ffffff", 170), with_alpha("#ffffff", 25)], r=r * 0.8)
    c.rect(body, outline=rim, width=max(0.8, H * 0.035), r=r)
    size = c.fit_size(caption, (body[2] - body[0]) * 0.78, (body[3] - body[1]) * 0.62, start=H * 0.6)
    cy = (body[1] + body[3]) / 2
    shade = "#000000" if ink.lower() in ("#ffffff", "#f4f4f4") else "#ffffff"
    c.text((W / 2, cy), caption, size, ink, shadow=(0, max(0.5, H * 0.025), with_alpha(shade, 110)))


def _pairs(captions_faces, first_id, size):
    return [(first_id + i, size, caption, face) for i, (caption, face) in enumerate(captions_faces)]


# Table buttons, entries 0..19 of their table: (caption, face).
TABLE_BUTTONS = [
    ("发送", "normal"), ("发送", "grey"),
    ("聊天", "normal"), ("聊天", "red"),
    ("开始", "normal"), ("开始", "red"), ("继续", "normal"), ("继续", "red"),
    ("设置", "normal"), ("设置", "hover"),
    ("隐藏", "normal"), ("隐藏", "hover"),
    ("战绩", "normal"), ("战绩", "hover"),
    ("历史", "normal"), ("历史", "hover"),
    ("规则", "normal"), ("规则", "hover"),
    ("退出", "normal"), ("退出", "hover"),
]

DIALOG_BUTTONS = [("确定", "blue"), ("确定", "red"), ("取消", "blue"), ("取消", "red"),
                  ("关闭", "normal"), ("开启", "green"), ("蓝底", "blue"), ("绿底", "green")]

PLAY_BUTTONS = [("出牌", "normal"), ("出牌", "green"), ("出牌", "grey"),
                ("提示", "normal"), ("提示", "green"), ("提示", "grey"),
                ("过", "normal"), ("过", "green"), ("过", "grey")]
SMALL_PLAY_BUTTONS = [("排序", "normal"), ("排序", "grey"), ("上一轮", "normal"), ("上一轮", "grey"),
                      ("恢复", "normal"), ("恢复", "grey")]
BID_BUTTONS = [("10分", "normal"), ("10分", "grey"), ("20分", "normal"), ("20分", "grey"),
               ("30分", "normal"), ("30分", "grey")]

SMALL = 0.78125   # scale of the small screen set


def _small(size):
    return (round(size[0] * SMALL), round(size[1] * SMALL))


def button_pictures():
    """Every button picture as (id, (w, h), caption, face)."""
    out = []
    out += [(150, (50, 30)) + TABLE_BUTTONS[0], (151, (50, 30)) + TABLE_BUTTONS[1]]
    out += [(150 + i, (60, 30)) + TABLE_BUTTONS[i] for i in range(2, 20)]
    out += [(281 + i, _small((60, 30))) + TABLE_BUTTONS[i] for i in range(2, 20)]
    out += _pairs(DIALOG_BUTTONS, 170, (65, 30))
    out += _pairs(PLAY_BUTTONS, 178, (60, 40))
    out += _pairs(SMALL_PLAY_BUTTONS, 187, (62, 25))
    out += _pairs(BID_BUTTONS, 212, (60, 40))
    return out
