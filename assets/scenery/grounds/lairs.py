"""Where the three great bosses wait, at z = 10. Their loot flies far, so the floors are wide."""

from flats import blob, ring
from ground import SHORE, TOP, WATER, Ground, arena_distance
from kit.paint import IRON, ORANGE, RED, TEAL
from props import buildings, goods, plants, stones

WIDE = 21
BOSS_Z = 10
# The camera of these fights sees farther.
BOUNDS = (-64, 64, -40, 136)


def _within(x, z):
    return arena_distance(x, z) < WIDE - 1


def _beyond(x, z):
    return arena_distance(x, z) > WIDE + 1.5


def dragon_nest():
    rock = 0x7C4438
    ground = Ground(21, (0x482428, 0x603028), BOUNDS)
    ground.clearing((0x84503C, 0x9C6444), 0x68382C, wobble=1, radius=WIDE)
    ground.patches(0x784834, 8, 2.6, _within)
    ground.cracks(0xFF7A1C, 8, _within, 0.3, 1)
    for x, z in ((-14, 28), (12, 31), (27, 6), (-27, -2)):
        ground.pool(x, z, 4.5, 0xFF6818, 0x8C2414, 1)
    ground.pair(stones.nest(RED), 10, 17, scale=1.3)
    ground.put(goods.coin_heap(1.6), 0, 20)
    ground.surround([stones.spires(rock, ORANGE), stones.rock(rock, size=2.2), stones.spires(rock, ORANGE),
                     plants.dead_tree(0x302028)],
                    [stones.nest(TEAL), stones.rock(rock), stones.ribs(0.8)], 7, _beyond)
    ground.strew([stones.bone(), stones.pebbles(0x583430), stones.pebbles(0xB07858), stones.shards(ORANGE)], 5.5)
    ground.effect("Embers")
    return ground


def dark_armory():
    stone = 0x50506C
    ground = Ground(22, (0x1C1C2C, 0x28283C), BOUNDS)
    ground.clearing((0x282434, 0x4C2C30), 0xE8601C, 8, 0, WIDE)
    ground.paving(stone, 3, _within)
    ground.lay(ring(0x302C40, 7, 7), SHORE, z=BOSS_Z)
    ground.lay((ring(ORANGE, 7.2, 0.4) + ring(0xE8501C, 5.4, 0.25, 6)).glowing(), WATER, z=BOSS_Z)
    ground.pair(goods.anvil(), 10.5, 18, 15, 1.3)
    ground.border([buildings.wall(stone), buildings.wall(stone), buildings.brazier(stone, IRON)], 48, WIDE + 1, 8)
    ground.paving(0x30304A, 5, lambda x, z: max(abs(x), abs(z)) > WIDE + 3.5 and abs(x) < 45 and z < 110)
    for z in range(-33, 110, 12):
        for x in (9, 28, 44):
            if max(x, abs(z)) > WIDE + 3:
                ground.pair(buildings.pillar(stone, 0xB84820, 7 if z > 0 else 3), x, z, scale=1.3)
                ground.pair(goods.weapon_rack(), x + 8, z + 1, scale=1.3)
    for z in range(27, 75, 12):
        ground.pair(buildings.banner(0x982030), 4, z + 3, scale=1.3)
    ground.pool(0, 28, 2.6, 0xFF6818, 0x50506C, 1)
    ground.scatter([goods.anvil(), goods.barrel()], 11, lambda x, z: WIDE + 3 < max(abs(x), abs(z)) < 50)
    ground.effect("Embers")
    return ground


def world_boss():
    rock = 0x8C6C74
    ground = Ground(23, (0x745860, 0x886868), BOUNDS)
    ground.clearing((0xA8886C, 0xB89878), 0x947468, wobble=1.1, radius=WIDE)
    ground.patches(0xC0A07C, 7.5, 2.6, _within)
    ground.cracks(0x8C6C5C, 6.5, _within)
    for colour, layer, size in ((0xE0C488, WATER, 8.5), (0xC8A068, WATER + 0.5, 6.8), (0x8C603C, TOP, 5.2)):
        ground.lay(blob(colour, 0, 40).scale(size), layer, z=BOSS_Z)
    ground.reserve(0, BOSS_Z, 8)
    ground.pair(stones.ribs(1.5), 16, 17, 30)
    ground.surround([stones.spires(rock), stones.spires(rock), plants.dead_tree(0x54404C), stones.rock(rock, size=2.2)],
                    [stones.rock(rock), stones.crystals(0xA860E0, None, 0.7)], 7.5, _beyond)
    ground.strew([stones.bone(), stones.pebbles(rock), stones.pebbles(rock), plants.tuft(0x8C7458)], 6)
    ground.effect("Dust")
    return ground


def build():
    return {"DragonNest": dragon_nest(), "DarkArmory": dark_armory(), "WorldBoss": world_boss()}
