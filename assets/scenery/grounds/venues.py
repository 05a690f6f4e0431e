"""The trial, the duelling ring and the four dungeons."""

import math

from flats import flat, rectangle, ring, star
from ground import SHORE, TOP, WATER, Ground, arena_distance, inside, outside
from kit.paint import BLUE, GOLD, GREEN, INK, IRON, ORANGE, PINK, PURPLE, RED, STONE, WHITE, WOOD, dark
from props import buildings, goods, plants, stones

# A round floor has to hold the corners of the arena.
ROUND = 17


def _beyond_round(x, z):
    return math.hypot(x, z) > ROUND + 2.5


def trial():
    ground = Ground(11, (0x2C4450, 0x38545C))
    ground.clearing((0x586078, 0x606880), 0xA8B0C4, 2, 0, ROUND)
    ground.paving(0x8890A8, 2.2, lambda x, z: math.hypot(x, z) < ROUND - 1)
    ground.lay(ring(0x4C5478, 6.2, 6.2) + ring(0x687090, ROUND, 2.2, 64), SHORE)
    ground.lay(ring(GOLD, 6.3, 0.3) + ring(GOLD, ROUND - 2.1, 0.25, 64) + star(0xD8A840, 5.2, 1.6, 4)
               + star(0x98A4C8, 3.8, 1.2, 4).turn(y=45).at(y=-0.005), WATER)
    ground.border([buildings.brazier(), buildings.banner(PURPLE)], 20, ROUND - 0.6, 2)
    ground.surround([buildings.pillar(STONE), plants.pine(0x286060), plants.pine(0x30705C)],
                    [stones.rock(0x68748C), plants.bush(0x347060)], where=_beyond_round)
    ground.effect("Embers")
    return ground


def arena():
    stone = 0xC8B498
    ground = Ground(12, (0x84705C, 0x907C64))
    ground.clearing((0xE4BC78, 0xF0CE8C), 0xA07848, 2, 0, ROUND)
    ground.paving(0xB09C80, 3, lambda x, z: math.hypot(x, z) > ROUND + 2 and abs(x) < 34 and z < 60)
    ground.ripples(0xD4A864, 4.2)
    ground.lay(ring(0xFFF4DC, 4.6, 0.3) + ring(0xFFF4DC, ROUND - 1.6, 0.3, 64), SHORE)
    for colour, side in ((BLUE, -1), (RED, 1)):
        ground.lay(ring(colour, 2.6, 0.35) + star(colour, 1.8, 0.8, 5), SHORE, z=side * 11.5)
        for angle in range(-75, 76, 25):
            x, z = (ROUND + 2.4) * math.sin(math.radians(angle)), (ROUND + 2.4) * math.cos(math.radians(angle))
            ground.put(buildings.banner(colour), x, side * z, scale=1 if side > 0 else 0.7)
    ground.border([buildings.wall(stone)], 36, ROUND + 0.6, 2)
    ground.pair(buildings.brazier(stone), 4.4, ROUND + 2)
    for x, z in ((5, 26), (14, 23), (21, 16), (26, 6), (26, -6)):
        ground.pair(buildings.pillar(stone, RED if z > 0 else BLUE), x, z)
    ground.scatter([buildings.tent(RED), buildings.tent(BLUE), goods.weapon_rack(), goods.barrel()], 7, lambda x,
                   z: math.hypot(x, z) > ROUND + 5)
    ground.strew([stones.pebbles(0xC8A068)], 6, inside)
    ground.effect("Petals")
    return ground


def dungeon_gold():
    stone = 0x8C6C58
    ground = Ground(13, (0x40282C, 0x503430))
    ground.clearing((0x543C38, 0x5C443C), GOLD, 8, 0)
    ground.paving(stone, 2.4)
    carpet = [rectangle(0, z, 5, 4) for z in range(-38, 104, 4)]
    ground.lay(flat(GOLD, *(rectangle(0, z, 5.7, 4) for z in range(-38, 104, 4))), SHORE)
    ground.lay(flat((0xA82838, 0xB83040), *carpet), WATER)
    ground.pair(buildings.brazier(stone), 4.2, 15.5)
    ground.surround([goods.coin_heap(1.6), buildings.pillar(stone, GOLD), goods.coin_heap(1.2)],
                    [goods.chest(RED), goods.coin_heap(0.6), goods.chest(BLUE)], 4.8,
                    lambda x, z: outside(x, z) and abs(x) > 5)
    ground.strew([goods.coins()], 4)
    ground.effect("Glints")
    return ground


def dungeon_stone():
    rock = 0x745868
    ground = Ground(14, (0x382838, 0x483444))
    ground.clearing((0x705660, 0x80646A), 0x54404C, wobble=0.8)
    ground.patches(0x8A6E72, 6, 2)
    ground.cracks(0x54404C, 7)
    for z in (-7, 17.5):
        for x in range(-40, 41, 2):
            ground.lay(flat(dark(WOOD, 0.15), rectangle(0, 0, 0.6, 2.6)), WATER, x, z)
            ground.lay(flat(IRON, rectangle(0, 0.75, 2, 0.22), rectangle(0, -0.75, 2, 0.22)), TOP, x, z)
            ground.reserve(x, z, 1.2)
    ground.put(goods.mine_cart(), -4, 17.5)
    ground.put(goods.mine_cart(), 17, -7)
    ground.pair(buildings.lantern(), 8, 15)
    for x in (9, 20):
        ground.pair(buildings.mine_frame(), x, 21)
    ground.surround([stones.crystals(0xFF70B8, "PinkLight", 1.6), stones.spires(rock), stones.spires(rock),
                     stones.rock(rock, size=2)],
                    [stones.crystals(PINK, None, 0.7), stones.rock(rock), goods.barrel()], 5)
    ground.strew([stones.shards(0xFF70B8), stones.pebbles(0x9C8088)], 3.8)
    ground.effect("Glints")
    return ground


def dungeon_dice():
    ground = Ground(15, (0x186858, 0x207860))
    ground.clearing((0x6850A8, 0x7058B4), GOLD, 30, 0, 15)
    ground.chequer(0xB8A8E4, 3, lambda x, z: arena_distance(x, 0) < 15 and abs(z) < 15, 0.05)
    ground.surround([goods.die(WHITE, INK, 1.7), goods.die(RED, WHITE, 1.4), goods.die(BLUE, WHITE, 1.2)],
                    [goods.chips(RED), goods.die(GOLD, INK, 0.6), goods.chips(BLUE), goods.chips(GREEN)], 6, lambda x,
                    z: max(abs(x), abs(z)) > 17)
    ground.effect("Glints")
    return ground


def dungeon_meat():
    ground = Ground(16, (0x8C8434, 0xA8903C))
    ground.clearing((0xBC9458, 0xCCA664), 0xA08444, wobble=0.8)
    ground.patches(0xB0A048, 6.5, 2.3)
    ground.put(goods.campfire(), 0, 18.5)
    ground.put(buildings.tent(0xE8D8B0), -6.5, 21, -25)
    ground.put(buildings.tent(0xC85840), 6.5, 21.5, 25)
    ground.border([buildings.fence(dark(WOOD, 0.15))], 36, gaps=0.3)
    ground.surround([plants.round_tree(ORANGE), plants.round_tree(0xE05030), plants.round_tree(0xF0B830),
                     plants.pine(0x587838)],
                    [goods.hay(), goods.barrel(), plants.log(), goods.hay(), goods.pumpkin(False, 0.8)])
    leaves = [star(colour, 0.34, 0.18, 5).at(y=0.02) for colour in (ORANGE, 0xD84828)]
    ground.strew(leaves + [plants.tuft(0x98903C)], 2.7)
    ground.effect("Leaves")
    return ground


def build():
    return {"Trial": trial(), "Arena": arena(), "DungeonGold": dungeon_gold(), "DungeonStone": dungeon_stone(),
            "DungeonDice": dungeon_dice(), "DungeonMeat": dungeon_meat()}
