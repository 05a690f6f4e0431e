"""A table's columns are those of the data build's schema, from which the build writes the reader's list of cells. Its
row class must have a field for each, which the compiler checks, and no other, which this does."""

import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "data"))

from tablegen.schema import SCHEMA  # noqa: E402


def read_fields(table):
    code = (ROOT / f"src/tables/{table}.h").read_text(encoding="utf-8")
    return re.findall(r"^    [\w:<>, ]+? (\w+)(?: = [^;]+|\{\})?;", code, re.MULTILINE)


class ColumnsTest(unittest.TestCase):
    def test_a_row_class_has_a_field_for_each_column_and_no_other(self):
        for table, columns in SCHEMA.items():
            with self.subTest(table):
                self.assertEqual(sorted(read_fields(table)), sorted(columns), f"src/tables/{table}.h")


if __name__ == "__main__":
    unittest.main()
