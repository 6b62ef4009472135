"""Small icons of the video bars and windows, and the quick-phrase links."""

from draw import with_alpha

ICON_BASE = "#2c3e50"


def _plate(c, hover):
    """Rounded dark plate behind each icon; lighter under the pointer."""
    W, H = c.w, c.h
    top, bottom = ("#5d7a96", "#36506a") if hover else ("#3f556b", "#22313f")
    c.gradient((0.3, 0.3, W - 0.3, H - 0.3), [top, bottom], r=W * 0.22)
    c.rect((0.3, 0.3, W - 0.3, H - 0.3), outline=with_alpha("#ffffff", 90 if hover else 50),
           width=0.5, r=W * 0.22)


def _glyph(c, kind, ink):
    W, H = c.w, c.h
    cx, cy = W / 2, H / 2
    u = min(W, H) / 16
    if kind == "album":
        c.rect((cx - 5 * u, cy - 5 * u, cx + 5 * u, cy + 5 * u), outline=ink, width=1.1 * u, r=1 * u)
        c.polygon([(cx - 4 * u, cy + 4 * u), (cx - 1 * u, cy), (cx + 1 * u, cy + 2 * u),
                   (cx + 2.5 * u, cy + 0.5 * u), (cx + 4 * u, cy + 4 * u)], fill=ink)
        c.circle(cx + 2 * u, cy - 2.2 * u, 1.1 * u, fill=ink)
    elif kind == "enlarge":
        c.circle(cx - 1 * u, cy - 1 * u, 4 * u, outline=ink, width=1.2 * u)
        c.line([(cx + 2 * u, cy + 2 * u), (cx + 5.5 * u, cy + 5.5 * u)], ink, width=1.8 * u)
        c.line([(cx - 3 * u, cy - 1 * u), (cx + 1 * u, cy - 1 * u)], ink, width=1 * u)
        c.line([(cx - 1 * u, cy - 3 * u), (cx - 1 * u, cy + 1 * u)], ink, width=1 * u)
    elif kind == "photo":
        c.rect((cx - 6 * u, cy - 3 * u, cx + 6 * u, cy + 5 * u), fill=ink, r=1.3 * u)
        c.rect((cx - 2.5 * u, cy - 5 * u, cx + 2.5 * u, cy - 2 * u), fill=ink, r=0.6 * u)
        c.circle(cx, cy + 1 * u, 2.6 * u, fill=ICON_BASE)
        c.circle(cx, cy + 1 * u, 1.5 * u, fill=ink)
    elif kind == "music":
        c.line([(cx - 2 * u, cy + 4 * u), (cx - 2 * u, cy - 5 * u), (cx + 4 * u, cy - 6 * u),
                (cx + 4 * u, cy + 3 * u)], ink, width=1.2 * u)
        c.ellipse((cx - 5.5 * u, cy + 2 * u, cx - 1.5 * u, cy + 5.5 * u), fill=ink)
        c.ellipse((cx + 0.5 * u, cy + 1 * u, cx + 4.5 * u, cy + 4.5 * u), fill=ink)
    elif kind == "close":
        c.line([(cx - 4 * u, cy - 4 * u), (cx + 4 * u, cy + 4 * u)], ink, width=1.8 * u)
        c.line([(cx + 4 * u, cy - 4 * u), (cx - 4 * u, cy + 4 * u)], ink, width=1.8 * u)
    elif kind == "reopen":
        c.ellipse((cx - 6 * u, cy - 3.5 * u, cx + 6 * u, cy + 3.5 * u), outline=ink, width=1.1 * u)
        c.circle(cx, cy, 2 * u, fill=ink)
    elif kind == "larger":
        c.line([(cx - 4.5 * u, cy), (cx + 4.5 * u, cy)], ink, width=1.8 * u)
        c.line([(cx, cy - 4.5 * u), (cx, cy + 4.5 * u)], ink, width=1.8 * u)
    elif kind == "smaller":
        c.line([(cx - 4.5 * u, cy), (cx + 4.5 * u, cy)], ink, width=1.8 * u)


def icon(c, kind, hover=False):
    _plate(c, hover)
    _glyph(c, kind, "#ffffff" if hover else "#e6edf3")


# (id, size, kind, hover)
ICONS = [
    (520, (16, 16), "album", False), (521, (16, 16), "enlarge", False),
    (522, (16, 16), "photo", False), (523, (16, 16), "music", False),
    (524, (16, 16), "close", False),
    (525, (16, 16), "album", True), (526, (16, 16), "enlarge", True),
    (527, (16, 16), "photo", True), (528, (16, 16), "music", True),
    (529, (16, 16), "close", True),
    (530, (16, 16), "reopen", False),
    (531, (15, 16), "close", False), (532, (15, 16), "larger", False),
    (533, (15, 16), "smaller", False),
    (534, (16, 16), "reopen", True),
]


def link(c, caption, light):
    """A quick-phrase link: an underlined caption with a small speech mark."""
    W, H = c.w, c.h
    ink = "#fff3b0" if light else "#f0c24a"
    c.rect((0.5, 0.5, W - 0.5, H - 0.5), fill=with_alpha("#000000", 70 if light else 40), r=H * 0.4)
    c.polygon([(3, 3), (12, 3), (12, 8.5), (7, 8.5), (4.5, 11), (5, 8.5), (3, 8.5)], fill=ink)
    size = c.fit_size(caption, W - 18, H - 2)
    c.text((15, H / 2), caption, size, ink, anchor="lm")
    x1 = 15 + c.text_width(caption, size)
    c.line([(15, H - 1.2), (x1, H - 1.2)], with_alpha(ink, 200), width=0.7, round_caps=False)


LINKS = [(516, "短语1", False), (517, "短语2", False), (518, "短语1", True), (519, "短语2", True)]
LINK_SIZE = (57, 13)
