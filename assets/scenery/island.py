"""The picture of a world: a piece of it afloat, with its own props."""

from itertools import cycle

from flats import blob
from kit.paint import dark, mix
from kit.shape import group
from kit.solids import cone, lathe

RADIUS = 8.5
TALL_SPOTS = ((0.3, 4.8, 1.2), (-4.6, 3.2, 0.95), (5, 2.6, 0.9))
LOW_SPOTS = ((-6, -1.6, 1), (6, -2, 1), (-2.2, 1.6, 0.8), (3.2, -5.4, 0.8))
LITTER_SPOTS = ((-3.5, -4.8), (-1, -6.4), (1.2, -2), (-2, -2.4), (3, 0.4), (0.6, -4.6))


def island(ground):
    turf = ground.paint[0]
    rock = mix(dark(turf, 0.35), 0x7A5240, 0.55)
    crag = cone((rock, dark(rock, 0.4)), 3.4, 5, 6, flat=True).turn(x=180)
    shape = lathe((dark(turf, 0.2), turf), ((RADIUS, -0.9), (RADIUS + 0.2, -0.3), (RADIUS - 0.2, 0)), 18)
    shape += lathe((dark(rock, 0.3), rock), ((0, -8), (4.5, -4.2), (RADIUS - 0.8, -2.4), (RADIUS - 0.2, -0.8)), 9,
                   flat=True)
    shape += crag.at(0, -1.6, 4.2).around(5, 20)
    shape += blob(ground.field_paint[0], 1, 32).scale(5.4, 1, 4.6).at(0, 0.05, -2)
    for props, spots in ((ground.tall, TALL_SPOTS), (ground.low, LOW_SPOTS)):
        shape += group(prop.shape.scale(size).at(x, 0, z) for prop, (x, z, size) in zip(cycle(props), spots))
    shape += group(thing.scale(1.4).at(x, 0.1, z) for thing, (x, z) in zip(cycle(ground.litter), LITTER_SPOTS))
    # Pictures are taken from +z, and grounds are seen from -z.
    return shape.turn(y=180)
