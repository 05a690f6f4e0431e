"""Compiles the models: build.py GAME_PACK PROPS_PACK SHOT_LIST"""

import sys
from pathlib import Path

from gear import armoury
from hero import wardrobe
from items import stock
from kit.catalogue import Catalogue
from kit.pack import pack
from kit.solids import coarser
from monsters import bestiary
from pets import litter


# Small on the screen, so they have twins with fewer sides.
CROWD = ("Monster_", "Pet_")
FAR_DETAIL = 0.7


def main(game_pack, props_pack, shot_list):
    subjects = (wardrobe, armoury, bestiary, litter, stock)
    catalogue, far = Catalogue(), Catalogue()
    for subject in subjects:
        subject.register(catalogue)
    with coarser(FAR_DETAIL):
        for subject in subjects:
            subject.register(far)
    crowd = {name: figure for name, figure in far.models.items() if name.startswith(CROWD)}
    game_pack.write_bytes(pack(catalogue.models, crowd))
    props_pack.write_bytes(pack(catalogue.props))
    shot_list.write_text(catalogue.shot_list())


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
