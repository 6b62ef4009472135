"""The colours of the whole table, in one place."""

RED_SUIT = "#c8102e"
BLACK_SUIT = "#1b1b1f"
# The four-colour deck: diamonds and clubs leave the red and the black.
BLUE_SUIT = "#1d5bc4"
GREEN_SUIT = "#16813a"
CARD_WHITE = "#fdfdfb"
CARD_EDGE = "#9a9a9a"

FELT_GREEN = ("#2f8a4a", "#1d6434", "#0f3f20")     # centre, middle, rim of the cloth
FELT_BLUE = ("#3278b4", "#1f5a8e", "#0f3458")
WOOD = ("#8a5a32", "#6b3f1f", "#3e220f")             # light, mid, dark
BACKDROP = ("#3a2618", "#1b110a")                    # room behind the table
GOLD = ("#ffe9a8", "#e2b84a", "#a9791c")             # light, mid, dark
PANEL = ("#4a3222", "#2c1c12")                       # side panel wood
PARCHMENT = ("#fbf4e2", "#efe1bd")
INK = "#3b2a1a"

BACK_LIGHT = {"base": "#2f7fc1", "deep": "#1f5f99", "lattice": "#8cc4ef", "emblem": "#ffffff"}
BACK_DARK = {"base": "#1a2b66", "deep": "#0e1a44", "lattice": "#c9a227", "emblem": "#e2b84a"}

# Button faces: top and bottom of the body gradient, caption, rim.
FACES = {
    "normal": ("#f6c34a", "#d9861a", "#4a2608", "#9a5a0c"),
    "blue": ("#5fb0f0", "#2368b8", "#ffffff", "#17407a"),
    "hover": ("#ffe08a", "#f0a83c", "#4a2608", "#b06d12"),
    "red": ("#ff6f5e", "#c51f1f", "#ffffff", "#7e1010"),
    "green": ("#7ad96a", "#2e9a3a", "#ffffff", "#1d5e22"),
    "grey": ("#cdcdcd", "#8e8e8e", "#ffffff", "#666666"),
}
