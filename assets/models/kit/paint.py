"""Colours are 0xRRGGBB. A paint is a colour, or a pair that fades from a shape's foot to its top."""

WHITE = 0xFFFFFF
INK = 0x251A2E
BLUSH = 0xFF9A96
TONGUE = 0xF0607A
SKIN = 0xFFD3AC
BONE = 0xF6EDD5
WOOD = 0xA9703C
LEATHER = 0x74462A
STONE = 0x9499A6
IRON = 0x8792A6
STEEL = 0xD3DEEE
NIGHT = 0x474064
BRONZE = 0xCE8A4A
GOLD = 0xFFC630
RED = 0xE83E44
ORANGE = 0xFF8A26
YELLOW = 0xFFE45C
GREEN = 0x55C24A
TEAL = 0x2BC7B4
ICE = 0x96E8FF
BLUE = 0x3B82F0
PURPLE = 0x9552EA
PINK = 0xFF8AC0
FLAME = (0xFF5A1E, 0xFFE45C)


def channels(colour):
    return (colour >> 16, colour >> 8 & 255, colour & 255)


def mix(first, second, share):
    red, green, blue = (round(a + (b - a) * share) for a, b in zip(channels(first), channels(second)))
    return red << 16 | green << 8 | blue


def light(colour, share=0.35):
    return mix(colour, 0xFFFFF4, share)


def dark(colour, share=0.3):
    """Grows richer before it grows dim, so that yellows turn amber and not muddy."""
    red, green, blue = (channel * channel // 255 for channel in channels(colour))
    return mix(mix(colour, red << 16 | green << 8 | blue, min(1, share * 2)), 0x221238, share * 0.7)


def shaded(colour):
    """Deeper at the foot and brighter at the top, which makes a plain shape look round."""
    return (dark(colour, 0.16), light(colour, 0.14))
