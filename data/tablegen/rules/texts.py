"""Text keys, placeholders and tags, in both languages."""

import re
import string

from .skills import PET_ATTACK_SKILL

LANGUAGES = ("ko", "en")
FIRST_LABEL_KEY = 20000
CHAT_NAME_KEYS = (188, 291)
# How many arguments the code formats a text with. Other texts below the labels get none.
ARGUMENTS = {142: 1, 188: 2, 204: 1, 222: 1, 239: 1, 264: 1, 291: 2, 9011: 1, 9504: 2, 10002: 1, 10011: 1, 10020: 1,
             10038: 0, 10113: 1, 10114: 1, 10135: 1, 10136: 1, 11004: 2, 11005: 1}
SKILL_ARGUMENTS = {
    **dict.fromkeys((16, 17, 18, 21, 23), 1),
    **dict.fromkeys((0, 1, 2, 3, 6, 12, 19, 20, 22, 30), 2),
    **dict.fromkeys((4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 28, 29, 31), 3),
}


def _placeholders(text):
    """None when a brace is not paired."""
    try:
        return {field for _, field, _, _ in string.Formatter().parse(text) if field is not None}
    except ValueError:
        return None


def _argument_counts(t):
    counts = dict(ARGUMENTS)
    for row in t.Skill:
        if row.index in SKILL_ARGUMENTS and t.Skill.require(row.explain_key, row, "explain_key", "needs a text"):
            counts[row.explain_key] = SKILL_ARGUMENTS[row.index]
    for row in t.PetSkill:
        counts[row.description] = 2 if row.type == PET_ATTACK_SKILL else 1
    return counts


def _keys(t):
    seen = set()
    for row in t.Text:
        t.Text.require(row.key not in seen, row, "key", f"{row.key} is used twice")
        seen.add(row.key)
        t.Text.require(re.fullmatch(r"[A-Z][A-Za-z0-9]*", row.name) or not row.name and row.key < FIRST_LABEL_KEY, row,
                       "name", "layouts ask for a text by a PascalCase name")
    for key in ARGUMENTS:
        t.Text.require(key in seen, None, "key", f"the game formats text {key}")


def _formats(t):
    counts = _argument_counts(t)
    for row in t.Text:
        count = counts.get(row.key, len(_placeholders(row.ko) or ()) if row.key >= FIRST_LABEL_KEY else 0)
        for language in LANGUAGES:
            t.Text.require(_placeholders(getattr(row, language)) == set(map(str, range(count))), row, language,
                           f"must have {count} placeholders, numbered from {{0}}, and no stray brace")


def _wording(t):
    product_names = {row.item_namekey for row in t.Shop}
    for row in t.Text:
        for language in LANGUAGES:
            text = getattr(row, language)
            for tag, opening in (("color", r"<color=#[0-9A-Fa-f]{6}>"), ("size", r"<size=[+-]?\d+>")):
                t.Text.require(len(re.findall(opening, text)) == text.count(f"<{tag}") == text.count(f"</{tag}>"), row,
                               language, f"a {tag} tag is malformed or unclosed")
            if row.key in product_names:
                t.Text.require("1+1" not in text, row, language, '"1+1" in a mail title doubles the product')
            if row.key in CHAT_NAME_KEYS:
                t.Text.require(re.fullmatch(r"[^ |]+ \{1\}", text), row, language, "must be one word, a blank and {1}")


CHECKS = (_keys, _formats, _wording)
