"""The 29 themes that swords, shields and rings share, from the humblest to the rarest."""

from collections import namedtuple

from kit.features import CRESCENT, bat_wing, bolt, crown, feather_wing, flame, horn, skull, star
from kit.paint import BLUE, BONE, GOLD, ICE, INK, IRON, LEATHER, RED, STEEL, WHITE, WOOD, YELLOW, dark, light, shaded
from kit.solids import ball, box, crystal, dome, hoop, jewel, leaf, relief, slab, spot, starburst, symmetric

NORMAL, MAGIC, RARE, UNIQUE, EPIC, LEGEND, ANCIENT = range(7)

# `emblem` paints the theme's sign, of radius 1 and facing forward, in the colour it is given.
Theme = namedtuple("Theme", "name grade body trim stone emblem")


def boss(paint):
    return dome(shaded(paint), (0.6, 0.45, 0.6), 10).turn(x=90)


def gem(paint):
    return jewel(paint, 0.62, 0.8)


def drop(paint):
    return relief(paint, symmetric((0, 1), (0.55, 0), (0.6, -0.45), (0.32, -0.82), (0, -0.9)), 0.3)


def sprig(paint):
    return leaf(paint, 0.7, 1.5, 0.3).at(y=-0.7) + leaf(paint, 0.55, 1.1, 0.25).fan(-52, 52).at(y=-0.7)


def moon(paint):
    return slab(shaded(paint), CRESCENT, 0.35).scale(0.85)


def scallop(paint):
    return leaf(paint, 0.55, 1.5, 0.4).fan(-48, -24, 0, 24, 48).at(y=-0.7)


def snowflake(paint):
    arm = box(paint, 0.16, 1, 0.2).at(y=0.5) + box(paint, 0.12, 0.36, 0.18).at(y=0.18).fan(-48, 48).at(y=0.52)
    return arm.fan(*range(0, 360, 60))


def rose(paint):
    return (ball(dark(paint, 0.15), (0.42, 0.42, 0.2)).at(y=0.5).fan(*range(0, 360, 72)) +
            jewel(paint, 0.5, n=5).at(z=0.15))


def sun(paint):
    return relief(shaded(paint), starburst(1.1, 0.62, 10), 0.15) + boss(light(paint, 0.4)).scale(0.9)


def pyramid(paint):
    return relief(paint, ((0, 0.95), (0.9, -0.6), (-0.9, -0.6)), 0.45)


def cluster(paint):
    return crystal(paint, 0.36, 1.7).at(y=-0.75) + crystal(paint, 0.27, 1.2).fan(-38, 38).at(y=-0.75)


def evil_eye(paint):
    lid = relief(paint, symmetric((0, 0.58), (0.55, 0.42), (1, 0), (0.55, -0.42), (0, -0.58)), 0.2, 0.6)
    return lid + spot(INK, 0.16, 0.48).at(z=0.22)


def fire(paint):
    return flame(1.7, (dark(paint, 0.05), light(paint, 0.7))).scale(1, 1, 0.5).at(y=-0.8)


def death(paint):
    return skull(0.8, paint).scale(1, 1, 0.55)


def dragon_eye(paint):
    return evil_eye(paint) + horn(0.8).turn(z=15).at(0.35, 0.35).pair()


THEMES = (
    Theme("wood", NORMAL, 0xC99256, LEATHER, WOOD, boss),
    Theme("flint", NORMAL, 0x7F8594, 0xB89868, 0x5F6574, pyramid),
    Theme("copper", NORMAL, 0xE07F4E, LEATHER, 0xF0A070, boss),
    Theme("bronze", NORMAL, 0xD0A04C, 0x8A5F2E, 0xE8C070, sun),
    Theme("iron", NORMAL, 0xA9B3C4, 0x5A6378, STEEL, boss),
    Theme("steel", MAGIC, STEEL, IRON, RED, gem),
    Theme("tide", MAGIC, 0x5AB0FF, STEEL, 0x1E62E0, drop),
    Theme("moss", MAGIC, 0x8FC46A, WOOD, 0x2E9A3C, sprig),
    Theme("amber", MAGIC, 0xFFBE55, 0x9A5A2A, 0xFF7A14, gem),
    Theme("moonsilver", MAGIC, 0xDDE2FF, 0x7C7FD0, 0x8FA8FF, moon),
    Theme("jade", RARE, 0x46D698, GOLD, 0x14A868, gem),
    Theme("coral", RARE, 0xFF8F86, 0xFFF0D8, 0x3AD6D0, scallop),
    Theme("frost", RARE, ICE, 0x4C8CE0, WHITE, snowflake),
    Theme("thorn", RARE, 0x4FA048, 0x6A4030, 0xF03A5A, rose),
    Theme("gold", UNIQUE, GOLD, 0xE08A1E, RED, gem),
    Theme("sandstorm", UNIQUE, 0xEBC888, GOLD, 0x1EC8D8, pyramid),
    Theme("thunder", UNIQUE, 0x5C6CC8, GOLD, YELLOW, lambda paint: bolt(1, paint)),
    Theme("royal", UNIQUE, 0xF4F7FF, GOLD, BLUE, lambda paint: crown(0.85, GOLD, paint).scale(1, 1.2, 0.4).at(y=-0.6)),
    Theme("amethyst", EPIC, 0xA860F5, STEEL, 0xE8A0FF, cluster),
    Theme("shadow", EPIC, 0x453E66, 0x8A7FC0, 0xB45CFF, moon),
    Theme("spirit", EPIC, 0x22B8B0, 0xD8FFF6, 0x7CFFE0, fire),
    Theme("nightmare", EPIC, 0x5A2470, BONE, 0xFF3C8C, death),
    Theme("ember", LEGEND, 0xE8481E, 0x4A3A48, 0xFFA81E, fire),
    Theme("phoenix", LEGEND, 0xFF7A28, GOLD, 0xFF3C50, scallop),
    Theme("dragon", LEGEND, 0xC8283C, GOLD, 0x8CF03C, dragon_eye),
    Theme("sunforged", LEGEND, 0xFFCE3C, 0xFFF6DC, 0xFF7A1E, sun),
    Theme("blood moon", ANCIENT, 0x8E1834, 0x40304C, 0xFF3C46, moon),
    Theme("starfall", ANCIENT, 0x3C3CB4, STEEL, 0x7CE8FF, lambda paint: star(paint, 1.05)),
    Theme("daybreak", ANCIENT, 0xFFF8E8, GOLD, 0xFFA028, sun),
)


def sign(theme, size):
    shape = theme.emblem(theme.stone).scale(size)
    return shape.glowing(0.45) if theme.grade >= EPIC else shape


def wing(theme, span):
    """A right wing: webbed for the dark themes and feathered for the rest."""
    if theme.name in ("shadow", "nightmare", "dragon", "blood moon", "ember"):
        return bat_wing(span, theme.body if theme.name == "dragon" else theme.stone, theme.trim).turn(z=14)
    return feather_wing(span, (theme.stone if theme.grade >= LEGEND else theme.trim, light(theme.trim, 0.5)))


def halo(theme, radius):
    ring = hoop(light(theme.stone, 0.3), 1, 0.05, 20).turn(x=90)
    rays = relief(theme.stone, symmetric((0, 0.3), (0.09, 0), (0, -0.12)), 0.05).at(y=1.05)
    return (ring + rays.fan(*range(22, 382, 45))).scale(radius).glowing()
