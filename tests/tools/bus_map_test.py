#!/usr/bin/env python3
"""tools/bus-map on a small tree: the order of handlers, helpers, constants, and what it refuses to guess."""

import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools/bus-map"
FIXTURE = Path(__file__).resolve().parent / "bus_map"


def run(root, *arguments):
    return subprocess.run([sys.executable, TOOL, "--root", root, *arguments], capture_output=True, text=True)


def section(text, name):
    return text.split(f"### {name}\n", 1)[1].split("\n### ", 1)[0]


def expect(condition, what):
    if not condition:
        sys.exit(f"fails: {what}")


with tempfile.TemporaryDirectory() as folder:
    root = Path(folder)
    shutil.copytree(FIXTURE, root, dirs_exist_ok=True)
    (root / "docs").mkdir()

    expect(run(root, "--check").returncode != 0, "a missing map is out of date")
    expect(run(root).returncode == 0, "the map is written")
    expect(run(root, "--check").returncode == 0, "the map just written is up to date")
    text = (root / "docs/bus.md").read_text()

    # The base scene adds Second before First; Second hears through its base class; the window comes last.
    opened = section(text, "Event_Opened")
    expect("1. Second ([app/Shared.h:13]" in opened and "through Base; the base scene" in opened, opened)
    expect("2. First ([app/First.cpp:15]" in opened, "a constant names the identifier: " + opened)
    expect("3. Window ([screens/Window.cpp:5]" in opened and "`Relay`" in opened, opened)
    opening = section(text, "Call_Open")
    expect("- First ([app/First.cpp:11]" in opening, "a send in a constructor with initialisers: " + opening)
    expect("1. Second ([app/Second.h:8](../src/app/Second.h#L8), `CloseOn`" in opening, opening)
    expect("2. Button ([screens/Window.cpp:11]" in opening and "TitleScene's layout" in opening, opening)
    expect("- Window ([screens/Window.cpp:6]" in section(text, "Get_Count"), "a query is sent by asking")
    expect("Events that nobody hears (1): `Event_Unheard`." in text, "the unheard event")
    expect("Requests and queries that nobody sends (1): `Call_Unsent`." in text, "the unsent request")

    listed = run(root, "--unused").stdout
    expect("Event_Unheard" in listed and "Call_Unsent" in listed and "Call_Open" not in listed, listed)

    # A send that moves down a line makes the map out of date.
    first = root / "src/app/First.cpp"
    first.write_text("\n" + first.read_text())
    expect("out of date" in run(root, "--check").stderr, "a moved send")

    # A template that the tool does not know might reach the bus: it says so instead of leaving it out.
    (root / "src/screens/Other.cpp").write_text("void Other() { Mystery<Event_Opened>(); }\n")
    refused = run(root, "--check")
    expect(refused.returncode != 0 and "Other.cpp:1: Mystery<Event_Opened>" in refused.stderr, refused.stderr)
