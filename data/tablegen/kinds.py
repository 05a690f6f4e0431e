"""The kinds of cell: how each is written in a source, and which type it has in the data file.

A kind's parse(text, lookup) raises ValueError for a bad cell; `lookup` resolves rows and text keys.
"""

import re
from collections import namedtuple

from .enums import ENUMS

Kind = namedtuple("Kind", "packed parse")

MAX_INT = 2**31 - 1
# Vectors hold floats, which keep whole numbers exactly only up to here.
MAX_EXACT = 2**24
ALWAYS = 10000
KINDS_WITH_ROWS = ("Equipment", "Pet", "Costume")


class Named(int):
    """An enumeration's value, which knows its label."""

    def __new__(cls, number, label):
        value = super().__new__(cls, number)
        value.label = label
        return value


class AssetName(str):
    """The name of a model, ground, effect or sprite that must ship with the game."""


Item = namedtuple("Item", "kind id amount")
Loot = namedtuple("Loot", "kind id amount chance")


def _matching(pattern, text, what):
    if not re.fullmatch(pattern, text):
        raise ValueError(f'"{text}" is not {what}')
    return text


def _whole(text, low=0, high=MAX_INT):
    number = int(_matching(r"-?[0-9]+", text, "a whole number"))
    if not low <= number <= high:
        raise ValueError(f"{number} is outside {low}..{high}")
    return number


def _label(enum_name, text):
    if text not in ENUMS[enum_name]:
        raise ValueError(f'"{text}" is no {enum_name}')
    return Named(ENUMS[enum_name][text], text)


def _words(text, count, form):
    words = text.split()
    if len(words) != count:
        raise ValueError(f'"{text}" is not of the form "{form}"')
    return words


def _item(what, amount, lookup):
    label, _, row_name = what.partition(":")
    kind = _label("Type_Item", label)
    if bool(row_name) != (label in KINDS_WITH_ROWS):
        raise ValueError(f'"{what}": {", ".join(KINDS_WITH_ROWS)} name a row after ":", and no other kind does')
    return Item(kind, lookup.row(label, row_name) if row_name else 0, _whole(amount, 1, MAX_EXACT))


def _parse_item(text, lookup):
    return _item(*_words(text, 2, "kind amount"), lookup)


def _parse_loot(text, lookup):
    what, amount, chance = _words(text, 3, "kind amount chance")
    return Loot(*_item(what, amount, lookup), _whole(chance, 1, ALWAYS))


def _parse_stat(text, _):
    stat, value = _words(text, 2, "stat value")
    return _label("Type_Stat", stat), _whole(value, 1, MAX_EXACT)


def _parse_range(text, _):
    low, high = (_whole(end, 0, MAX_EXACT) for end in _words(text.replace("..", " "), 2, "low..high"))
    if low > high:
        raise ValueError(f"{low} is above {high}")
    return low, high


def whole(low=0, high=MAX_INT):
    return Kind("int", lambda text, _: _whole(text, low, high))


def enum(name):
    return Kind("int", lambda text, _: _label(name, text))


def row_of(table):
    """A row of another table, written by its name."""
    return Kind("int", lambda text, lookup: lookup.row(table, text))


def blank_or(kind, default):
    return Kind(kind.packed, lambda text, lookup: kind.parse(text, lookup) if text else default)


def list_of(kind, least=1):
    def parse(text, lookup):
        entries = [kind.parse(entry.strip(), lookup) for entry in text.split(";")] if text else []
        if len(entries) < least:
            raise ValueError("the list is empty")
        return entries

    return Kind(kind.packed + "[]", parse)


def absent_or(kind):
    return Kind(kind.packed + "?", lambda text, lookup: None if text == "-" else kind.parse(text, lookup))


INT = whole()
POSITIVE = whole(1)
FLOAT = Kind("float", lambda text, _: float(_matching(r"[0-9]+(\.[0-9]+)?", text, "a number")))
BOOL = Kind("bool", lambda text, _: _matching("true|false", text, "true or false") == "true")
STRING = Kind("string", lambda text, _: text)
WORDS = Kind("string", lambda text, _: _matching(r".*\S.*", text, "a text"))
NAME = Kind("string", lambda text, _: _matching(r"\w+", text, "a name"))
ASSET = Kind("string", lambda text, _: AssetName(_matching(r"\w+", text, "an asset name")))
BIG = Kind("string", lambda text, _: int(_matching("0|[1-9][0-9]*", text, "a plain decimal number")))
TEXT = Kind("int", lambda text, lookup: lookup.text_key(_whole(text, 1)))
ITEM = Kind("vec3", _parse_item)
LOOT = Kind("vec4", _parse_loot)
STAT = Kind("vec2", _parse_stat)
RANGE = Kind("vec2", _parse_range)
