"""Compiles the scenery: build.py SCENERY_PACK ISLANDS_PACK"""

import sys
from pathlib import Path

from grounds import lairs, roads, venues, worlds
from island import island
from kit.figure import Figure
from kit.pack import pack
from props.conjured import PARTS


def main(scenery_pack, islands_pack):
    lands = worlds.build()
    grounds = lands | venues.build() | lairs.build() | roads.build(lands.values())
    prop_names = {}
    models = {"Ground_" + name: ground.figure(prop_names) for name, ground in grounds.items()}
    models |= {name: Figure(prop.shape) for prop, name in prop_names.items()}
    models |= {name: Figure(shape) for name, shape in PARTS.items()}
    scenery_pack.write_bytes(pack(models))
    islands_pack.write_bytes(pack({"world_" + name.lower(): Figure(island(land)) for name, land in lands.items()}))


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
