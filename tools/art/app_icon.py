"""The program's icon: a fan of three cards on a round of table cloth, the
front card wearing the wild badge.  Written as SVG (the scalable icon) and
rendered by rsvg-convert at the freedesktop sizes.

usage: app_icon.py OUT_DIR ICON_NAME

Writes OUT_DIR/ICON_NAME.svg and OUT_DIR/<n>x<n>/ICON_NAME.png for every
size in SIZES."""

import os
import subprocess
import sys

from palette import BACK_DARK, CARD_EDGE, CARD_WHITE, FELT_GREEN, GOLD, RED_SUIT

SIZES = (16, 24, 32, 48, 64, 128, 256)


def card(angle, body):
    """One card turned by `angle` degrees about the fan's foot."""
    return (f'<g transform="rotate({angle} 128 214)">'
            f'<rect x="82" y="52" width="92" height="132" rx="11" fill="{CARD_WHITE}" '
            f'stroke="{CARD_EDGE}" stroke-width="3"/>{body}</g>')


def back():
    return (f'<rect x="90" y="60" width="76" height="116" rx="6" fill="{BACK_DARK["base"]}"/>'
            f'<path d="M128 84 L150 118 L128 152 L106 118 Z" fill="none" '
            f'stroke="{BACK_DARK["lattice"]}" stroke-width="5"/>')


def diamond(cx, cy, r):
    return (f'<path d="M{cx} {cy - r} L{cx + r * 0.72} {cy} L{cx} {cy + r} '
            f'L{cx - r * 0.72} {cy} Z" fill="{RED_SUIT}"/>')


def star(cx, cy, r):
    """A five-pointed star: the wild badge."""
    import math
    points = []
    for i in range(10):
        radius = r if i % 2 == 0 else r * 0.45
        a = math.radians(-90 + 36 * i)
        points.append(f"{cx + radius * math.cos(a):.1f},{cy + radius * math.sin(a):.1f}")
    return (f'<circle cx="{cx}" cy="{cy}" r="{r * 1.25:.1f}" fill="{GOLD[2]}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 1.1:.1f}" fill="{GOLD[1]}"/>'
            f'<polygon points="{" ".join(points)}" fill="{GOLD[0]}"/>')


def svg():
    felt = (f'<radialGradient id="felt" cx="50%" cy="45%" r="60%">'
            f'<stop offset="0" stop-color="{FELT_GREEN[0]}"/>'
            f'<stop offset="0.7" stop-color="{FELT_GREEN[1]}"/>'
            f'<stop offset="1" stop-color="{FELT_GREEN[2]}"/></radialGradient>')
    return "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">',
        f"<defs>{felt}</defs>",
        f'<circle cx="128" cy="128" r="120" fill="url(#felt)" stroke="{GOLD[2]}" stroke-width="8"/>',
        card(-24, back()),
        card(0, diamond(128, 118, 30)),
        card(24, diamond(128, 118, 30) + star(154, 78, 17)),
        "</svg>",
        "",
    ])


def main(out_dir, name):
    os.makedirs(out_dir, exist_ok=True)
    scalable = os.path.join(out_dir, f"{name}.svg")
    with open(scalable, "w", encoding="utf-8") as f:
        f.write(svg())
    for size in SIZES:
        folder = os.path.join(out_dir, f"{size}x{size}")
        os.makedirs(folder, exist_ok=True)
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o",
                        os.path.join(folder, f"{name}.png"), scalable], check=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
