#!/usr/bin/env python3
"""Checks the design tables and the shipped texts, and packs the tables into the game's data file."""

import argparse
import sys
from pathlib import Path

from tablegen import assets, database, documents, packing, rules, sources


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, nargs="?", help="the data file to write")
    parser.add_argument("--assets", type=Path, metavar="SHARE", help="check asset names against a built share folder")
    arguments = parser.parse_args()
    try:
        tables = database.build(sources.read_all())
        rules.check_all(tables)
        documents.check()
        if arguments.assets:
            assets.check(tables, assets.BuiltAssets(arguments.assets))
    except sources.DataError as error:
        sys.exit(str(error))
    if arguments.output:
        arguments.output.write_bytes(packing.pack(tables))


if __name__ == "__main__":
    main()
