"""Compiles the models: build.py GAME_PACK PROPS_PACK SHOT_LIST"""

import sys
from pathlib import Path

from gear import armoury
from hero import wardrobe
from items import stock
from kit.catalogue import Catalogue
from kit.pack import pack
from monsters import bestiary
from pets import litter


def main(game_pack, props_pack, shot_list):
    catalogue = Catalogue()
    for subject in (wardrobe, armoury, bestiary, litter, stock):
        subject.register(catalogue)
    game_pack.write_bytes(pack(catalogue.models))
    props_pack.write_bytes(pack(catalogue.props))
    shot_list.write_text(catalogue.shot_list())


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
