"""The game's enumerations and fixed numbers, read from its headers so that tables can name and check against them."""

import re
from pathlib import Path

HEADERS = Path(__file__).resolve().parents[2] / "src" / "frame" / "define"


def _read():
    enums = {}
    for header in HEADERS.glob("*Types.h"):
        code = re.sub(r"//.*", "", header.read_text(encoding="utf-8"))
        for name, body in re.findall(r"enum class (\w+)\s*\{(.*?)\}", code, re.DOTALL):
            values, number = {}, -1
            for label, given in re.findall(r"(\w+)(?:\s*=\s*(\d+))?", body):
                number = int(given) if given else number + 1
                values[label] = number
            values.pop("Max", None)
            enums[name] = values
    return enums


ENUMS = _read()


def _read_defines():
    code = re.sub(r"//.*", "", (HEADERS / "GameDefine.h").read_text(encoding="utf-8"))
    return {name: int(value.replace("'", "")) for name, value in re.findall(r"constexpr int (\w+) = ([\d']+);", code)}


# GameDefine's whole numbers, by name.
GAME_DEFINE = _read_defines()
