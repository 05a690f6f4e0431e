"""The pick-ups of the battle, and the pictures of currencies, tickets and shop products."""

from items import supplies
from items.treasure import chest, coin, diamond, die, heap, sack
from kit.catalogue import View
from kit.features import flame, skull, sparkle, star
from kit.paint import BLUE, GOLD, GREEN, INK, ORANGE, PURPLE, RED, STEEL, TEAL, WHITE, WOOD, YELLOW
from kit.shape import group
from kit.solids import ball, cone
from monsters.plants import jack_o_lantern

FIELD_SIDES = 8
PICTURE_SIDES = 24
PICK_UP_SIZE = 0.5
FRONT = View(yaw=18, pitch=8)
FROM_ABOVE = View(yaw=26, pitch=24)
TICKET_VIEW = View(yaw=12, pitch=8, roll=18)


def _pick_ups():
    """Thousands may lie on the field at once, so they have few triangles. Flat ones lean back towards the camera."""
    n = FIELD_SIDES
    gourd = ball(ORANGE, (0.55, 0.78, 0.55), 5).at(z=0.45).around(5) + cone(GREEN, 0.25, 0.6, 4).at(y=0.55)
    flat = {"Gold": coin(n), "Exp": supplies.experience().scale(0.85), "Meat": supplies.meat(6),
            "Key1": supplies.key(GOLD, ORANGE), "Key2": supplies.key(STEEL, supplies.UPGRADE_PINK),
            "Key3": supplies.key(WHITE, BLUE), "Key4": supplies.key(ORANGE, RED)}
    solid = {"Dia": diamond(5).turn(x=35), "Dice": die(WHITE, INK, n=4).scale(0.65).turn(y=30),
             "Anvil": supplies.anvil(0).turn(25, 20),
             "UpgradeStone": supplies.upgrade_stone(), "AwakeningStone": supplies.awakening_stone(n), "Pumpkin": gourd,
             "Equipment": sparkle(0.5, YELLOW).turn(x=40).at(0.9, 0.8)}
    return {name: shape.turn(x=40) for name, shape in flat.items()} | solid


def _currencies():
    n = PICTURE_SIDES
    return {
        "gold": (coin(n), FRONT),
        "dia": (diamond(), View(yaw=8, pitch=16)),
        "exp": (supplies.experience(), FRONT),
        "upgradestone": (supplies.upgrade_stone(), FRONT),
        "skillbook": (supplies.book(BLUE, star(GOLD, 0.55)), View(yaw=24, pitch=14, roll=8)),
        "dice": (die(WHITE, 0x2A3C8C, n=16), View(yaw=32, pitch=28, roll=8)),
        "mileage": (supplies.medal(TEAL), FRONT),
        "shopbox": (chest(WOOD, GOLD), FROM_ABOVE),
        "anvil": (supplies.anvil(0.07), FROM_ABOVE),
        "awakening_stone": (supplies.awakening_stone(n), FRONT),
        "pet_feed": (supplies.meat(n), FRONT),
        "pet_soul": (supplies.pet_soul(), View(yaw=8, pitch=4)),
        "event_pumpkin": (jack_o_lantern(ORANGE, 14), View(yaw=10, pitch=12)),
        "pvp_token": (coin(n, RED, supplies.crossed_swords().scale(0.75).at(z=0.08)), FRONT),
    }


def _tickets():
    return {
        "gold": (0xF5A81E, coin(PICTURE_SIDES)),
        "upgradestone": (0xE85AB4, supplies.upgrade_stone()),
        "skillbook": (BLUE, die(WHITE, INK, n=12).turn(20, -25).scale(0.68)),
        "dragonnest": (RED, flame(1.9, n=10).at(y=-0.9)),
        "darkarmory": (0x6A6490, supplies.anvil(0.07).turn(x=15)),
        "worldboss": (PURPLE, skull(0.95, RED, 16).at(y=0.1)),
        "meat": (GREEN, supplies.meat(16)),
        "event": (0x5A3CA0, jack_o_lantern(ORANGE, 10).at(y=-0.1)),
        "pvp": (0x1EA8B4, supplies.crossed_swords().scale(1.15)),
    }


def _shop():
    gem = diamond()

    def spilt(*spots):
        """Gems on the ground at (x, z, size)."""
        return group(gem.scale(size).turn(12, 0, -18 if x > 0 else 18).at(x, size * 0.8, z) for x, z, size in spots)

    hoard = heap(gem, (8, 5, 1)).scale(0.3, 0.3, 0.26).at(y=-0.1)
    return {
        "dia1": spilt((0.75, -0.5, 1), (-0.75, 0.5, 0.75)),
        "dia2": heap(gem, (5, 3, 1)),
        "dia3": sack(0xC8925A, heap(gem, (3, 1)).scale(0.36).at(y=-0.1)) + spilt((0.85, 0.9, 0.4)),
        "dia4": sack(PURPLE, heap(gem, (5, 3, 1)).scale(0.33).at(y=-0.1)).scale(1.15, 1, 1.1) +
                spilt((1.15, 0.7, 0.42), (-1.1, 0.9, 0.45), (0.3, 1.4, 0.36)),
        "dia5": chest(WOOD, STEEL, hoard) + spilt((0.9, 1.1, 0.32)),
        "dia6": chest(RED, GOLD, heap(gem, (9, 7, 4, 1)).scale(0.33, 0.33, 0.26).at(y=-0.1)) +
                spilt((1.35, 0.6, 0.38), (0.75, 1.15, 0.34), (-0.7, 1.15, 0.4), (-1.35, 0.8, 0.32), (0, 1.3, 0.28)),
        "package": supplies.gift(RED, GOLD),
        "daily": supplies.calendar().at(0, 1, -0.3) + supplies.gift(BLUE, GOLD).scale(0.5).at(-0.85, 0.45, 0.6),
    }


def register(catalogue):
    for name, shape in _pick_ups().items():
        catalogue.model(f"Loot_{name}", shape.at(y=1).scale(PICK_UP_SIZE))
        catalogue.exhibit("Loot", f"Loot_{name}", View(yaw=180, pitch=42))
    for name, (shape, view) in _currencies().items():
        catalogue.sprite("Items", f"icon_{name}", shape, view)
    for name, (paper, emblem) in _tickets().items():
        catalogue.sprite("Items", f"icon_ticket_{name}", supplies.ticket(paper, emblem), TICKET_VIEW)
    for name, shape in _shop().items():
        catalogue.sprite("Items", f"icon_shop_{name}", shape, View(yaw=18, pitch=18))
