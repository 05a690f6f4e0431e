"""Usage: qml_layouts.py OUTPUT_FOLDER TEXT_TABLE FILE...

Gathers the .qml files. Those named like an asset go to assets/, where the game loads them by address; the others become
the types of the module Tireless. The enumerations of the given headers and the names of the texts become types too, so
that layouts can say `Type_Stat.Attack` and `Texts.Yes`.
"""

import re
import sys
from pathlib import Path

ASSET = re.compile(r"UI|TapUI|Fx_|\w+Scene$")
ENUMERATION = re.compile(r"enum class (\w+)[^{]*\{(.*?)\}", re.DOTALL)


def enumeration_type(values):
    return "import QtQml\n\nQtObject {\n    enum Value { " + ", ".join(values) + " }\n}\n"


def enumerations(header):
    for name, body in ENUMERATION.findall(re.sub(r"//.*", "", header.read_text())):
        yield name, enumeration_type(filter(None, map(str.strip, body.split(","))))


def text_names(table):
    header, *rows = (line.split("\t") for line in table.read_text().splitlines() if line and line[0] != "#")
    key, name = header.index("key"), header.index("name")
    return enumeration_type(f"{row[name]} = {row[key]}" for row in rows if row[name])


def main(output, text_table, *paths):
    files = {"Tireless/Texts.qml": text_names(Path(text_table))}
    for path in map(Path, paths):
        found = enumerations(path) if path.suffix == ".h" else [(path.stem, path.read_text())]
        for name, content in found:
            target = f"{'assets' if ASSET.match(name) else 'Tireless'}/{name}.qml"
            if target in files:
                sys.exit(f"{path}: another layout is named {name}")
            files[target] = content

    types = [
        f"{'singleton ' * content.startswith('pragma Singleton')}{Path(target).stem} 1.0 {Path(target).name}\n"
        for target, content in sorted(files.items())
        if target.startswith("Tireless/")
    ]
    files["Tireless/qmldir"] = "module Tireless\n" + "".join(types)

    folder = Path(output)
    for old in list(folder.glob("*/*")):
        if str(old.relative_to(folder)) not in files:
            old.unlink()
    for target, content in files.items():
        path = folder / target
        path.parent.mkdir(parents=True, exist_ok=True)
        if not path.exists() or path.read_text() != content:
            path.write_text(content)


if __name__ == "__main__":
    main(*sys.argv[1:])
