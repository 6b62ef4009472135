"""Supersampled drawing surface.

Every picture is drawn in its logical (1x) coordinates on a Canvas whose
pixels are `scale * ss` times finer; `finish()` shrinks it with LANCZOS to
`scale` times the logical size.  The 2x pictures are therefore drawn from
the same vector description, never upscaled from the 1x ones.
"""

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

FONT_FILES = {
    "cjk": ("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0),
    "serif": ("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf", 0),
    "serif-narrow": ("/usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed-Bold.ttf", 0),
    "sans": ("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0),
}

_font_cache = {}


def font(name, px):
    px = max(1, int(round(px)))
    key = (name, px)
    if key not in _font_cache:
        path, index = FONT_FILES[name]
        _font_cache[key] = ImageFont.truetype(path, px, index=index)
    return _font_cache[key]


def rgba(c):
    if isinstance(c, str):
        c = c.lstrip("#")
        vals = [int(c[i:i + 2], 16) for i in range(0, len(c), 2)]
        return tuple(vals + [255] * (4 - len(vals)))
    return tuple(c) + (255,) * (4 - len(c))


def mix(a, b, t):
    a, b = rgba(a), rgba(b)
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#000000", t)


def with_alpha(c, a):
    c = rgba(c)
    return c[:3] + (int(a),)


def _supersampling(pixels_w, pixels_h):
    area = pixels_w * pixels_h
    if area > 1_500_000:
        return 2
    if area > 250_000:
        return 3
    return 4


class Canvas:
    def __init__(self, w, h, scale=1, bg=(0, 0, 0, 0), ss=None):
        self.w, self.h, self.scale = w, h, scale
        self.ss = ss or _supersampling(w * scale, h * scale)
        self.k = scale * self.ss
        self.img = Image.new("RGBA", (round(w * self.k), round(h * self.k)), rgba(bg))

    # -- coordinates -------------------------------------------------------
    def p(self, v):
        return v * self.k

    def pts(self, points):
        return [(x * self.k, y * self.k) for x, y in points]

    def _bbox(self, xs, ys, pad):
        x0 = max(0, int(min(xs) * self.k - pad - 2))
        y0 = max(0, int(min(ys) * self.k - pad - 2))
        x1 = min(self.img.width, int(max(xs) * self.k + pad + 3))
        y1 = min(self.img.height, int(max(ys) * self.k + pad + 3))
        return x0, y0, max(x1, x0 + 1), max(y1, y0 + 1)

    def layer_op(self, xs, ys, paint, pad=0, blur=0):
        """Runs paint(draw, dx, dy) on a transparent layer over the
        bounding box of xs/ys and composites it with alpha blending."""
        pad += blur * self.k * 3
        x0, y0, x1, y1 = self._bbox(xs, ys, pad)
        layer = Image.new("RGBA", (x1 - x0, y1 - y0), (0, 0, 0, 0))
        paint(ImageDraw.Draw(layer), -x0, -y0, layer)
        if blur:
            layer = layer.filter(ImageFilter.GaussianBlur(blur * self.k))
        self.img.alpha_composite(layer, (x0, y0))

    # -- shapes ------------------------------------------------------------
    def rect(self, box, fill=None, outline=None, width=1, r=0, blur=0):
        x0, y0, x1, y1 = box
        w = width * self.k

        def paint(d, dx, dy, _):
            b = [x0 * self.k + dx, y0 * self.k + dy, x1 * self.k + dx - 1, y1 * self.k + dy - 1]
            kw = dict(fill=rgba(fill) if fill else None,
                      outline=rgba(outline) if outline else None,
                      width=max(1, int(round(w))) if outline else 0)
            if r > 0:
                d.rounded_rectangle(b, radius=r * self.k, **kw)
            else:
                d.rectangle(b, **kw)
        self.layer_op([x0, x1], [y0, y1], paint, pad=w, blur=blur)

    def ellipse(self, box, fill=None, outline=None, width=1, blur=0):
        x0, y0, x1, y1 = box
        w = width * self.k

        def paint(d, dx, dy, _):
            b = [x0 * self.k + dx, y0 * self.k + dy, x1 * self.k + dx, y1 * self.k + dy]
            d.ellipse(b, fill=rgba(fill) if fill else None,
                      outline=rgba(outline) if outline else None,
                      width=max(1, int(round(w))) if outline else 0)
        self.layer_op([x0, x1], [y0, y1], paint, pad=w, blur=blur)

    def circle(self, cx, cy, r, **kw):
        self.ellipse((cx - r, cy - r, cx + r, cy + r), **kw)

    def polygon(self, points, fill=None, outline=None, width=1, blur=0):
        xs = [x for x, _ in points]
        ys = [y for _, y in points]
        w = width * self.k

        def paint(d, dx, dy, _):
            pts = [(x * self.k + dx, y * self.k + dy) for x, y in points]
            if fill:
                d.polygon(pts, fill=rgba(fill))
            if outline:
                d.line(pts + pts[:1], fill=rgba(outline), width=max(1, int(round(w))), joint="curve")
        self.layer_op(xs, ys, paint, pad=w, blur=blur)

    def line(self, points, fill, width=1, blur=0, round_caps=True):
        xs = [x for x, _ in points]
        ys = [y for _, y in points]
        w = width * self.k

        def paint(d, dx, dy, _):
            pts = [(x * self.k + dx, y * self.k + dy) for x, y in points]
            d.line(pts, fill=rgba(fill), width=max(1, int(round(w))), joint="curve")
            if round_caps:
                for x, y in (pts[0], pts[-1]):
                    d.ellipse([x - w / 2, y - w / 2, x + w / 2, y + w / 2], fill=rgba(fill))
        self.layer_op(xs, ys, paint, pad=w, blur=blur)

    def arc(self, box, start, end, fill, width=1):
        x0, y0, x1, y1 = box
        w = width * self.k

        def paint(d, dx, dy, _):
            b = [x0 * self.k + dx, y0 * self.k + dy, x1 * self.k + dx, y1 * self.k + dy]
            d.arc(b, start, end, fill=rgba(fill), width=max(1, int(round(w))))
        self.layer_op([x0, x1], [y0, y1], paint, pad=w)

    # -- fills ---------------------------------------------------------------
    def gradient(self, box, stops, r=0, horizontal=False, shape="rect", mask=None):
        """Fills box with a linear gradient through `stops` (colours spread
        evenly, or (t, colour) pairs), clipped to a rounded rect, an ellipse
        or a given L mask of the box's pixel size."""
        x0, y0, x1, y1 = box
        px0, py0 = int(round(x0 * self.k)), int(round(y0 * self.k))
        pw = max(1, int(round(x1 * self.k)) - px0)
        ph = max(1, int(round(y1 * self.k)) - py0)
        n = pw if horizontal else ph
        stops = _norm_stops(stops)
        line = [_sample(stops, i / max(1, n - 1)) for i in range(n)]
        strip = Image.new("RGBA", (n, 1) if horizontal else (1, n))
        strip.putdata(line)
        grad = strip.resize((pw, ph), Image.NEAREST)
        if mask is None:
            mask = Image.new("L", (pw, ph), 0)
            md = ImageDraw.Draw(mask)
            if shape == "ellipse":
                md.ellipse([0, 0, pw - 1, ph - 1], fill=255)
            elif r > 0:
                md.rounded_rectangle([0, 0, pw - 1, ph - 1], radius=r * self.k, fill=255)
            else:
                md.rectangle([0, 0, pw, ph], fill=255)
        grad.putalpha(ImageChops.multiply(grad.getchannel("A"), mask))
        self.img.alpha_composite(grad, (px0, py0))

    def radial(self, box, inner, outer, power=1.0, clip=False):
        """Elliptic radial blend from `inner` at the centre to `outer` at the
        box's edge (and beyond, towards its corners); clip=True keeps it
        inside the ellipse of the box."""
        x0, y0, x1, y1 = box
        px0, py0 = int(round(x0 * self.k)), int(round(y0 * self.k))
        pw = max(1, int(round(x1 * self.k)) - px0)
        ph = max(1, int(round(y1 * self.k)) - py0)
        # PIL's gradient reaches 181 on the inscribed circle; rescale so the
        # box's ellipse is exactly t = 1.
        t = Image.radial_gradient("L").resize((pw, ph), Image.BILINEAR)
        t = t.point(lambda v: int(255 * min(1.0, v / 181.0) ** power))
        a = Image.new("RGBA", (pw, ph), rgba(inner))
        b = Image.new("RGBA", (pw, ph), rgba(outer))
        blend = Image.composite(b, a, t)
        if clip:
            mask = Image.new("L", (pw, ph), 0)
            ImageDraw.Draw(mask).ellipse([0, 0, pw - 1, ph - 1], fill=255)
            blend.putalpha(ImageChops.multiply(blend.getchannel("A"), mask))
        self.img.alpha_composite(blend, (px0, py0))

    # -- text ----------------------------------------------------------------
    def text(self, xy, s, size, fill, face="cjk", anchor="mm", stroke=0, stroke_fill=None,
             shadow=None, blur=0, spacing=0):
        """Draws s at xy (logical) with the given anchor; shadow=(dx, dy, colour)."""
        f = font(face, size * self.k)
        x, y = xy
        if spacing:
            self._spaced_text(xy, s, size, fill, face, spacing, stroke, stroke_fill, shadow)
            return
        left, top, right, bottom = f.getbbox(s, anchor=anchor, stroke_width=int(stroke * self.k))
        xs = [x + left / self.k, x + right / self.k]
        ys = [y + top / self.k, y + bottom / self.k]
        if shadow:
            sdx, sdy, scol = shadow
            self.text((x + sdx, y + sdy), s, size, scol, face, anchor, stroke, scol, None, blur=0.6)

        def paint(d, dx, dy, _):
            d.text((x * self.k + dx, y * self.k + dy), s, font=f, fill=rgba(fill), anchor=anchor,
                   stroke_width=int(round(stroke * self.k)),
                   stroke_fill=rgba(stroke_fill) if stroke_fill else None)
        self.layer_op(xs, ys, paint, pad=stroke * self.k, blur=blur)

    def _spaced_text(self, xy, s, size, fill, face, spacing, stroke, stroke_fill, shadow):
        widths = [self.text_width(ch, size, face) for ch in s]
        total = sum(widths) + spacing * (len(s) - 1)
        x = xy[0] - total / 2
        for ch, w in zip(s, widths):
            self.text((x + w / 2, xy[1]), ch, size, fill, face, "mm", stroke, stroke_fill, shadow)
            x += w + spacing

    def text_width(self, s, size, face="cjk"):
        f = font(face, size * self.k)
        left, _, right, _ = f.getbbox(s)
        return (right - left) / self.k

    def fit_size(self, s, max_w, max_h, face="cjk", start=40):
        size = start
        while size > 4:
            f = font(face, size * self.k)
            left, top, right, bottom = f.getbbox(s)
            if (right - left) / self.k <= max_w and (bottom - top) / self.k <= max_h:
                return size
            size -= 0.5
        return size

    # -- composition -----------------------------------------------------------
    def paste(self, image, xy_px):
        self.img.alpha_composite(image, (int(round(xy_px[0])), int(round(xy_px[1]))))

    def sub(self, w, h):
        """A canvas of the same pixel density for a part drawn separately."""
        return Canvas(w, h, self.scale, ss=self.ss)

    def finish(self):
        size = (round(self.w * self.scale), round(self.h * self.scale))
        if self.img.size == size:
            return self.img.copy()
        return self.img.resize(size, Image.LANCZOS)


def _norm_stops(stops):
    if all(isinstance(s, tuple) and len(s) == 2 and isinstance(s[0], float) for s in stops):
        return [(t, rgba(c)) for t, c in stops]
    n = len(stops)
    return [(i / max(1, n - 1), rgba(c)) for i, c in enumerate(stops)]


def _sample(stops, t):
    if t <= stops[0][0]:
        return stops[0][1]
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            u = 0.0 if t1 == t0 else (t - t0) / (t1 - t0)
            return mix(c0, c1, u)
    return stops[-1][1]
