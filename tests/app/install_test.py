"""Installs the build into a temporary prefix and starts the installed programs from an unrelated folder.

Usage: install_test.py CMAKE BUILD_FOLDER DRIVE
"""

import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request
from pathlib import Path

CMAKE, BUILD, DRIVE = sys.argv[1:4]
# Sanitized programs start slowly on a busy machine.
PATIENCE = 120

# From the first start to the battle; the title's button shows that the title scene came up.
TO_THE_BATTLE = """
launch
until 30 shown UITtile_GoogleLoginButton
battle new
until 30 shown CharacterTab
wait 2
"""


def lines_until(process, pattern, seconds):
    """Reads the process's output until a line matches, and returns what it read."""
    seen = []
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        ready, _, _ = select.select([process.stdout], [], [], 1)
        if not ready:
            if process.poll() is not None:
                break
            continue
        line = process.stdout.readline()
        if not line:
            break
        seen.append(line)
        if re.search(pattern, line):
            return seen, True
    return seen, False


def stop(process):
    process.send_signal(signal.SIGTERM)
    rest, _ = process.communicate(timeout=PATIENCE)
    return process.returncode, rest


class Installed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = Path(tempfile.mkdtemp(prefix="tireless-install-"))
        cls.prefix = cls.folder / "prefix"
        subprocess.run([CMAKE, "--install", BUILD, "--prefix", cls.prefix], check=True, stdout=subprocess.DEVNULL)
        # Run everything from a folder that holds nothing of the game's.
        cls.work = cls.folder / "work"
        cls.work.mkdir()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder)

    def run_installed(self, *arguments, **options):
        return subprocess.Popen([self.prefix / "bin" / arguments[0], *arguments[1:]], cwd=self.work, text=True,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, **options)

    def test_the_shipped_files_reach_the_title_and_the_battle(self):
        # The script player finds the game's files beside its own bin folder, so a copy of it plays on the installed ones.
        player = self.prefix / "bin" / "drive"
        shutil.copy2(DRIVE, player)
        try:
            played = subprocess.run([player, "-"], input=TO_THE_BATTLE, cwd=self.work, text=True,
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=PATIENCE * 3)
        finally:
            player.unlink()
        self.assertEqual(played.returncode, 0, played.stdout)

    def test_the_game_starts_and_stops_cleanly(self):
        version = self.run_installed("tireless", "--version")
        self.assertEqual(version.communicate(timeout=PATIENCE)[0].strip(), "1.0.0")

        data = self.folder / "data"
        game = self.run_installed("tireless", "--data-dir", data)
        seen, reached = lines_until(game, r"CheckForUpdate", PATIENCE)
        # A few more frames on the title.
        time.sleep(2)
        status, rest = stop(game)
        output = "".join(seen) + rest
        self.assertTrue(reached, output)
        self.assertEqual(status, 0, output)
        self.assertNotRegex(output, r"\[(warning|error|critical)\]|\.qml:\d+|Tireless cannot start", output)
        self.assertTrue((data / "preferences.sqlite").is_file(), sorted(os.listdir(data)))

    def test_without_a_display_the_game_says_what_it_needs(self):
        bare = {name: value for name, value in os.environ.items()
                if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        game = self.run_installed("tireless", "--data-dir", self.folder / "bare", env=bare)
        output = game.communicate(timeout=PATIENCE)[0]
        self.assertEqual(game.returncode, 1, output)
        self.assertIn("needs a display", output)

    def test_the_server_answers_and_the_admin_tool_reads_its_database(self):
        database = self.folder / "server.db"
        server = self.run_installed("tireless-server", "--port", "0", "--database", database)
        seen, listening = lines_until(server, r"Listening on http://127\.0\.0\.1:\d+", PATIENCE)
        try:
            self.assertTrue(listening, "".join(seen))
            address = re.search(r"http://127\.0\.0\.1:\d+", seen[-1]).group(0)
            # Straight to the loopback address, past any proxy of the environment.
            direct = urllib.request.build_opener(urllib.request.ProxyHandler({}))
            with direct.open(address + "/health", timeout=PATIENCE) as answer:
                self.assertEqual(answer.status, 200)
        finally:
            status, rest = stop(server)
        self.assertEqual(status, 0, "".join(seen) + rest)

        admin = self.run_installed("tireless-admin", "--database", database, "seed-rivals")
        output = admin.communicate(timeout=PATIENCE)[0]
        self.assertEqual(admin.returncode, 0, output)
        self.assertIn("30", output)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
