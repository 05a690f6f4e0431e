"""Writes the data file that src/tables/Database.cpp reads."""

import zlib

from .schema import SCHEMA

FORMAT_VERSION = 1


def _cell(value):
    if value is None:
        return "-"
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, list):
        return ";".join(map(_cell, value))
    if isinstance(value, tuple):
        return ",".join(map(_cell, value))
    return str(value)


def pack(tables):
    lines = []
    for name, columns in SCHEMA.items():
        lines.append(f"#{name}")
        lines.append("\t".join(f"{column}:{kind.packed}" for column, kind in columns.items()))
        for row in getattr(tables, name):
            lines.append("".join("\t" + _cell(getattr(row, column)) for column in columns))
    body = "".join(line + "\n" for line in lines).encode("utf-8")
    return f"tireless-tables {FORMAT_VERSION} {zlib.adler32(body)}\n".encode("ascii") + body
