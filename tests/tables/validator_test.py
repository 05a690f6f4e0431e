"""Breaks the shipped tables one cell at a time and expects the validator to say where."""

import re
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "data"))

from tablegen import assets, database, documents, rules, sources  # noqa: E402
from tablegen.rules import layouts  # noqa: E402

SHIPPED = sources.read_all()


def text_row(key):
    return [cells["key"] for cells in SHIPPED["Text"].rows].index(str(key))


def faults_with(table, row, column, cell):
    rows = list(SHIPPED[table].rows)
    rows[row] = {**rows[row], column: cell}
    try:
        rules.check_all(database.build({**SHIPPED, table: sources.Source(SHIPPED[table].path, rows)}))
    except sources.DataError as error:
        return str(error)
    return ""


BAD_CELLS = [
    ("Stage", 3, "boss_time", "soon"),
    ("Stage", 3, "boss_id", "Unicorn"),
    ("Stage", 3, "monster_ids", ""),
    ("Stage", 3, "offline_reward", "1;2"),
    ("Stage", 3, "loots", "Gold 16777217 10000; Exp 1 10000; UpgradeStone 1 10000"),
    ("StageDragonNest", 0, "loots", "PetSoul 1 100"),
    ("StageWorldBoss", 0, "lock_stage_index", "139"),
    ("StageWorldBoss", 0, "stat_hp", "2147483648"),
    ("StageGrade", 2, "resource_index", "8"),
    ("StageDungeon", 13, "level", "3"),
    ("StageEvent", 0, "monster_id", "Pumpkin;Slime"),
    ("AccountLevel", 2, "exp", "0100"),
    ("AccountLevel", 2, "exp", "1"),
    ("Equipment", 0, "base_stat_value", "30"),
    ("Equipment", 28, "sub_grade", "4"),
    ("Gacha", 12, "rate", "999999"),
    ("Artifact", 9, "upgrade_value", "10"),
    ("Artifact", 0, "name_key", "6"),
    ("Costume", 1, "purchase_info", "Equipment 3"),
    ("Costume", 1, "purchase_info", "-"),
    ("Skill", 26, "unlock_level", "1000"),
    ("Skill", 20, "value", "400"),
    ("PetSkill", 5, "type", "0"),
    ("Shop", 7, "product_id", "2"),
    ("Shop", 7, "price_type", "Free"),
    ("Shop", 3, "product_type", "Package"),
    ("Shop", 12, "product_type", "Daily"),
    ("Shop", 17, "price_type", "Cash"),
    ("Shop", 24, "product_type", "Resource"),
    ("GamePass", 3, "shop_id", "Pass_Level1"),
    ("PvPTrade", 0, "item", "Pet:Cat 1"),
    ("Mission", 9, "check_id", "MonsterKill"),
    ("GuideQuest", 5, "check_id", "DragonNest"),
    ("GuideQuest", 121, "check_id", "LevelUp"),
    ("GuideQuest", 121, "check_id", "Ads"),
    ("Text", text_row(182), "key", "181"),
    ("Text", text_row(182), "name", "Yes"),
    ("Text", text_row(182), "name", "no thanks"),
    ("Text", text_row(10011), "en", "Not enough."),
    ("Text", text_row(10038), "ko", "{"),
    ("Text", text_row(1300), "en", "{0} {1} {2}"),
    ("Text", text_row(188), "en", "Rank {0} {1}"),
    ("Text", text_row(1500), "ko", "다이아 1+1"),
    ("Text", text_row(180), "en", "<color=#FF0000>Notice"),
]


class ValidatorTest(unittest.TestCase):
    def test_a_bad_cell_is_named_by_file_row_and_column(self):
        for table, row, column, cell in BAD_CELLS:
            with self.subTest(table=table, column=column, cell=cell):
                self.assertRegex(faults_with(table, row, column, cell),
                                 rf"/{table}\.(py|tsv:{row + 2}): row {row}, column {column}: ")

    def test_a_misspelt_column_is_not_passed_over(self):
        self.assertIn("column coldown: no such column", faults_with("Skill", 0, "coldown", "5"))

    def test_an_asset_that_was_not_built_is_named(self):
        with tempfile.TemporaryDirectory() as folder:
            share = Path(folder)
            (share / "sprites").mkdir()
            (share / "sprites" / "icon_pet_cat.png").touch()
            (share / "models.pack").write_bytes(b"\x12\0Monster_Slime-Blue\x0b\0Pet_Catfish")
            with self.assertRaises(sources.DataError) as caught:
                assets.check(database.build(SHIPPED), assets.BuiltAssets(share))
        missing = set(re.findall(r'there is no asset "(.*)"', str(caught.exception)))
        self.assertLessEqual({"Monster_Slime-Green", "Pet_Cat", "icon_pet_owl", "Ground_Arena"}, missing)
        self.assertFalse({"Monster_Slime-Blue", "icon_pet_cat"} & missing)

    def test_a_layout_names_only_shop_rows_that_fit_its_cards(self):
        fixture = """import QtQuick
UIBase {
    component FreeGift: ShopGiftCard { advert: false }
    FreeGift { shopID: 7 }
    ShopPackageCard { shopID: 40 }
    Label { shopID: 2 }
    ShopResourceCard {
        shopID: 1
    }
    Repeater {
        model: [0, 22]
        ShopResourceCard { shopID: modelData }
    }
}
"""
        with tempfile.TemporaryDirectory() as folder:
            for card in ("ShopGiftCard", "ShopPackageCard", "ShopResourceCard"):
                shutil.copy(layouts.SCREENS / "content" / "shop" / f"{card}.qml", folder)
            (Path(folder) / "TapUIFixture.qml").write_text(fixture, encoding="utf-8")
            tables = database.build(SHIPPED)
            layouts.check_layouts(tables, Path(folder))
        faults = "\n".join(tables.Shop.faults)
        for expected in ("tsv:9: row 7, column price_type: TapUIFixture.qml:4 shows it as a free gift",
                         "tsv: column name: TapUIFixture.qml:5 names row 40, which does not exist",
                         "tsv:4: row 2, column name: TapUIFixture.qml:6 shows it on Label, which is no shop button",
                         "tsv: column name: TapUIFixture.qml:8 names a row in a way that cannot be checked",
                         "tsv:24: row 22, column product_type: TapUIFixture.qml:11 shows it as a resource bundle"):
            self.assertIn(expected, faults)
        self.assertEqual(len(tables.Shop.faults), 6)  # row 22's price type as well

    def test_a_shipped_text_that_lacks_a_language_is_refused(self):
        documents.check()
        with tempfile.TemporaryDirectory() as folder:
            texts = Path(folder) / "texts"
            shutil.copytree(documents.FOLDER, texts)
            (texts / "en" / "TermsOfService.txt").unlink()
            (texts / "ko" / "PrivacyPolicy.txt").write_text("\n", encoding="utf-8")
            (texts / "fr").mkdir()
            shutil.copy(texts / "ko" / "TermsOfService.txt", texts)
            with self.assertRaises(sources.DataError) as caught:
                documents.check(texts)
        faults = str(caught.exception).split("\n")
        self.assertEqual(faults, [f"{texts}/fr: no language of the text table is called fr",
                                  f"{texts}/en/TermsOfService.txt: missing, so the text has no en version",
                                  f"{texts}/TermsOfService.txt: also translated, so it cannot serve every language as it is",
                                  f"{texts}/ko/PrivacyPolicy.txt: empty"])

    def test_every_text_that_the_code_names_exists(self):
        keys = {cells["key"] for cells in SHIPPED["Text"].rows}
        listed = (ROOT / "src/frame/text/TextList.inc").read_text(encoding="utf-8")
        named = {(key, name) for name, key in re.findall(r"\bTEXT\((Text_\w+), ([1-9]\d*)\)", listed)}
        self.assertTrue(named)
        self.assertEqual([name for key, name in named if key not in keys], [])


if __name__ == "__main__":
    unittest.main()
