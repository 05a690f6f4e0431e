"""./play answers --help and --version from the sources, as the program itself would, with nothing installed or built.

Usage: play_test.py PROGRAM
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROGRAM = sys.argv[1]
PLAY = Path(__file__).resolve().parents[2] / "play"
# Without a compiler, a package manager or CMake on the path, a script that tried to install or build would fail.
TOOLS = ("bash", "cat", "sed", "dirname")


class PlayAnswersAtOnce(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        for tool in TOOLS:
            os.symlink(shutil.which(tool), Path(folder.name) / tool)
        self.path = folder.name

    def answer(self, command):
        done = subprocess.run(command, capture_output=True, text=True, timeout=60, env={"PATH": self.path})
        self.assertEqual(done.returncode, 0, done.stderr)
        return done.stdout

    def test_the_script_says_what_the_program_says(self):
        for options in (["--help"], ["-h"], ["--version"], ["--language", "en", "--help"]):
            with self.subTest(options=options):
                self.assertEqual(self.answer([str(PLAY), *options]), self.answer([PROGRAM, *options]))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
