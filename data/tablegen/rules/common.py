"""Constants of the game that several rules refer to, and checks that several tables share."""

PET_LOCK_STAGE = 139
RING_LOCK_STAGE = 159


def ascends(numbers):
    return all(a < b for a, b in zip(numbers, numbers[1:]))


def require_ascending(table, rows, column):
    for before, row in zip(rows, rows[1:]):
        table.require(getattr(before, column) < getattr(row, column), row, column, f"must be above row {before.index}")


def require_numbered(table, rows, column, what, count=None):
    """The rows count 1, 2, 3... in `column`, up to `count` when one is given."""
    table.require(len(rows) == count if count else rows, None, column, f"{what} needs {count or 'some'} rows")
    for number, row in enumerate(rows, 1):
        table.require(getattr(row, column) == number, row, column, f"must be {number}")
