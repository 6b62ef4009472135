"""The contact sheet: every numbered picture with its id, then the skins."""

from PIL import Image, ImageDraw

from draw import font

SHEET_W = 1800
GROUND = (46, 74, 58, 255)
LABEL = (255, 240, 200, 255)


def _cell(image, label, max_w):
    if image.width > max_w:
        image = image.resize((max_w, round(image.height * max_w / image.width)), Image.LANCZOS)
    f = font("sans", 11)
    text_w = int(f.getlength(label)) + 4
    w = max(image.width, text_w) + 8
    cell = Image.new("RGBA", (w, image.height + 22), (0, 0, 0, 0))
    cell.alpha_composite(image.convert("RGBA"), ((w - image.width) // 2, 2))
    ImageDraw.Draw(cell).text((w // 2, image.height + 12), label, font=f, fill=LABEL, anchor="mm")
    return cell


def _flow(cells, width):
    rows, row, x = [], [], 0
    for cell in cells:
        if row and x + cell.width > width:
            rows.append(row)
            row, x = [], 0
        row.append(cell)
        x += cell.width + 6
    if row:
        rows.append(row)
    return rows


def contact_sheet(pictures, skins):
    """pictures, skins: lists of (label, 1x image)."""
    heading = font("sans", 16)
    sections = [("Numbered pictures (id)", [_cell(im, label, 420) for label, im in pictures]),
                ("Skins (name, shown at most 420 wide)", [_cell(im, label, 420) for label, im in skins])]
    laid = [(title, _flow(cells, SHEET_W - 20)) for title, cells in sections]
    height = 10
    for _, rows in laid:
        height += 30 + sum(max(c.height for c in row) + 8 for row in rows)
    sheet = Image.new("RGBA", (SHEET_W, height), GROUND)
    d = ImageDraw.Draw(sheet)
    y = 10
    for title, rows in laid:
        d.text((10, y + 4), title, font=heading, fill=LABEL)
        y += 30
        for row in rows:
            x = 10
            for cell in row:
                sheet.alpha_composite(cell, (x, y))
                x += cell.width + 6
            y += max(c.height for c in row) + 8
    return sheet.convert("RGB")
