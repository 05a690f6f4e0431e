"""Usage: qml_types.py MOC INCLUDE_FOLDER FUNCTION OUTPUT HEADER...

Writes one source with the headers' meta-objects and a function that registers their QML_ELEMENT classes.
"""

import re
import subprocess
import sys
from pathlib import Path

ELEMENT = re.compile(r"^class (\w+)[^;{]*\{\s*Q_OBJECT\s+QML_ELEMENT", re.MULTILINE)


def main(moc, include_folder, function, output, *headers):
    parts = ["#include <QQmlEngine>\n"]
    classes = []
    for header in headers:
        text = Path(header).read_text()
        if "Q_OBJECT" not in text:
            continue
        classes += ELEMENT.findall(text)
        name = str(Path(header).relative_to(include_folder))
        # moc reads only our property macros, not every header that this one includes.
        command = [moc, "-DQML_ELEMENT=", "--include", f"{include_folder}/ui/base/Properties.h", "-f", name, header]
        parts.append(subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True).stdout)
    calls = "".join(f'    qmlRegisterType<{name}>("Tireless", 1, 0, "{name}");\n' for name in classes)
    parts.append(f"void {function}() {{\n{calls}}}\n")

    source, path = "\n".join(parts), Path(output)
    if not path.exists() or path.read_text() != source:
        path.write_text(source)


if __name__ == "__main__":
    main(*sys.argv[1:])
