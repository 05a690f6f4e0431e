#!/usr/bin/env python3
"""Writes the reader's list of each table's columns, from the schema that the data build checks the tables with."""

import sys
from pathlib import Path

from tablegen.schema import SCHEMA


def main():
    lines = ["// Written by data/columns.py from data/tablegen/schema.py.", ""]
    lines += [f'#include "tables/{table}.h"' for table in SCHEMA]
    lines += ["", "namespace Table {", ""]
    for table, columns in SCHEMA.items():
        lines.append(f"TABLE({table}, {', '.join(f'CELL({column})' for column in columns)});")
    lines += ["", "}  // namespace Table"]
    output = Path(sys.argv[1])
    text = "\n".join(lines) + "\n"
    # An unchanged list leaves the reader unbuilt.
    if not output.exists() or output.read_text() != text:
        output.parent.mkdir(parents=True, exist_ok=True)
        output.write_text(text)


if __name__ == "__main__":
    main()
