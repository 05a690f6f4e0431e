"""What people have left standing: treasure, tools and harvest."""

from functools import lru_cache

from flats import contour, filled
from ground import Prop
from kit.paint import GOLD, GREEN, INK, IRON, ORANGE, PINK, RED, STEEL, WOOD, YELLOW, dark, light, shaded
from kit.shape import NOTHING, group
from kit.solids import ball, blade, box, cone, dome, hoop, jewel, lathe, rod, slab, spot, tube
from props.buildings import block
from props.stones import crystals

PIPS = {1: ((0, 0),), 2: ((-1, -1), (1, 1)), 3: ((-1, -1), (0, 0), (1, 1)), 4: ((-1, -1), (-1, 1), (1, -1), (1, 1)),
        5: ((-1, -1), (-1, 1), (0, 0), (1, -1), (1, 1))}


def coins():
    coin = filled(dark(GOLD, 0.15), contour(0.3, 7)).at(y=0.02) + filled(YELLOW, contour(0.2, 6)).at(y=0.04)
    return coin + coin.at(0.55, 0, 0.3)


@lru_cache(None)
def coin_heap(size=1):
    heap = lathe((0xD88A14, YELLOW), ((2.2, 0), (1.4, 0.9), (0.6, 1.6), (0, 1.8)), 9, flat=True)
    coin = rod(light(GOLD, 0.4), 0.3, 0.1, 6)
    loose = group(coin.turn(x=40).at(0, y, z).around(4, z * 90) for y, z in ((0.5, 1.8), (1.2, 1.1)))
    gems = jewel(RED, 0.3).turn(x=-45).at(0, 0.95, 1.4).around(2, 160)
    return Prop((heap + loose + gems + rod(GOLD, 0.34, 1, 6).at(2.1, 0, -0.9)).glowing(0.25).scale(size), 2.2 * size)


@lru_cache(None)
def chest(colour):
    body = block(shaded(colour), 2.2, 1.1, 1.5) + rod(light(colour, 0.1), 0.75, 2.2, 8).turn(z=90).at(1.1, 1.1)
    strap = block(GOLD, 0.25, 1.1, 1.56) + rod(GOLD, 0.8, 0.25, 8).turn(z=90).at(0.125, 1.1)
    return Prop(body + strap.at(0.75).pair() + box(GOLD, 0.4, 0.5, 0.2).at(0, 1, -0.78), 1.4, turns=False)


@lru_cache(None)
def barrel():
    staves = lathe(shaded(WOOD), ((0.62, 0), (0.8, 0.8), (0.62, 1.6)), 8, flat=True)
    return Prop(staves + rod(IRON, 0.76, 0.14).at(y=0.35) + rod(IRON, 0.76, 0.14).at(y=1.1), 0.9)


@lru_cache(None)
def mine_cart():
    tub = lathe(shaded(IRON), ((1.1, 0.4), (1.5, 1.6)), 4, flat=True).turn(y=45).scale(1.2, 1, 0.85)
    wheel = rod(INK, 0.42, 0.2, 8).turn(x=90).at(0.7, 0.42, 0.7).pair().both_faces()
    return Prop(tub + wheel + crystals(PINK).shape.scale(0.7, 0.45, 0.6).at(y=1.3), 1.5, turns=False)


@lru_cache(None)
def die(colour, pip, size=1):
    def face(count):
        return group(spot(pip, 0.2).at(x * 0.48, y * 0.48, 1.005) for x, y in PIPS[count])

    faces = face(5).turn(x=-90) + group(face(count).turn(y=90 * i) for i, count in enumerate((1, 3, 4, 2)))
    return Prop((box(colour, 2, 2, 2, 0.2) + faces).at(y=1).scale(size), 1.5 * size)


@lru_cache(None)
def chips(colour):
    return Prop(group(rod(light(colour, 0.8) if i % 2 else colour, 0.85, 0.28, 10).at(0.07 * (i % 3), 0.28 * i)
                      for i in range(5)), 1)


@lru_cache(None)
def hay():
    roll = rod((0xD8A838, 0xF4D468), 0.95, 1.8, 9) + rod(0xC08C2C, 0.5, 1.84, 7).at(y=-0.02) + rod(dark(WOOD), 0.98,
                                                                                                   0.12, 9).at(y=0.85)
    return Prop(roll.turn(z=90).at(0.9, 0.9), 1.3)


@lru_cache(None)
def campfire():
    logs = tube(dark(WOOD), (0, 0.1, 1, 0.2), (0, 0.7, 0.1, 0.16), n=4).around(5)
    return Prop(hoop(shaded(IRON), 1.2, 0.3, 7).at(y=0.1) + logs, 1.6, (("Torch", 0.4, 1.3), ("WarmLight", 0, 1.8)),
                shadow=False)


@lru_cache(None)
def anvil():
    iron = slab(shaded(IRON), ((-0.8, 0), (0.8, 0), (0.4, 0.6), (0.9, 0.9), (1.8, 1.4), (-1.1, 1.4), (-1.1, 1),
                               (-0.4, 0.6)), 0.9)
    return Prop(rod(dark(WOOD), 1, 0.6, 7, flat=True) + iron.at(y=0.6)
                + box(ORANGE, 1.1, 0.14, 0.3).glowing().at(y=2.07), 1.4, turns=False)


def sword(paint, guard=GOLD):
    """3 long, with its grip at the origin."""
    return blade(paint, ((0.4, 0.24), (2.4, 0.3),
                         (3, 0))) + box(guard, 0.95, 0.18, 0.22).at(y=0.4) + rod(dark(WOOD), 0.09, 0.6, 4).at(y=-0.2)


@lru_cache(None)
def weapon_rack():
    frame = block(dark(WOOD), 0.3, 2.8, 0.3).at(1.7).pair() + box(WOOD, 3.8, 0.25, 0.25).at(y=2.3) + block(WOOD, 3.8,
                                                                                                           0.3, 0.9)
    return Prop(frame + group(sword(STEEL).turn(x=8).at(x, 0.5, -0.45) for x in (-1.05, 0, 1.05)), 1.9, turns=False)


@lru_cache(None)
def pumpkin(carved=True, size=1):
    shape = dome((0xD85A10, 0xFFA030), (0.62, 0.8, 0.66), 6, -60).at(0, 0.7, 0.45).around(6, 30)
    shape += cone(dark(GREEN), 0.2, 0.7, 4).turn(z=15).at(y=1.3)
    eye = slab(YELLOW, ((0.14, 0.1), (0.58, 0.1), (0.36, 0.46)), 0.3).pair()
    grin = slab(YELLOW, ((-0.6, -0.06), (-0.3, -0.4), (0.3, -0.4), (0.6, -0.06), (0.2, -0.2), (0, -0.08), (-0.2, -0.2)),
                0.3)
    shape += (eye + grin).glowing().turn(x=22).at(0, 0.88, -0.9) if carved else NOTHING
    return Prop(shape.scale(size), 1.1 * size, (("WarmLight", 0, 1.3 * size),) if carved else (), not carved,
                not carved)


@lru_cache(None)
def beach_ball():
    return Prop((ball(RED, 0.6) + ball(0xFFFFFF, (0.62, 0.62, 0.3))
                 + ball(YELLOW, (0.3, 0.62, 0.62))).turn(z=30).at(y=0.6), 0.7)
