#!/usr/bin/env python3
"""The real program, in a real window, with real mouse events. Run it under a display:

    xvfb-run -a -s '-screen 0 1280x1024x24' tests/window/window_test.py

BIN names the folder of the programs (build/bin) and KILLS how often the game is killed (3).
"""

import os
import random
import shutil
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parents[2]
BIN = Path(os.environ.get("BIN", ROOT / "build" / "bin"))
PATIENCE = 60


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], check=True, capture_output=True, text=True, timeout=PATIENCE).stdout


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.scratch / "data"
        self.prepare(self.data)

    def prepare(self, folder):
        self.playtest(folder, f"include {ROOT}/tests/saves/unlocked.play", "set V2_CheckoutTime S " + time.strftime("%F %T"))

    def playtest(self, folder, *commands):
        command = [BIN / "playtest", "--data-dir", folder, "--now", time.strftime("%F %T")]
        done = subprocess.run(command, input="\n".join(commands), capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        return [line for line in done.stdout.splitlines() if line != "ok"]

    def saved(self, key):
        """Reads a copy, since a running game keeps others out of its folder."""
        copy = self.scratch / "copy"
        shutil.rmtree(copy, ignore_errors=True)
        copy.mkdir()
        for name in ("prefs.db", "prefs.db-wal"):
            if (self.data / name).exists():
                shutil.copy(self.data / name, copy)
        return self.playtest(copy, f"get {key}")[0]

    def tacos(self):
        return float(self.saved("V2_Tacos"))

    def start(self, program=BIN / "zanto-taco"):
        self.game = subprocess.Popen([program, "--data-dir", self.data], cwd="/", stderr=subprocess.PIPE, text=True)
        self.addCleanup(self.game.communicate)
        self.addCleanup(self.game.kill)

    def find_window(self):
        self.window = xdotool("search", "--sync", "--onlyvisible", "--name", "^Zanto Taco$").split()[0]
        geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", self.window).split())
        self.assertGreater(int(geometry["HEIGHT"]), int(geometry["WIDTH"]))
        self.scale = int(geometry["WIDTH"]) / 320

    def point(self, x, y):
        xdotool("mousemove", "--window", self.window, round(x * self.scale), round(y * self.scale))

    def click(self, x, y):
        self.point(x, y)
        xdotool("click", 1)

    def roll(self):
        self.point(160, 380)
        xdotool("mousedown", 1)
        for y in range(350, 190, -30):
            time.sleep(0.03)
            self.point(160, y)
        xdotool("mouseup", 1)

    def repeat_until(self, action, done, what):
        deadline = time.monotonic() + PATIENCE
        while not done():
            self.assertIsNone(self.game.poll(), "the game ended")
            self.assertLess(time.monotonic(), deadline, what)
            action()
            time.sleep(0.3)

    def test_drags_roll_tacos_clicks_press_buttons_and_a_signal_saves(self):
        rehearsal = self.scratch / "rehearsal"
        self.prepare(rehearsal)
        buttons = self.playtest(rehearsal, "wait 5", "buttons", "tap navigation/city", "wait 2", "buttons")
        spots = {line.split()[0].rsplit("/", 1)[-1]: [float(n) for n in line.split()[1:]] for line in buttons}

        before = self.tacos()
        self.start()
        self.find_window()
        self.repeat_until(self.roll, lambda: self.tacos() > before, "no drag made a taco")

        is_asleep = lambda: self.saved("V2_R2").split("#")[1] == "-1"
        self.assertTrue(is_asleep())
        self.repeat_until(lambda: (self.click(*spots["city"]), time.sleep(0.5), self.click(*spots["wake"])),
                          lambda: not is_asleep(), "no click woke the restaurant")

        self.game.send_signal(signal.SIGTERM)
        self.assertEqual(self.game.wait(PATIENCE), 0)
        self.assertEqual(self.game.stderr.read(), "")
        self.assertNotIn(self.saved("V2_PlayedTime"), ("00:00:00", "(absent)"))

    def test_the_save_survives_being_killed_at_any_moment(self):
        self.playtest(self.data, "wait 5", "tap navigation/city", "wait 2", "tap wake", "wait 2")
        moments = random.Random(1)
        for _ in range(int(os.environ.get("KILLS", 3))):
            self.start()
            time.sleep(moments.uniform(0, 5))
            seen = self.tacos()
            self.game.kill()
            self.assertEqual(self.game.wait(), -signal.SIGKILL)
            self.assertGreaterEqual(float(self.playtest(self.data, "get V2_Tacos")[0]), seen)
            self.assertEqual(self.playtest(self.data, "get V2_RestaurantCount"), ["3"])
            self.assertEqual(list(self.data.glob("*damaged*")), [])

    def test_an_installed_game_runs_from_anywhere_it_is_moved_to_with_its_desktop_entry_and_icon(self):
        installed = self.scratch / "installed"
        subprocess.run(["cmake", "--install", BIN.parent, "--prefix", installed], check=True, capture_output=True)
        moved = installed.rename(self.scratch / "moved")
        entry = (moved / "share/applications/zanto-taco.desktop").read_text()
        self.assertIn("Exec=zanto-taco", entry)
        self.assertIn("Icon=zanto-taco", entry)
        icon = ElementTree.parse(moved / "share/icons/hicolor/scalable/apps/zanto-taco.svg").getroot()
        self.assertTrue(icon.get("viewBox"))

        before = self.tacos()
        self.start(moved / "bin/zanto-taco")
        self.find_window()
        self.repeat_until(self.roll, lambda: self.tacos() > before, "no drag made a taco")
        self.game.send_signal(signal.SIGTERM)
        self.assertEqual(self.game.wait(PATIENCE), 0)
        self.assertEqual(self.game.stderr.read(), "")

    def test_a_start_that_cannot_work_says_why_in_one_line_and_leaves_the_save_alone(self):
        def copy_of_game(name, spoil):
            shutil.copytree(BIN.parent / "share", self.scratch / name / "share")
            (self.scratch / name / "bin").mkdir()
            spoil(self.scratch / name / "share" / "zanto-taco")
            return shutil.copy(BIN / "zanto-taco", self.scratch / name / "bin")

        game = BIN / "zanto-taco"
        headless = {key: value for key, value in os.environ.items() if not key.endswith("DISPLAY")}
        cases = [
            ("no display", [game, "--data-dir", self.data], headless),
            ("--nonsense", [game, "--data-dir", self.data, "--nonsense"], None),
            ("/proc/nowhere", [game, "--data-dir", "/proc/nowhere"], None),
            ("game.toml", [copy_of_game("a", lambda assets: (assets / "balance/game.toml").write_text("[")), "--data-dir", self.data], None),
            ("carnes.svg", [copy_of_game("b", lambda assets: (assets / "art/carnes.svg").write_text("<svg>")), "--data-dir", self.data], None),
            ("carnes", [copy_of_game("c", lambda assets: (assets / "art/carnes.svg").unlink()), "--data-dir", self.data], None),
            ("MainTheme", [copy_of_game("d", lambda assets: (assets / "audio/music/MainTheme.ogg").unlink()), "--data-dir", self.data], None),
        ]
        before = self.playtest(self.data, "dump")
        for blamed, command, environment in cases:
            with self.subTest(blamed):
                done = subprocess.run(command, env=environment, capture_output=True, text=True, timeout=PATIENCE)
                self.assertEqual(done.returncode, 1)
                self.assertEqual(len(done.stderr.splitlines()), 1, done.stderr)
                self.assertIn(blamed, done.stderr)
                self.assertEqual(self.playtest(self.data, "dump"), before)


if __name__ == "__main__":
    unittest.main()
