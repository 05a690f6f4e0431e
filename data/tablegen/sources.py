"""Finds each table's source under data/tables: a .tsv file, or a .py file whose rows() computes the rows."""

import importlib
from dataclasses import dataclass
from pathlib import Path

from .schema import SCHEMA

FOLDER = Path(__file__).resolve().parents[1] / "tables"


class DataError(Exception):
    """One line a fault, each naming file, row and column."""


@dataclass
class Source:
    path: Path
    rows: list  # of {column: cell text}

    def fault(self, index, column, message):
        """`index` is None for a fault of the table as a whole."""
        if index is None:
            return f"{self.path}: column {column}: {message}"
        line = f":{index + 2}" if self.path.suffix == ".tsv" else ""
        return f"{self.path}{line}: row {index}, column {column}: {message}"


def read_tsv(path):
    head, *lines = path.read_text(encoding="utf-8").rstrip("\n").split("\n")
    columns = head.split("\t")
    source = Source(path, [])
    for index, line in enumerate(lines):
        cells = line.split("\t")
        if len(cells) > len(columns):
            raise DataError(source.fault(index, columns[-1], "more cells than columns"))
        # Editors strip the tabs of empty last cells.
        source.rows.append(dict(zip(columns, cells + [""] * len(columns))))
    return source


def _cell_text(value):
    return ";".join(map(str, value)) if isinstance(value, list) else str(value)


def read_script(path):
    rows = importlib.import_module(f"{FOLDER.name}.{path.stem}").rows()
    return Source(path, [{column: _cell_text(value) for column, value in row.items()} for row in rows])


def read_all():
    sources = {}
    for table in SCHEMA:
        script = FOLDER / f"{table}.py"
        sources[table] = read_script(script) if script.exists() else read_tsv(FOLDER / f"{table}.tsv")
    return sources
