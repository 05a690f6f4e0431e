"""The solids that skill effects draw. Each points up from the origin."""

from kit.paint import FLAME, ICE, RED, STEEL, WHITE
from kit.solids import lathe
from props.goods import sword

PARTS = {
    "Part_IceSpike": lathe((0x3C9CF0, WHITE), ((0.45, 0), (0.7, 0.7), (0, 3.2)), 5, flat=True).glowing(0.45),
    "Part_Blade": sword((ICE, STEEL)).glowing(0.6),
    "Part_FireSword": sword(FLAME, RED).glowing().scale(2.6, 2.1, 2.6),
}
