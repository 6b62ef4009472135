"""Every picture the client uses: numbered pictures by id, skins by name.

Each entry says its size in logical pixels, what it shows and how to paint it;
main.py renders every entry at 1x and 2x."""

from dataclasses import dataclass
from functools import partial
from typing import Callable

import bubbles
import buttons
import cards
import fans
import figures
import hud
import icons
import panels
import portraits
import tables
from suits import FOUR_COLOUR, SUITS

LARGE_CARD = (90, 120)
SMALL_CARD = (71, 94)
RANK_NAMES = {3: "3", 4: "4", 5: "5", 6: "6", 7: "7", 8: "8", 9: "9", 10: "10", 11: "J", 12: "Q",
              13: "K", 14: "A", 15: "2"}
SUIT_NAMES = {"diamond": "方块", "club": "梅花", "heart": "红心", "spade": "黑桃"}

# Opponents' fans, width and height for 1..20 hidden cards.
FAN_SIZE = [(78, 103), (92, 107), (108, 113), (119, 116), (132, 122), (142, 123), (154, 128),
            (166, 129), (175, 132), (185, 135), (193, 136), (197, 137), (204, 141), (209, 140),
            (211, 143), (213, 144), (214, 145), (215, 147), (215, 148), (215, 148)]
FAN_SIZE_RICH = [(78, 103), (97, 110), (116, 114), (134, 119), (151, 122), (165, 126), (177, 129),
                 (187, 133), (196, 136), (203, 140), (209, 144), (217, 146), (221, 150), (224, 153),
                 (228, 157), (229, 159), (229, 161), (230, 165), (230, 169), (230, 169)]


@dataclass
class Entry:
    key: object            # picture id (int) or skin name (str)
    size: tuple
    what: str
    paint: Callable
    fmt: str = "png"
    palette: bool = False  # store with 256 colours: for busy pictures that stay small on screen
    ss: int = 0            # supersampling; 0 picks by size, 1 draws straight on the pixel grid

    @property
    def stem(self):
        return str(self.key)


def _cards():
    out = []
    for s, suit in enumerate(SUITS):
        for j in range(3, 16):
            what = f"{SUIT_NAMES[suit]} {RANK_NAMES[j]}"
            out.append(Entry(16 * s + j, LARGE_CARD, what + " (large)", partial(cards.face, rank=j, suit=suit)))
            # The small set runs A, 2, 3 .. K per suit from 301 + 13 s.
            k = j - 1 if j <= 13 else j - 14
            out.append(Entry(301 + 13 * s + k, SMALL_CARD, what + " (small)",
                             partial(cards.face, rank=j, suit=suit)))
    out.append(Entry(16, LARGE_CARD, "black joker", partial(cards.joker, red=False)))
    out.append(Entry(17, LARGE_CARD, "red joker", partial(cards.joker, red=True)))
    out.append(Entry(18, LARGE_CARD, "card back", partial(cards.back, light=True)))
    out.append(Entry(353, SMALL_CARD, "black joker (small)", partial(cards.joker, red=False)))
    out.append(Entry(354, SMALL_CARD, "red joker (small)", partial(cards.joker, red=True)))
    # The four-colour deck redraws the two suits that change colour: diamonds
    # (blue) and clubs (green), from 600 + 16 s + j large and 700 + 16 s + j small.
    for s, suit in enumerate(SUITS[:2]):
        for j in range(3, 16):
            what = f"{SUIT_NAMES[suit]} {RANK_NAMES[j]}, four-colour deck"
            paint = partial(cards.face, rank=j, suit=suit, colours=FOUR_COLOUR)
            out.append(Entry(600 + 16 * s + j, LARGE_CARD, what + " (large)", paint))
            out.append(Entry(700 + 16 * s + j, SMALL_CARD, what + " (small)", paint))
    return out


def _fans():
    out = []
    for i in range(20):
        n = i + 1
        out.append(Entry(130 + i, FAN_SIZE[i], f"fan of {n} light backs",
                         partial(fans.fan, count=n, light=True), palette=True))
        out.append(Entry(260 + i, FAN_SIZE_RICH[i], f"fan of {n} dark backs",
                         partial(fans.fan, count=n, light=False), palette=True))
    return out


def _buttons():
    return [Entry(pid, size, f"button {caption}, {face}", partial(buttons.button, caption=caption, face=face))
            for pid, size, caption, face in buttons.button_pictures()]


def _figures():
    towards = {0: "down", 1: "left", 2: "right"}
    out = [Entry(pid, bubbles.WORD_SIZE, f"word {word}, tail {towards[view]}",
                 partial(bubbles.word_bubble, word=word, towards=view, colour=bubbles.WORD_INK[ink]))
           for pid, word, ink, view in bubbles.WORDS]
    out += [Entry(240 + i, (85, 84), f"portrait {'man' if i < 10 else 'woman'} {i % 10 + 1}",
                  partial(portraits.portrait, index=i)) for i in range(20)]
    out += [Entry(280 + t, (56, 36), f"ready mark OK, wealth tier {t}", partial(figures.ready_mark, tier=t))
            for t in range(3)]
    out.append(Entry(370, (48, 48), "landlord's pickaxe", figures.pickaxe))
    out.append(Entry(375, (250, 162), "cheering landlord", partial(figures.result_figure, cheering=True)))
    out.append(Entry(376, (250, 162), "crying landlord", partial(figures.result_figure, cheering=False)))
    out.append(Entry(500, LARGE_CARD, "dealer's pile", fans.dealer_pile))
    out += [Entry(pid, icons.LINK_SIZE, f"phrase link {caption}{', lighter' if light else ''}",
                  partial(icons.link, caption=caption, light=light)) for pid, caption, light in icons.LINKS]
    out += [Entry(pid, size, f"video icon {kind}{', hover' if hover else ''}",
                  partial(icons.icon, kind=kind, hover=hover)) for pid, size, kind, hover in icons.ICONS]
    names = ["medium", "small", "large"] * 2
    out += [Entry(pid, size, f"video window {names[pid - 540]}{' (small screen)' if pid > 542 else ''}",
                  partial(hud.video_window, pane=pane), fmt="jpg")
            for pid, size, pane in hud.VIDEO_WINDOWS]
    return out


def pictures():
    return sorted(_cards() + _fans() + _buttons() + _figures(), key=lambda e: e.key)


def skins():
    out = [
        Entry("table_green", (1024, 768), "table surface, green cloth", tables.table_green),
        Entry("table_blue", (1024, 768), "table surface, blue cloth", tables.table_blue),
        Entry("table_small", (800, 600), "table surface for small screens, green cloth", tables.table_green),
        Entry("dilan", (1024, 117), "bottom strip", tables.dilan),
        Entry("dinglan", (1024, 96), "top strip", tables.dinglan),
        Entry("frame", (46, 220), "window frame, cut in nine", tables.frame, ss=1),
        Entry("clock", (81, 38), "turn clock", hud.clock),
        Entry("location", (394, 39), "location panel", hud.location),
        Entry("difen", (80, 40), "base-score panel", hud.difen),
        Entry("video_frame", (126, 105), "frame around an opponent's video pane", hud.video_frame),
    ]
    for kind in ("close", "min"):
        for face in ("normal", "hover", "pressed"):
            out.append(Entry(f"{kind}_{face}", (22, 16), f"window {kind} button, {face}",
                             partial(tables.window_button, kind=kind, face=face)))
    out += [Entry(p.name, p.size, f"{p.title} window background", partial(panels.panel, p=p))
            for p in panels.PANELS]
    out += [Entry(f"vosset_item{i}", (91, 35), f"sound settings caption {caption}",
                  partial(panels.vosset_item, caption=caption))
            for i, caption in enumerate(panels.VOSSET_ITEMS)]
    tails = ["lower left", "upper left", "right"]
    out += [Entry(f"speakbox{v}", bubbles.SPEAK_BOX_SIZES[v], f"chat bubble, tail {tails[v]}",
                  partial(bubbles.speak_box, view=v)) for v in range(3)]
    return out
