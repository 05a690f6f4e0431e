"""Every text, window, sound and picture that the code and the layouts ask for by name ships with the game.

Usage: names_test.py SHARE_FOLDER

The game asks for them at run time and logs an error for a missing one, or shows nothing; only what a test happens to
open would show it. So this reads the sources for the names they hold and looks each one up.
"""

import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ROOT / "src"
TEXT_TABLE = ROOT / "data" / "tables" / "Text.tsv"
SHARE = Path(sys.argv.pop(1))

# A text key in code: a named constant, an entry of the enumeration look-up tables, or a literal argument.
# A key that the list of text ids names: TEXT(Text_Yes, 181).
TEXT_CONSTANT = re.compile(r"\bTEXT\(Text_\w+,\s*(\d+)\)")
TABLE_ENTRY = re.compile(r"\{Type_\w+::\w+,\s*(\d+)\b")
LOOK_TABLES = "Extension_Text.cpp"
TEXT_ARGUMENT = re.compile(r"\b(?:GetText|Toast|ShowToast|Notice|ShowHelp|ShowLocked|Refuse)\((\d+)\)")
TEXT_NAME = re.compile(r"\bTexts\.(\w+)")
# Keys that code computes from an enumeration: (the expression, the key that it adds the index to, the enumeration).
COMPUTED_TEXTS = (
    ("BeforeFirstGradeName + ToIndex(grade)", 699, "Type_Grade"),
    ("Text_FirstEquipmentGrade + ToIndex(grade)", 800, "Type_EquipmentGrade"),
)

# A literal that is a whole layout address (as the build sorts layouts into assets), a sound or a picture.
LAYOUT = re.compile(r'"((?:UI|TapUI|Fx_UI)\w*|\w+Scene)"')
NOT_LAYOUTS = {"BaseScene"}  # the engine's root object, which no file makes
SOUND = re.compile(r'"(SFX_[A-Za-z]+\d*|BGM)"')
NOT_SOUNDS = {"SFX_Volume"}  # a setting's key
# In layouts every picture prefix counts; in code, where settings keys look alike, only these.
PICTURE_IN_LAYOUT = re.compile(
    r'"((?:chat|fx|hud|icon|menu|profile|rank|setting|stat|tab|title|ui|world)_[a-z0-9_]+)"(?!\s*\+)')
PICTURE_IN_CODE = re.compile(r'"((?:icon|profile|ui)_[a-z0-9_]+)"(?!\s*\+)')


def without_comments(text):
    return re.sub(r"//.*", "", text)


def sources(*suffixes):
    for path in sorted(SOURCES.rglob("*")):
        if path.suffix in suffixes:
            yield path, without_comments(path.read_text(encoding="utf-8"))


def found(pattern, files):
    """{name: first place}, for every match of the pattern's group."""
    places = {}
    for path, text in files:
        for match in pattern.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            places.setdefault(match.group(1), f"{path.relative_to(ROOT)}:{line}")
    return places


def enumerators(name):
    for header in (SOURCES / "frame" / "define").glob("*Types.h"):
        if match := re.search(rf"enum class {name}\b[^{{]*\{{(.*?)\}}", without_comments(header.read_text()), re.S):
            return [value.strip() for value in match.group(1).split(",") if value.strip()]
    raise AssertionError(f"no enumeration {name}")


class Texts(unittest.TestCase):
    """Both languages hold every text that code and layouts ask for."""

    @classmethod
    def setUpClass(cls):
        header, *rows = (line.split("\t") for line in TEXT_TABLE.read_text(encoding="utf-8").splitlines() if line)
        cls.rows = {int(row[header.index("key")]): dict(zip(header, row)) for row in rows}
        cls.names = {row["name"] for row in cls.rows.values() if row["name"]}
        cls.code = list(sources(".h", ".cpp", ".inc"))

    def expect_texts(self, keys):
        for key, place in keys.items():
            with self.subTest(key=key, at=place):
                row = self.rows.get(int(key))
                self.assertIsNotNone(row, f"{place} asks for text {key}, which the text table lacks")
                for language in ("ko", "en"):
                    self.assertTrue(row[language].strip(), f"{place} asks for text {key}, empty in {language}")

    def test_keys_named_in_code(self):
        keys = found(TEXT_CONSTANT, self.code) | found(TEXT_ARGUMENT, self.code)
        looks = found(TABLE_ENTRY, [(path, text) for path, text in self.code if path.name == LOOK_TABLES])
        self.assertGreater(len(looks), 50, f"the look-up tables have left {LOOK_TABLES}: update this test")
        keys |= looks
        keys.pop("0", None)  # no text
        self.assertGreater(len(keys), 150)
        self.expect_texts(keys)

    def test_keys_that_code_computes(self):
        code = "".join(text for _, text in self.code)
        for expression, base, enumeration in COMPUTED_TEXTS:
            self.assertIn(expression, code, "the computed key is gone: update this test")
            self.expect_texts({str(base + index): f"{enumeration}.{value}"
                               for index, value in enumerate(enumerators(enumeration)) if value not in ("None", "Max")})

    def test_names_in_layouts_and_code(self):
        names = found(TEXT_NAME, sources(".qml", ".h", ".cpp"))
        self.assertGreater(len(names), 200)
        for name, place in names.items():
            self.assertTrue(name in self.names, f"{place} asks for Texts.{name}, which no text is named")


class Assets(unittest.TestCase):
    """A window, scene, tab page, sound or picture named by a literal ships under its name."""

    def expect_files(self, places, folder, suffix, exempt=()):
        self.assertTrue(places)
        for name, place in places.items():
            if name not in exempt:
                with self.subTest(name=name):
                    self.assertTrue((SHARE / folder / f"{name}{suffix}").is_file(), f"{place} asks for {name}")

    def test_layouts(self):
        self.expect_files(found(LAYOUT, sources(".h", ".cpp", ".qml")), "qml/assets", ".qml", NOT_LAYOUTS)

    def test_sounds(self):
        self.expect_files(found(SOUND, sources(".h", ".cpp", ".qml")), "sounds", ".wav", NOT_SOUNDS)

    def test_pictures(self):
        pictures = found(PICTURE_IN_LAYOUT, sources(".qml")) | found(PICTURE_IN_CODE, sources(".h", ".cpp"))
        self.expect_files(pictures, "sprites", ".png")


if __name__ == "__main__":
    unittest.main()
