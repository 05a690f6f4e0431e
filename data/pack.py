#!/usr/bin/env python3
"""Checks the design tables and packs them into the game's data file."""

import argparse
import sys
from pathlib import Path

from tablegen import database, packing, rules, sources


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the data file to write")
    arguments = parser.parse_args()
    try:
        tables = database.build(sources.read_all())
        rules.check_all(tables)
    except sources.DataError as error:
        sys.exit(str(error))
    arguments.output.write_bytes(packing.pack(tables))


if __name__ == "__main__":
    main()
