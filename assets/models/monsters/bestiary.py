"""Every monster in each of its colours, and what the shooting ones shoot."""

from kit.catalogue import View
from kit.features import flame
from kit.figure import Figure
from kit.motion import bend, wave
from kit.paint import BONE, BRONZE, GOLD, ICE, INK, IRON, ORANGE, PURPLE, RED, STEEL, TEAL, WHITE, WOOD, YELLOW, light
from kit.solids import ball, cone, hoop, lathe, tube
from monsters import beasts, bosses, bugs, dreams, folk, plants

HUES = {"Green": 0x62C84A, "Blue": 0x4AA4F5, "Pink": 0xFF86BC, "Brown": 0xA5683E, "Grey": 0x8D94A8, "Red": 0xE8473F,
        "Yellow": 0xFACB3C, "Orange": 0xFF8C28, "Purple": 0x9A5CE0, "White": 0xF1F3FA, "Black": 0x5C567C, "Gold": GOLD}


def _in(names):
    return {name: (HUES[name],) for name in names.split()}


# For each family: its builder, and the builder's arguments for each colour.
FAMILIES = {
    "Slime": (dreams.slime, _in("Green Blue Pink")),
    "Boar": (beasts.boar, _in("Brown Grey Red")),
    "Bee": (bugs.bee, _in("Yellow Orange Purple")),
    "Mushroom": (plants.mushroom, _in("Red Purple Yellow")),
    "Wolf": (beasts.wolf, _in("Grey White Black")),
    "Treant": (plants.treant, _in("Green Orange Pink")),
    "Crab": (bugs.crab, _in("Red Blue Orange")),
    "Goblin": (folk.goblin, _in("Green Blue Red")),
    "Scorpion": (bugs.scorpion, _in("Yellow Red Black")),
    "Cactus": (plants.cactus, {"Green": (0x48B456,), "Yellow": (0xC9C843,), "Blue": (0x45B0C4,)}),
    "Mummy": (folk.mummy, {"White": (BONE,), "Yellow": (0xEDCB6E,), "Purple": (0xBC9BE8,)}),
    "Frog": (beasts.frog, _in("Green Orange Blue")),
    "Bat": (beasts.bat, _in("Purple Black Red")),
    "Spider": (bugs.spider, _in("Purple Black Green")),
    "Yeti": (beasts.yeti, _in("White Blue Brown")),
    "Wisp": (dreams.wisp, {"Blue": (0x2E9BFF,), "Red": (0xFF4A2A,), "Yellow": (0xFFB81E,)}),
    "Skeleton": (folk.skeleton, {"White": (BONE,), "Yellow": (0xF0D078,), "Black": (0x8680A4,)}),
    "Ghost": (dreams.ghost, {"White": (0xF6F8FF,), "Green": (0xA8F2BE,), "Purple": (0xD2B0FF,)}),
    "Imp": (folk.imp, _in("Red Purple Black")),
    "Knight": (folk.knight, {
        "Black": (HUES["Black"], IRON, PURPLE, 0), "Iron": (IRON, 0x5E6880, ORANGE, 1),
        "Bronze": (BRONZE, 0x8A5530, TEAL, 2), "Silver": (STEEL, IRON, 0x3B82F0, 3),
        "Gold": (GOLD, 0xFFF0B8, RED, 4), "Diamond": (ICE, WHITE, 0x2A9BF0, 5),
        "Master": (PURPLE, STEEL, 0xFF6AD8, 6), "GrandMaster": (0xC8243C, GOLD, ORANGE, 7)}),
    "Eye": (dreams.flying_eye, _in("Purple Red Gold")),
    "Mimic": (dreams.mimic, {"Gold": (WOOD, GOLD), "Pink": (HUES["Pink"], STEEL), "White": (HUES["White"], GOLD)}),
    "Crystal": (dreams.crystal_rock, _in("Pink Blue Green")),
    "Dice": (dreams.living_die, {"White": (HUES["White"], INK), "Red": (RED, WHITE), "Black": (HUES["Black"], GOLD)}),
    "Pumpkin": (plants.pumpkin, _in("Orange Green Purple")),
    "Scarecrow": (plants.scarecrow, {"Yellow": (0xE0A030,), "Purple": (HUES["Purple"],)}),
    "Grub": (bugs.grub, _in("Yellow Purple")),
    "Dragon": (bosses.dragon, {"Red": (0xDC3838,)}),
    "RockGolem": (bosses.rock_golem, {"Black": (0x56526A,)}),
    "MegaWorm": (bosses.mega_worm, {"Purple": (0x8A4CCB,)}),
}

_IN_FLIGHT = {"Idle": lambda time: {"Root": bend(rz=360 * time, size=1 + 0.08 * wave(time, 3))}}


def _projectiles():
    """They fly towards +z."""
    sting = lathe((ORANGE, light(YELLOW)), ((0, -0.7), (0.24, -0.35), (0, 0.9)), 5, flat=True)
    sting += cone(ORANGE, 0.1, 0.45, 3).turn(x=150).at(0, -0.3, 0.12).around(3)
    spit = tube((0x3FA82E, 0xB8FF5A), (0, -0.9, 0, 0), (0, -0.3, 0, 0.26), (0, 0.1, 0, 0.46), (0, 0.42, 0, 0.34),
                (0, 0.56, 0, 0), n=7) + ball(0x8CE646, 0.15, 5).at(0.3, -0.75)
    spit += ball(0x8CE646, 0.11, 5).at(-0.25, -1.05)
    orb = ball((0xC58CFF, WHITE), 0.45) + hoop(PURPLE, 0.62, 0.06, 10, 3).turn(x=25)
    orb += cone((0xC58CFF, PURPLE), 0.34, 1.2).turn(x=180)
    fireball = ball((ORANGE, YELLOW), 0.5) + flame(1.4, (ORANGE, RED)).turn(x=180).at(y=0.15)
    shapes = {"Sting": sting.glowing(0.5), "Spit": spit.glowing(0.5), "Orb": orb.glowing(),
              "Fireball": fireball.glowing()}
    return {name: Figure(shape.turn(x=90), _IN_FLIGHT) for name, shape in shapes.items()}


def register(catalogue):
    for family, (build, colours) in FAMILIES.items():
        for index, (colour, arguments) in enumerate(colours.items()):
            name = f"Monster_{family}-{colour}"
            catalogue.model(name, build(*arguments))
            catalogue.exhibit("MonsterColours", name, View(24, 38))
            if index == 0:
                catalogue.sprite("Monsters", f"icon_monster_{family.lower()}", name)
    for kind, figure in _projectiles().items():
        catalogue.model(f"Projectile_{kind}", figure)
        catalogue.exhibit("Loot", f"Projectile_{kind}", View(70, 30))
