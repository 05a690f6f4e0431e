"""Checks that every model, ground, sprite and skill object that a table names has been built."""

import re
import struct
from pathlib import Path

from .database import raise_faults
from .kinds import AssetName

SKILL_CATALOGUE = Path(__file__).resolve().parents[2] / "assets" / "battle" / "skills.jsonc"


class BuiltAssets:
    """The names found in a build's share folder and in the catalogue of skill shapes and actions."""

    def __init__(self, share):
        self._packs = b"".join(path.read_bytes() for path in share.glob("*.pack"))
        self._names = {path.stem for path in share.glob("sprites/*")}
        self._names.update(re.findall(r'"(\w+)":\s*\{', SKILL_CATALOGUE.read_text(encoding="utf-8")))

    def __contains__(self, name):
        # A pack stores each model's name after its length.
        return name in self._names or struct.pack("<H", len(name)) + name.encode() in self._packs


def _named_assets(tables):
    for table in vars(tables).values():
        for row in table:
            yield from ((table, row, column, cell) for column, cell in vars(row).items() if isinstance(cell, AssetName))
    for row in tables.Monster:
        for colour in row.resource_color_name:
            yield tables.Monster, row, "resource_color_name", f"{row.resource_name}-{colour}"


def check(tables, built):
    """Raises DataError listing every name that is not in `built`."""
    for table, row, column, name in _named_assets(tables):
        table.require(name in built, row, column, f'there is no asset "{name}"')
    raise_faults(tables)
