"""The ten worlds of the road."""

import math

from flats import band, blob, ring, star
from ground import (ARENA, BASE, EDGE, FIELD, MARK, PATTERN, SHORE, TOP, WATER, Ground, anywhere, arena_distance,
                    inside, outside)
from kit.paint import BLUE, GOLD, ICE, ORANGE, PINK, PURPLE, RED, STONE, TEAL, WHITE, YELLOW
from props import buildings, goods, plants, stones


def meadow():
    ground = Ground(1, (0x4FAE45, 0x6CC04A))
    ground.clearing((0x8AD056, 0x9CDA60), 0x74C04C)
    ground.chequer((0x98D860, 0xA8E26C), 3)
    ground.pool(-9, 22, 4.2, 0x4CC0F0, 0xE6D89A)
    ground.border([buildings.fence()], 36, gaps=0.2)
    ground.surround([plants.round_tree(0x48B048, RED), plants.round_tree(0xFF9CC4), plants.round_tree(0x74C83C),
                     plants.round_tree(0x38A058)],
                    [plants.bush(0x40A848, WHITE), stones.rock(STONE), plants.bush(0x58B83C, PINK), plants.stump()])
    ground.strew([plants.flowers(WHITE), plants.flowers(PINK), plants.flowers(YELLOW)], 5.2)
    ground.strew([plants.tuft(0x58B040)], 3)
    ground.effect("Petals")
    return ground


def forest():
    ground = Ground(2, (0x1F6A44, 0x2E8048))
    ground.clearing((0x4A9C50, 0x62AE54), 0x38884A, wobble=0.7)
    ground.patches(0x6CB658, 6, 2.2)
    ground.patches(0x98905A, 10, 2.4, layer=MARK)
    ground.surround([plants.giant_mushroom(RED), plants.pine(0x1E8058), plants.giant_mushroom(PURPLE),
                     plants.pine(0x2C9450), plants.pine(0x187060)],
                    [plants.log(), plants.fern(0x50B850), plants.stump(), stones.rock(0x78888C, 0x70B050),
                     plants.fern(0x38A868)], 4.6)
    ground.strew([plants.small_mushrooms(RED), plants.tuft(0x3C9044), plants.small_mushrooms(ORANGE),
                  plants.tuft(0x78C058), plants.tuft(0x3C9044)], 2.9)
    ground.effect("Fireflies")
    return ground


def beach():
    ground = Ground(3, (0xEED49A, 0xF6E2B0))
    ground.field_paint = (0x48D0D8, 0x48D0D8)

    def coast(x):
        return 19 + 1.3 * math.sin(x * 0.3) + 0.5 * math.sin(x * 0.8)

    for colour, layer, start, width in ((0xD8BC84, EDGE, -1.6, 4), (WHITE, FIELD, 0, 3), (0x8CEADC, PATTERN, 0.6, 6),
                                        (0x48D0D8, MARK, 3.4, 9), ((0x28A8DC, 0x30B8E0), SHORE, 9, 84)):
        line = [(x, coast(x + start)) for x in range(-48, 49)]
        ground.lay(band(colour, line, start, width), layer)

    def dry(x, z):
        return z < coast(x) - 2

    ground.ripples(WHITE, 5, lambda x, z: z > coast(x) + 2.5, WATER)
    ground.ripples(0xDEC084, 3.6, dry)
    ground.pool(17, -3, 2.6, 0x60D8DC, 0xD8BC84)
    ground.put(buildings.parasol(RED), 6, 14.6)
    ground.pair(plants.palm(), 11, 15.2, 170)
    ground.put(plants.palm(), -4, 15.6, 20)
    ground.surround([plants.palm(), plants.palm(), buildings.parasol(BLUE)],
                    [stones.rock(0xB0A498), goods.beach_ball(), plants.fern(0x48B858), goods.barrel()],
                    where=lambda x, z: outside(x, z) and dry(x, z))
    ground.scatter([stones.rock(0x8894A8)], 13, lambda x, z: z > coast(x) + 3)
    ground.strew([stones.starfish(0xFF7858), stones.shell(PINK), stones.shell(WHITE), stones.pebbles(0xC8B498)], 4.2,
                 dry)
    ground.effect("Glints", z=38)
    return ground


def desert():
    sandstone = 0xE8C088
    ground = Ground(4, (0xD8923C, 0xE8AC50))
    ground.clearing((0xECB860, 0xF4C874), 0xE0A24C, wobble=0.8)
    ground.paving(0xF2D49A, 2.2, lambda x, z: math.hypot(x - 3, z - 4) < 6 or math.hypot(x + 8, z + 7) < 4, missing=0.3)
    ground.ripples(0xD49440, 3.8, anywhere, SHORE)
    ground.pool(10, 23, 3.6, 0x38C8D0, 0x88B848)
    ground.put(plants.palm(), 14, 25, 160)
    ground.border([buildings.pillar(sandstone, height=2, whole=False), stones.rock(0xC07840),
                   buildings.wall(sandstone)], 21, gaps=0.3)
    ground.surround([buildings.pillar(sandstone, TEAL), plants.cactus(), plants.cactus(),
                     stones.rock(0xB86838, size=2)],
                    [plants.barrel_cactus(), stones.rock(0xC07840), stones.ribs(0.5)], 6.5)
    ground.strew([stones.pebbles(0xC88848), plants.tuft(0xB0983C), stones.bone(), stones.pebbles(0xC88848)], 5)
    ground.effect("Dust")
    return ground


def swamp():
    water, bank = 0x3C9C78, 0x4A4C2C
    ground = Ground(5, (0x3C5C38, 0x4E6C38))
    ground.clearing((0x74843E, 0x8A9048), 0x5A6C34, wobble=0.9)
    ground.patches(0x747440, 6, 2.2)
    pad = blob(0x84CC50).scale(0.7).at(y=0.02)
    for x, z, size in ((-7, 20, 4.6), (8, 22, 5), (19, 4, 4), (-19, -3, 4), (3, -20, 4.4), (-2, 33, 5), (6, 6, 1.9),
                       (-7, -5, 2.2)):
        ground.pool(x, z, size, water, bank)
        ground.lay(pad + star(PINK, 0.36, 0.17, 6).at(y=0.1), TOP, x + size * 0.4, z)
        ground.lay(pad.scale(0.75), TOP, x - size * 0.45, z - size * 0.25)
    ground.surround([plants.dead_tree(0x5A4838), plants.round_tree(0x4C7C40), plants.dead_tree(0x484038),
                     plants.giant_mushroom(0xC8B038)],
                    [plants.reeds(), plants.log(), plants.reeds(), plants.fern(0x6C9C38)], 4.8)
    ground.strew([plants.tuft(0x587C30), plants.small_mushrooms(PURPLE), plants.tuft(0x98AC48),
                  stones.pebbles(0x687060)], 3.1)
    ground.effect("Fireflies")
    return ground


def cave():
    rock = 0x54509C
    ground = Ground(6, (0x262454, 0x34306C))
    ground.clearing((0x484890, 0x5654A2), 0x38367A, wobble=0.8)
    ground.patches(0x5E5EAE, 5.5, 2)
    ground.cracks(0x34326E, 6)
    ground.pool(7, 22, 4, 0x30B8E8, 0x4858A8, 0.8)
    ground.border([stones.rock(rock), stones.crystals(0x48D8FF, "BlueLight", 0.7), stones.rock(rock, size=0.7),
                   stones.rock(rock),
                   stones.crystals(0xF070E0, "PinkLight", 0.7)], 30, ARENA + 1.4, gaps=0.15)
    ground.surround([stones.crystals(0x48D8FF, "BlueLight", 1.6), stones.spires(rock),
                     stones.crystals(0xF070E0, None, 1.3), stones.spires(0x443C88), stones.spires(rock)],
                    [stones.rock(rock), stones.crystals(PURPLE, None, 0.6)])
    ground.strew([stones.shards(0x48D8FF), stones.pebbles(0x7070C0), stones.shards(0xF070E0),
                  plants.small_mushrooms(TEAL, 1), stones.pebbles(0x7070C0)], 3.8)
    ground.effect("Glints")
    return ground


def snow():
    ground = Ground(7, (0xDCECFF, 0xF4FAFF))
    ground.clearing((0x9CCCF0, 0xB4DCF6), WHITE, wobble=0.8)
    ground.cracks(0xE4F6FF, 5.5, width=0.18)
    ground.patches(0xE8F4FF, 7, 2.2, layer=WATER)
    ground.put(stones.snowman(), 5, 16.5)
    ground.surround([plants.pine(0x2C7C78, WHITE), stones.crystals(ICE, None, 1.4), plants.pine(0x3C6C98, WHITE),
                     plants.pine(0x2C7C78, WHITE)],
                    [stones.rock(0x7C8CB0, WHITE), stones.snowman(), stones.crystals(ICE, None, 0.6),
                     plants.bush(0x4C9C90, RED), stones.rock(0x7C8CB0, WHITE)], 5)
    ground.strew([stones.shards(0x78C8F8), stones.pebbles(WHITE)], 5)
    ground.effect("Snow")
    return ground


def graveyard():
    stone = 0x9894B8
    ground = Ground(8, (0x302850, 0x3C3462))
    ground.clearing((0x504878, 0x5A5484), 0x40386A)
    ground.patches(0x48607C, 6, 2.3, layer=FIELD + 0.5)
    ground.paving(0x7872A0, 1.7, lambda x, z: abs(x) < 2.8 and z < 70 or abs(z) < 2 and inside(x, z), missing=0.15)
    ground.border([buildings.iron_fence()] * 5 + [buildings.lantern()], 36)
    ground.surround([plants.dead_tree(0x3C2C48), buildings.tombstone(stone, True), buildings.tombstone(stone),
                     plants.pine(0x2C4860)],
                    [buildings.tombstone(stone), goods.pumpkin(), buildings.tombstone(0x7C88A8, True),
                     stones.rock(0x605C88)], 5,
                    lambda x, z: outside(x, z) and (abs(x) > 4 or z > 70))
    ground.strew([plants.tuft(0x50808C), stones.bone(), plants.tuft(0x7868A8), plants.small_mushrooms(TEAL, 1),
                  plants.tuft(0x50808C)], 3.8)
    ground.effect("Fireflies")
    return ground


def volcano():
    rock = 0x54444E
    ground = Ground(9, (0xF04810, 0xFFA020), glow=0.85)
    ground.clearing((0x40343E, 0x52424A), 0x8C2414, wobble=0.9, radius=ARENA + 1)
    ground.patches(0x5C4A50, 5.5, 2)
    ground.cracks(0xFF7A1C, 6, width=0.3, glow=1)
    ground.patches(0xFFD048, 6, 1.5, outside, BASE + 0.5)
    ground.tall = [stones.basalt(rock, 0x7C6468), stones.spires(0x44343E, 0xE8582C), stones.spires(0x44343E, 0xE8582C)]
    ground.low = [stones.rock(rock), stones.crystals(ORANGE, None, 0.6)]
    for x, z in ground.spots(7.5, lambda x, z: arena_distance(x, z) > ARENA + 5):
        if ground.is_free(x, z, 3):
            for colour, layer, size in ((0x8C2414, EDGE, 3.7), (0x40343E, FIELD, 3.2)):
                ground.lay(blob(colour, int(x) % 5).scale(size), layer, x, z)
            ground.put(ground.random.choice(ground.low if -26 < z < -14 else ground.tall), x, z, x * 50)
    ground.border(ground.low + [stones.rock(rock, size=0.7)], 24, ARENA, gaps=0.3)
    ground.strew([stones.pebbles(0x705C60), stones.shards(ORANGE), stones.pebbles(0x302830)], 4.4, inside)
    ground.effect("Embers")
    return ground


def sky():
    marble = 0xF4F0F4
    ground = Ground(10, (0x78B8F8, 0xB4D0FC), glow=0.6)
    ground.clearing((0xB8B0D0, 0xC4BCD8), GOLD, wobble=0, radius=ARENA + 1.2)
    ground.paving(0xE4DEEC, 2.4, lambda x, z: arena_distance(x, z) < ARENA)
    ground.lay(ring(0x7CA4E8, 5.6, 5.5), SHORE)
    ground.lay(ring(GOLD, 5.8, 0.4) + star(GOLD, 4.6, 2, 8), WATER)
    ground.lay(ring(0xFFF0B0, 1.5, 1.5, 24), TOP)
    ground.border([buildings.wall(marble, GOLD)] * 3 + [buildings.pillar(marble, GOLD, 2.2)], 36, ARENA + 1)
    ground.surround([buildings.pillar(marble, GOLD, 6), stones.cloud(1.5), buildings.banner(BLUE), stones.cloud(1.2),
                     stones.cloud(1.8)],
                    [stones.cloud(0.8), stones.cloud(0.6)], 6, lambda x, z: arena_distance(x, z) > ARENA + 3)
    ground.effect("Glints")
    return ground


def build():
    return {world.__name__.capitalize(): world()
            for world in (meadow, forest, beach, desert, swamp, cave, snow, graveyard, volcano, sky)}
