"""Swords. The grip is at the origin and the blade points up."""

from gear.themes import ANCIENT, EPIC, LEGEND, MAGIC, NORMAL, RARE, UNIQUE, halo, sign, wing
from kit.features import sparkle
from kit.paint import LEATHER, dark, light
from kit.shape import NOTHING, group
from kit.solids import ball, blade, box, cone, crystal, hoop, rod, tube

GUARD = 0.32
# By grade.
LENGTHS = (1.5, 1.85, 1.95, 2.1, 2.3, 2.5, 2.75)
HALF_WIDTHS = (0.21, 0.21, 0.24, 0.3, 0.32, 0.38, 0.42)


def _toothed(teeth, depth, sway=0):
    stations = []
    for tooth in range(teeth):
        start = 0.78 * tooth / teeth
        stations += [(start, 1 - depth, sway * (-1) ** tooth), (start + 0.62 / teeth, 1.15, -sway * (-1) ** tooth)]
    return (*stations, (0.8, 0.85), (1, 0))


def _wavy(waves, sway):
    steps = waves * 2
    return ((0, 0.8),
            *((0.86 * i / steps, 1.12 - 0.45 * (i / steps) ** 2, sway * (-1) ** i) for i in range(1, steps + 1)),
            (1, 0))


# Stations of (height, half width, sideways shift), as shares of the grade's length and half width.
BLADES = {
    "wood": ((0, 0.9), (0.85, 0.95), (0.96, 0.55), (1, 0)),
    "flint": ((0, 0.7), (0.2, 1.3, 0.15), (0.35, 1.05, -0.1), (0.55, 1.35, 0.1), (0.72, 0.9, -0.15), (1, 0)),
    "copper": ((0, 1.3), (0.6, 0.9), (1, 0)),
    "bronze": ((0, 0.9), (0.25, 0.7), (0.68, 1.3), (1.05, 0)),
    "iron": ((0, 1.05), (0.88, 1.05), (1.12, 0)),
    "steel": ((0, 1), (0.84, 1), (1, 0)),
    "tide": _wavy(3, 0.22),
    "moss": ((0, 0.6), (0.35, 1.3), (0.7, 1.1), (1, 0)),
    "amber": ((0, 0.75), (0.78, 1.45), (1, 0)),
    "moonsilver": ((0, 1.3), (0.14, 0.8), (0.75, 0.8), (0.82, 1.25), (1.06, 0)),
    "jade": ((0, 0.75), (0.35, 0.85, 0.2), (0.7, 1.35, 0), (0.86, 1, -0.45), (1, 0, -1.5)),
    "coral": ((0, 0.6), (0.2, 1.25), (0.3, 0.9), (0.48, 1.45), (0.58, 1), (0.74, 1.2), (1, 0)),
    "frost": ((0, 0.7), (0.25, 1.4), (0.26, 0.8), (0.6, 1.25), (0.61, 0.7), (0.78, 0.85), (1.08, 0)),
    "thorn": ((0, 0.6), (0.3, 1.1, 0.35), (0.6, 1.15, 0.3), (0.85, 0.65, -0.25), (1.05, 0, -1.1)),
    "gold": ((0, 0.9), (0.8, 1.15), (1, 0)),
    "sandstorm": ((0, 0.55), (0.3, 0.55), (0.42, 0.9, 0.7), (0.65, 1.05, 1), (0.86, 0.85, 0.45), (1, 0, -0.9)),
    "thunder": ((0, 0.75), (0.36, 0.95, 0.55), (0.37, 0.95, -0.4), (0.68, 0.85, 0.5),
                (0.69, 0.8, -0.35), (1.05, 0, 0.3)),
    "royal": ((0, 1.25), (0.12, 0.9), (0.72, 0.9), (0.8, 1.2), (1.05, 0)),
    "amethyst": _toothed(3, 0.35),
    "shadow": ((0, 0.6), (0.2, 1.2, 0.3), (0.22, 0.7), (0.5, 1.3, 0.4), (0.52, 0.8, 0.1),
               (0.8, 1.15, 0.1), (1.02, 0, -1.2)),
    "spirit": _toothed(2, 0.5, 0.12),
    "nightmare": _toothed(5, 0.35),
    "ember": _wavy(3, 0.2),
    "phoenix": ((0, 0.6), (0.22, 1.35), (0.24, 0.8), (0.48, 1.25), (0.5, 0.75), (0.72, 1.05),
                (0.86, 0.55, 0.2), (1.03, 0, -0.3)),
    "dragon": _toothed(4, 0.25, 0.16),
    "sunforged": ((0, 0.7), (0.14, 1.3), (0.3, 0.85), (0.5, 1.15), (0.64, 0.85), (0.8, 1.15), (1.03, 0)),
    "blood moon": ((0, 0.7), (0.15, 1.1), (0.4, 0.85, 0.2), (0.72, 1.35, 0.2), (0.73, 0.95),
                   (0.88, 0.8, -0.2), (1, 0, -1)),
    "starfall": ((0, 0.7), (0.15, 1.15), (0.3, 0.8), (0.68, 0.85), (0.76, 1.4), (0.82, 0.75), (1.03, 0)),
    "daybreak": ((0, 0.8), (0.12, 1.35), (0.2, 1), (0.72, 1.1), (0.8, 1.4), (1.05, 0)),
}


def _blade(theme):
    length, half = LENGTHS[theme.grade], HALF_WIDTHS[theme.grade]
    stations = [(y * length, width * half, sum(shift) * half) for y, width, *shift in BLADES[theme.name]]
    metal = (dark(theme.body, 0.1), light(theme.body, 0.3))
    if theme.grade < UNIQUE:
        return blade(metal, stations, 0.18)
    # The richer blades are a thick core inside a bright edge.
    core = blade(metal, [(y * 0.93, width * 0.7, shift) for y, width, shift in stations], 0.28)
    if theme.grade == UNIQUE:
        return core + blade(light(theme.trim, 0.5), stations, 0.1)
    shape = core + blade((theme.stone, light(theme.stone, 0.55)), stations, 0.1).glowing(0.85)
    if theme.grade >= LEGEND:
        heights = (0.3, 0.45) if theme.grade == LEGEND else (0.3, 0.43, 0.56, 0.69)
        shape += group(sparkle(0.17, theme.stone).scale(1, 1, 3).at(0, y * length, 0.13) for y in heights).both_faces()
    return shape


def _guard(theme, step):
    trim, grade = theme.trim, theme.grade
    if grade == NORMAL:
        return box(trim, 0.56 + 0.08 * step, 0.16, 0.24, 0.05)
    sweep = (0.16, -0.14, 0.26, 0.02, 0.36)[step % 5]
    quillon = tube(trim, (0, 0, 0, 0.13), (0.32, sweep * 0.2, 0, 0.09), (0.5, sweep, 0, 0.07))
    if grade == MAGIC:
        return (quillon + ball(trim, 0.11, 6).at(0.5, sweep)).pair()
    if grade == RARE:
        curl = tube(trim, (0, 0, 0, 0.15), (0.4, -0.08, 0, 0.12), (0.62, 0.12, 0, 0.09), (0.56, 0.45, 0, 0))
        return curl + curl.turn(z=180) if step % 2 == 0 else curl.pair()
    if grade == EPIC:
        spikes = crystal(trim, 0.13, 0.9, 4).turn(z=-58) + crystal(theme.stone, 0.1, 0.62, 4).turn(z=-105).glowing(0.6)
        return (spikes + (wing(theme, 0.75) if step % 2 else NOTHING)).pair()
    return wing(theme, 0.8 + 0.07 * (grade - UNIQUE)).at(0.2, -0.04).pair()


def sword(theme, step):
    """`step` counts the themes of one grade."""
    grade = theme.grade
    hilt = _blade(theme) + _guard(theme, step)
    grip = rod(LEATHER if grade < UNIQUE else dark(theme.stone, 0.55), 0.085, 0.62, 6).at(y=-0.3)
    grip += ball(theme.trim, 0.135).at(y=-0.35)
    if grade >= MAGIC:
        size = 0.19 + 0.035 * grade
        mount = ball(theme.trim if grade < UNIQUE else dark(theme.body, 0.6), (size, size, 0.15), 10)
        mount += hoop(theme.trim, size, 0.05, 10).turn(x=90).scale(1, 1, 2)
        hilt += (mount + sign(theme, size * 0.85).at(z=0.17).both_faces()).at(y=0.05)
    if grade >= RARE:
        grip += hoop(theme.trim, 0.09, 0.03, 6).at(y=-0.1) + crystal(theme.stone, 0.11, 0.3).turn(x=180).at(y=-0.42)
    if theme.name == "thorn":
        hilt += group(cone(theme.trim, 0.09, 0.3, 4).turn(z=-65).at(0.28, y) for y in (0.55, 0.9, 1.25))
    if grade == ANCIENT:
        hilt += halo(theme, 0.78).at(y=0.55)
    return hilt.at(y=GUARD) + grip
