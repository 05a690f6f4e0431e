"""Every sword, shield and ring."""

from gear.rings import ring
from gear.shields import shield
from gear.swords import sword
from gear.themes import THEMES
from kit.catalogue import View

SWORD_VIEW = View(yaw=16, pitch=0, roll=-45)
SHIELD_VIEW = View(yaw=16, pitch=8)
RING_VIEW = View(yaw=20, pitch=16, roll=-32)


def register(catalogue):
    for kind, build, view in (("Sword", sword, SWORD_VIEW), ("Shield", shield, SHIELD_VIEW), ("Ring", ring, RING_VIEW)):
        for index, theme in enumerate(THEMES):
            name = f"{kind}_{index + 1:02}"
            step = sum(earlier.grade == theme.grade for earlier in THEMES[:index])
            catalogue.model(name, build(theme, step))
            catalogue.sprite(f"{kind}s", f"icon_{name.lower()}", name, view)
