"""Shields. The grip is at the origin and the face looks forward."""

from gear.themes import ANCIENT, EPIC, LEGEND, MAGIC, NORMAL, RARE, UNIQUE, halo, sign, wing
from kit.paint import dark, light, shaded
from kit.shape import group
from kit.solids import box, circle, crystal, jewel, relief, starburst, symmetric

OUTLINES = {
    "wood": circle(1, 14),
    "flint": ((0, 1), (0.7, 0.8), (1, 0.1), (0.8, -0.65), (0.1, -1), (-0.7, -0.78), (-1, -0.05), (-0.72, 0.7)),
    "copper": circle(1, 18),
    "bronze": starburst(1.04, 0.93, 10),
    "iron": circle(1.05, 8),
    "steel": symmetric((0, 0.9), (0.88, 0.9), (0.85, 0), (0.55, -0.65), (0, -1.1)),
    "tide": symmetric((0, 1.05), (0.4, 0.8), (0.9, 0.92), (0.85, -0.05), (0.55, -0.65), (0, -1.1)),
    "moss": symmetric((0, 1.02), (0.5, 0.95), (0.88, 0.65), (0.88, -0.05), (0.55, -0.7), (0, -1.1)),
    "amber": symmetric((0, 1.08), (0.9, 0.65), (0.85, -0.5), (0, -1.1)),
    "moonsilver": symmetric((0, 0.78), (0.4, 0.84), (0.78, 1.1), (0.95, 0.35), (0.65, -0.55), (0, -1.12)),
    "jade": symmetric((0, 1.08), (0.5, 0.95), (0.82, 0.5), (0.65, -0.3), (0, -1.3)),
    "coral": symmetric((0, 1.12), (0.22, 0.92), (0.52, 1), (0.62, 0.7), (0.92, 0.58), (0.7, -0.2), (0, -1.25)),
    "frost": symmetric((0, 1.25), (0.35, 0.8), (0.92, 0.75), (0.66, 0.1), (0.75, -0.35), (0.35, -0.6), (0, -1.3)),
    "thorn": symmetric((0, 1.2), (0.6, 0.8), (0.86, 0.25), (0.6, -0.55), (0, -1.3)),
    "gold": symmetric((0, 1.15), (0.8, 1), (0.8, -0.9), (0, -1.15)),
    "sandstorm": symmetric((0, 1.15), (0.45, 1.08), (0.72, 0.75), (0.9, -1.05), (0, -1.05)),
    "thunder": symmetric((0, 0.95), (0.88, 1.18), (0.68, 0.2), (0.88, -0.75), (0, -1.22)),
    "royal": symmetric((0, 1.25), (0.3, 0.98), (0.85, 1.1), (0.76, 0.3), (0.82, -0.7), (0.35, -0.95), (0, -1.25)),
    "amethyst": symmetric((0, 1.15), (0.85, 0.55), (0.85, -0.5), (0, -1.15)),
    "shadow": symmetric((0, 0.8), (0.85, 1.15), (0.9, 0), (0.4, -0.6), (0, -1.25)),
    "spirit": symmetric((0, 1.25), (0.5, 0.7), (0.9, 0), (0.7, -0.7), (0, -1.05)),
    "nightmare": symmetric((0, 1.1), (0.48, 1.1), (0.9, 0.45), (0.5, -1.15), (0, -1.15)),
    "ember": symmetric((0, 1.35), (0.32, 0.8), (0.7, 1.1), (0.9, 0.1), (0.6, -0.7), (0, -1.15)),
    "phoenix": symmetric((0, 1.15), (0.72, 0.8), (0.85, 0), (0.5, -0.6), (0.55, -1.05), (0.2, -0.92), (0, -1.4)),
    "dragon": symmetric((0, 0.95), (0.45, 0.9), (0.85, 1.25), (0.88, 0), (0.6, -0.35), (0.58, -0.75), (0, -1.3)),
    "sunforged": starburst(1.18, 0.92, 12),
    "blood moon": symmetric((0, 0.85), (0.4, 0.9), (0.65, 1.3), (0.98, 0.5), (0.78, -0.45), (0, -1.35)),
    "starfall": starburst(1.35, 0.85, 6),
    "daybreak": symmetric((0, 1.35), (0.35, 0.95), (0.88, 0.92), (0.92, 0.05), (0.55, -0.75), (0, -1.35)),
}


def faced(outline, rim, field):
    """A plate of about radius 1 with a raised rim; its face is at z = 0.2."""
    return relief(shaded(rim), outline, 0.13, 0.9) + relief(shaded(field), outline, 0.1, 0.55).scale(0.82).at(z=0.125)


def shield(theme, step):
    grade, outline = theme.grade, OUTLINES[theme.name]
    shape = faced(outline, theme.trim, theme.body) + sign(theme, 0.5 if grade < UNIQUE else 0.56).at(z=0.26)
    if theme.name == "wood":
        shape += group(box(dark(theme.body), 0.04, 1.4, 0.1).at(x, 0, 0.18) for x in (-0.36, 0.36))
    if grade == NORMAL:
        rivets = range(0, 360, 360 // (3 + step)) if step else ()
        shape += jewel(light(theme.body), 0.08).at(0, 0.87, 0.13).fan(*rivets)
    elif grade <= RARE:
        shape += group(jewel(light(theme.trim, 0.5), 0.06).at(x * 0.88, y * 0.88, 0.13) for x, y in outline)
    else:
        shape += group(jewel(theme.stone, 0.1).at(x * 0.86, y * 0.86, 0.14)
                       for x, y in outline[::1 + len(outline) // 14])
    if grade >= EPIC:
        shape += relief(light(theme.stone, 0.2), outline, 0.02, 0.9).scale(0.87, 0.87, 1).at(z=0.12).glowing()
    if grade == EPIC:
        angles = (38, 90, 142) if step % 2 == 0 else (62, 100, 135)
        shape += crystal((theme.trim, theme.stone), 0.16, 0.75, 4).at(y=0.68).fan(*angles).pair()
    if grade >= LEGEND:
        shape += wing(theme, 1.15).at(0.55, 0.1, -0.05).pair()
    if grade == ANCIENT:
        shape += halo(theme, 1.35).at(0, 0.1, -0.12)
    return shape.scale(0.56 + 0.025 * grade + (0.03 if grade >= MAGIC else 0))
