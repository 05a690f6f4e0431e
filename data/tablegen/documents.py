"""Checks the shipped texts under data/texts: a text in a language's folder exists in every language of the text table.

A text at the top of the folder, such as the forbidden words, serves every language as it is.
"""

from pathlib import Path

from .schema import SCHEMA
from .sources import DataError

FOLDER = Path(__file__).resolve().parents[1] / "texts"
LANGUAGES = tuple(column for column in SCHEMA["Text"] if column != "key")


def check(folder=FOLDER, languages=LANGUAGES):
    """Raises DataError with one line a fault."""
    faults = []
    shared = {path.name for path in folder.glob("*.txt")}
    translated = {}
    for entry in sorted(folder.iterdir()):
        if entry.is_dir():
            if entry.name in languages:
                translated[entry.name] = {path.name for path in entry.glob("*.txt")}
            else:
                faults.append(f"{entry}: no language of the text table is called {entry.name}")
    names = set().union(*translated.values())
    for name in sorted(names):
        for language in languages:
            if name not in translated.get(language, set()):
                faults.append(f"{folder / language / name}: missing, so the text has no {language} version")
        if name in shared:
            faults.append(f"{folder / name}: also translated, so it cannot serve every language as it is")
    for path in sorted(folder.rglob("*.txt")):
        if not path.read_text(encoding="utf-8").strip():
            faults.append(f"{path}: empty")
    if faults:
        raise DataError("\n".join(faults))
