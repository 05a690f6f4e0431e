"""Grounds that are laid end to end along z."""

from flats import flat, rectangle
from ground import FIELD, Ground
from kit.paint import PURPLE
from props import buildings, goods, plants

# One segment of the event's runway.
NEAR, FAR = -40, 120


def pumpkin_lane():
    ground = Ground(31, (0x282850, 0x34305C), (-48, 48, NEAR, FAR))
    for z in range(NEAR, FAR, 4):
        ground.lay(flat((0x483C60, 0x504468), rectangle(0, z + 2, 9, 4)), FIELD, near=(0, z))
    ground.paving(0x80709C, 2, lambda x, z: abs(x) < 3.8, missing=0.08)
    for z in range(NEAR, FAR, 16):
        ground.pair(goods.pumpkin(), 5.6, z + 4, 20)
        ground.pair(buildings.lantern(), 5.4, z + 12)
        for step in range(5):
            ground.pair(buildings.fence(0x6C4C58), 7.4, z + step * 3.2, 90)
    for z in range(NEAR + 20, FAR, 40):
        ground.effect("Fireflies", z=z)
    ground.scatter([plants.dead_tree(0x40304C), plants.pine(0x2C4860), plants.round_tree(0x7848A0), goods.pumpkin(True, 1.6),
                    buildings.tombstone(0x9894B8), goods.pumpkin(False), goods.hay()], 4.6, lambda x, z: 9.5 < abs(x) < 34)
    ground.strew([plants.tuft(0x50608C), plants.small_mushrooms(PURPLE, 1)], 4, lambda x, z: 4.6 < abs(x) < 18)
    return ground


def build():
    return {"Event": pumpkin_lane()}
