"""Speech bubbles: the word pictures of the bidding and the chat bubble shapes."""

from draw import with_alpha

BUBBLE_FILL = "#fffdf6"
BUBBLE_RIM = "#b08a5a"


def bubble(c, body, tail, fill=BUBBLE_FILL, rim=BUBBLE_RIM, shadow=True):
    """A rounded body with a tail; `tail` is (base point 1, tip, base point 2),
    the base points lying inside the body."""
    r = min(body[3] - body[1], body[2] - body[0]) * 0.32
    w = max(1.0, c.h / 50)
    if shadow:
        off = w * 1.2
        c.rect((body[0] + off, body[1] + off, body[2] + off, body[3] + off),
               fill=with_alpha("#000000", 60), r=r, blur=w)
    c.polygon(tail, fill=rim, outline=rim, width=w * 2)
    c.rect(body, fill=rim, r=r)
    inner = (body[0] + w, body[1] + w, body[2] - w, body[3] - w)
    c.polygon(tail, fill=fill)
    c.rect(inner, fill=fill, r=r - w)
    c.gradient((inner[0], inner[1] + (inner[3] - inner[1]) * 0.55, inner[2], inner[3]),
               [with_alpha("#f3e6c8", 0), with_alpha("#f3e6c8", 160)], r=r * 0.5)


def word_bubble(c, word, towards, colour):
    """A short word in a bubble whose tail points towards view `towards`."""
    W, H = c.w, c.h
    t = H * 0.22
    if towards == 0:
        body = (1.5, 1.5, W - 1.5, H - t)
        tail = ((W * 0.3, H - t - 4), (W * 0.2, H - 1.5), (W * 0.46, H - t - 4))
    elif towards == 1:
        body = (t, 1.5, W - 1.5, H - 5)
        tail = ((t + 4, H * 0.25), (1.5, H * 0.12), (t + 4, H * 0.52))
    else:
        body = (1.5, 1.5, W - t, H - 5)
        tail = ((W - t - 4, H * 0.25), (W - 1.5, H * 0.12), (W - t - 4, H * 0.52))
    bubble(c, body, tail)
    cx, cy = (body[0] + body[2]) / 2, (body[1] + body[3]) / 2
    size = c.fit_size(word, (body[2] - body[0]) * 0.8, (body[3] - body[1]) * 0.62, start=H * 0.5)
    c.text((cx, cy), word, size, colour, stroke=size * 0.04, stroke_fill=colour,
           shadow=(0.6, 0.8, with_alpha("#7a5a2a", 90)))


def speak_box(c, view):
    """The chat bubble shapes: the label sits inside, the corners stay clear."""
    W, H = c.w, c.h
    if view == 0:
        body = (2, 2, W - 2, H - 18)
        tail = ((26, H - 24), (12, H - 2), (48, H - 24))
    elif view == 1:
        body = (2, 22, W - 2, H - 3)
        tail = ((30, 30), (14, 2), (58, 30))
    else:
        body = (2, 2, W - 26, H - 3)
        tail = ((W - 34, 26), (W - 2, 40), (W - 34, 58))
    bubble(c, body, tail, fill="#ffffff", rim="#9a9a9a", shadow=False)


WORD_INK = {"landlord": "#b3121f", "bid": "#c05a00", "pass": "#3d5a80"}

# Word pictures: (id, word, ink, tail towards view)
WORDS = [(221, "我当地主", "landlord", 0), (225, "我当地主", "landlord", 1),
         (229, "我当地主", "landlord", 2)]
for _view in range(3):
    for _i, (_word, _ink) in enumerate((("10分", "bid"), ("20分", "bid"), ("过", "pass"))):
        WORDS.append((230 + 3 * _view + _i, _word, _ink, _view))

WORD_SIZE = (88, 56)
SPEAK_BOX_SIZES = [(174, 92), (208, 104), (208, 104)]
