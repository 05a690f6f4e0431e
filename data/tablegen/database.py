"""Turns the sources' cell texts into typed rows, resolving the references between tables."""

from types import SimpleNamespace

from .schema import SCHEMA
from .sources import DataError


class Table(list):
    """The rows of one table, each with `index`, `name` and one attribute a column."""

    def __init__(self, source):
        super().__init__()
        self.source = source
        self.faults = []

    def require(self, condition, row, column, message):
        """Notes a fault unless `condition` holds. `row` is None for the table as a whole."""
        if not condition:
            self.faults.append(self.source.fault(row and row.index, column, message))
        return condition

    def where(self, column, label):
        return [row for row in self if getattr(row, column).label == label]


class _Lookup:
    def __init__(self, sources):
        self._rows = {table: {} for table in sources}
        for table, source in sources.items():
            for index, cells in enumerate(source.rows):
                self._rows[table].setdefault(cells.get("name"), index)
        self._text_keys = {cells.get("key") for cells in sources["Text"].rows}

    def row(self, table, name):
        if name not in self._rows[table]:
            raise ValueError(f'{table} has no row "{name}"')
        return self._rows[table][name]

    def text_key(self, key):
        if str(key) not in self._text_keys:
            raise ValueError(f"there is no text {key}")
        return key


def raise_faults(tables):
    faults = [fault for table in vars(tables).values() for fault in table.faults]
    if faults:
        raise DataError("\n".join(faults))


def _build_table(name, source, lookup):
    table = Table(source)
    columns = SCHEMA[name]
    if not table.require(source.rows, None, "name", "the table has no rows"):
        return table
    for column in source.rows[0]:
        table.require(column == "name" or column in columns, None, column, "no such column")
    for index, cells in enumerate(source.rows):
        row = SimpleNamespace(index=index, name=cells.get("name"))
        table.require(not row.name or lookup.row(name, row.name) == index, row, "name", "an earlier row has this name")
        for column, kind in columns.items():
            try:
                setattr(row, column, kind.parse(cells.get(column, ""), lookup))
            except ValueError as error:
                table.require(False, row, column, error)
        table.append(row)
    return table


def build(sources):
    """All tables, as attributes. Raises DataError when any cell is bad."""
    lookup = _Lookup(sources)
    tables = SimpleNamespace(**{name: _build_table(name, source, lookup) for name, source in sources.items()})
    raise_faults(tables)
    return tables
