"""The hero and every costume, with their icons and the layers of the profile photo."""

from gear.armoury import SHIELD_VIEW, SWORD_VIEW
from hero import arms, backs, body, hats, outfits
from hero.rig import HEAD_CENTRE
from kit.catalogue import View
from kit.figure import Figure
from kit.shape import NOTHING, group

# A set's name is also the name of its hat, outfit and back. Then come its weapon and its shield.
SETS = {
    "sleepy": (arms.bolster, arms.alarm_clock),
    "farmer": (arms.pitchfork, arms.barrel_lid),
    "chef": (arms.frying_pan, arms.pizza),
    "pirate": (arms.cutlass, arms.ships_wheel),
    "ninja": (arms.katana, arms.shuriken),
    "wizard": (arms.orb_staff, arms.rune_disc),
    "viking": (arms.axe, arms.painted_round),
    "royal": (arms.sceptre, arms.lion_crest),
    "pumpkin": (arms.scythe, arms.cobweb),
    "angel": (arms.lance, None),
    "demon": (arms.trident, None),
}
HIDE_HAIR = ("ninja", "viking", "pumpkin")

# The layers share one frame and are drawn in the order body, face, head.
PROFILE = View(yaw=0, pitch=0, frame=(0, 2.5, 1.56))
HAT_VIEW = View(yaw=18, pitch=6)
OUTFIT_VIEW = View(yaw=18, pitch=10)
BACK_VIEW = View(yaw=196, pitch=10, roll=12)


def _headless(outfit):
    return group(bone.shape for name, bone in outfit.bones.items() if name != "Head")


def _register_set(catalogue, name, weapon, shield):
    def costume(slot, thing, view, pictured=None):
        model = f"Costume_{slot}_{name.title()}"
        catalogue.model(model, thing)
        catalogue.sprite("Costumes", f"icon_{model.lower()}", pictured or model, view)

    hat, outfit, back = (getattr(module, name)() for module in (hats, outfits, backs))
    hair = NOTHING if name in HIDE_HAIR else body.hair()
    head = body.head() + hair + hat
    costume("Head", hat, HAT_VIEW, head)
    costume("Body", outfit, OUTFIT_VIEW, _headless(outfit))
    costume("Etc", back, BACK_VIEW)
    costume("Weapon", weapon(), SWORD_VIEW)
    carried = {"Head": hair + hat, "Back": back.shape() if isinstance(back, Figure) else back, "RightHand": weapon()}
    if shield:
        carried["LeftHand"] = shield().scale(arms.SHIELD_SIZE)
        costume("Shield", carried["LeftHand"], SHIELD_VIEW)
    catalogue.sprite("Profiles", f"profile_head_{name}", head.at(*HEAD_CENTRE), PROFILE)
    catalogue.sprite("Profiles", f"profile_body_{name}", _headless(outfit), PROFILE)
    catalogue.exhibit("Heroes", f"Hero_{name.title()}", subject=outfit.carrying(carried))


def register(catalogue):
    hero = body.everyday()
    catalogue.model("Hero", hero)
    catalogue.model("obj_costume_body", hero)
    catalogue.model("obj_costume_hair", body.hair())
    catalogue.exhibit("Heroes", "Hero_Everyday", subject=hero.carrying({"Head": body.hair()}))
    for layer, shape in (("head", (body.head() + body.hair()).at(*HEAD_CENTRE)),
                         ("face", body.head().at(*HEAD_CENTRE)), ("body", _headless(hero))):
        catalogue.sprite("Profiles", f"profile_costume_{layer}", shape, PROFILE)

    for name, (weapon, shield) in SETS.items():
        _register_set(catalogue, name, weapon, shield)
    catalogue.model("Costume_Sub_Wizard", outfits.orbiting_stars())
    catalogue.model("Costume_Sub_Demon", outfits.demon_tail())
    catalogue.model("Costume_Shield_Transparent", NOTHING)
    catalogue.sprite("Costumes", "icon_costume_shield_transparent", arms.dashed_outline(), SHIELD_VIEW)
