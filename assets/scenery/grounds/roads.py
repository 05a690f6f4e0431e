"""Grounds that are laid end to end along z."""

from flats import flat, rectangle
from ground import FIELD, Ground, Prop
from island import island
from kit.paint import PURPLE
from props import buildings, goods, plants, stones

# One segment of the event's runway.
NEAR, FAR = -40, 120


def pumpkin_lane():
    ground = Ground(31, (0x282850, 0x34305C), (-48, 48, NEAR, FAR))
    for z in range(NEAR, FAR, 4):
        ground.lay(flat((0x483C60, 0x504468), rectangle(0, z + 2, 9, 4)), FIELD, near=(0, z))
    ground.paving(0x80709C, 2, lambda x, z: abs(x) < 3.8, missing=0.03)
    for z in range(NEAR, FAR, 16):
        ground.pair(goods.pumpkin(), 5.6, z + 4, 20)
        ground.pair(buildings.lantern(), 5.4, z + 12)
        for step in range(5):
            ground.pair(buildings.fence(0x6C4C58), 7.4, z + step * 3.2, 90)
    for z in range(NEAR + 20, FAR, 40):
        ground.effect("Fireflies", z=z)
    ground.scatter([plants.dead_tree(0x40304C), plants.pine(0x2C4860), plants.round_tree(0x7848A0),
                    goods.pumpkin(True, 1.6),
                    buildings.tombstone(0x9894B8), goods.pumpkin(False), goods.hay()], 4.6, lambda x,
                    z: 9.5 < abs(x) < 34)
    ground.strew([plants.tuft(0x50608C), plants.small_mushrooms(PURPLE, 1)], 4, lambda x, z: 4.6 < abs(x) < 18, FAR)
    return ground


def sky_road(lands):
    """Behind the title: a road through the sky, past a piece of every world."""
    near, far = -102, 102
    ground = Ground(32, (0x6CC044, 0x84D050), (-8, 8, near, far))
    for z in range(near, far, 4):
        ground.lay(flat((0xE0C080, 0xECD094), rectangle(0, z + 2, 11, 4)), FIELD, near=(0, z))
    ground.patches(0xD4B070, 5, 0.6, lambda x, z: abs(x) < 4.5)
    ground.strew([plants.flowers(0xFF90C0), plants.flowers(0xFFE860), plants.tuft(0x48A038)], 2.4, lambda x,
                 z: 5.8 < abs(x) < 7.4)
    for step in range(64):
        ground.pair(buildings.fence(), 7.6, near + step * (far - near) / 64, 90)
    for index, land in enumerate(lands):
        side, z = (-1) ** index, near + (index + 0.5) * (far - near) / len(lands)
        afloat = island(land).turn(y=180).at(0, (-1, 5, 12, 2, 8)[index % 5], 0)
        ground.put(Prop(afloat, 16, shadow=False), side * (20 + index % 3 * 7), z)
    clouds = [Prop(stones.cloud(3).shape.at(0, height, 0), 14, shadow=False) for height in (-9, -6)]
    for index in range(30):
        ground.put(clouds[index % 2], (-1) ** (index // 2) * ground.random.uniform(13, 50),
                   ground.random.uniform(near, far))
    return ground


def build(lands):
    return {"Event": pumpkin_lane(), "Title": sky_road(lands)}
