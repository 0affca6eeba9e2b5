#!/usr/bin/env python3
"""The real program, in a real window, with real mouse events. Run it under a display:

    xvfb-run -a -s '-screen 0 1280x1024x24' tests/window/window_test.py

BIN names the folder of the programs (build/bin) and KILLS how often the game is killed (3). KILL_FIGURES names a file
that gets a line of figures for each kill.
"""

import ctypes
import os
import random
import resource
import shutil
import signal
import sqlite3
import subprocess
import tempfile
import time
import unittest
from contextlib import closing
from datetime import datetime
from pathlib import Path
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parents[2]
BIN = Path(os.environ.get("BIN", ROOT / "build" / "bin"))
PATIENCE = 60


class WindowAttributes(ctypes.Structure):
    _fields_ = [(name, ctypes.c_int) for name in ("x", "y", "width", "height", "border_width", "depth")] + [
        ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
        ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
        ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
        ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class Image(ctypes.Structure):
    _fields_ = [(name, ctypes.c_int) for name in ("width", "height", "xoffset", "format")] + [
        ("data", ctypes.POINTER(ctypes.c_char))] + [
        (name, ctypes.c_int) for name in ("byte_order", "bitmap_unit", "bitmap_bit_order", "bitmap_pad", "depth",
                                          "bytes_per_line", "bits_per_pixel")]


def x_library():
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 2 + [ctypes.c_ulong, ctypes.c_int]
    x.XGetImage.restype = ctypes.POINTER(Image)
    return x


def shown_windows(name=None):
    """Every window on show. A message window's title may be in a form that xdotool cannot match, so it goes by none."""
    x = x_library()
    display = ctypes.c_void_p(x.XOpenDisplay(name))
    if not display:
        return []
    root, parent, children, count = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    x.XQueryTree(display, ctypes.c_ulong(x.XDefaultRootWindow(display)), ctypes.byref(root), ctypes.byref(parent),
                 ctypes.byref(children), ctypes.byref(count))
    shown = []
    for child in children[:count.value]:
        attributes = WindowAttributes()
        x.XGetWindowAttributes(display, ctypes.c_ulong(child), ctypes.byref(attributes))
        if attributes.map_state == 2:
            shown.append(str(child))
    x.XFree(children)
    x.XCloseDisplay(display)
    return shown


def picture(window):
    """What a window shows, as its pixels' bytes."""
    x = x_library()
    display = ctypes.c_void_p(x.XOpenDisplay(None))
    attributes = WindowAttributes()
    x.XGetWindowAttributes(display, ctypes.c_ulong(int(window)), ctypes.byref(attributes))
    image = x.XGetImage(display, int(window), 0, 0, attributes.width, attributes.height, 0xFFFFFFFF, 2).contents
    pixels = ctypes.string_at(image.data, image.bytes_per_line * image.height)
    x.XCloseDisplay(display)
    return pixels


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

    def start(self, program=BIN / "zanto-taco", **popen):
        self.game = subprocess.Popen([program, "--data-dir", self.data], cwd="/", stderr=subprocess.PIPE, text=True, **popen)
        self.addCleanup(self.game.communicate)
        self.addCleanup(self.game.kill)

    def find_window(self):
        """The game's, or a message window, which has the same title."""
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

    def test_a_closed_terminal_or_the_quit_key_ends_the_game_as_closing_its_window_does(self):
        for ending in (signal.SIGHUP, signal.SIGQUIT):
            with self.subTest(ending.name):
                self.data = self.scratch / ending.name
                self.prepare(self.data)
                rolls = lambda: float(self.saved("V2_SwipesThisReset").replace("(absent)", "0"))
                played, rolled, before = self.saved("V2_PlayedTime"), rolls(), self.tacos()
                self.start()
                self.find_window()
                self.repeat_until(self.roll, lambda: self.tacos() > before, "no drag made a taco")
                time.sleep(1)
                self.game.send_signal(ending)
                self.assertEqual(self.game.wait(PATIENCE), 0)
                self.assertEqual(self.game.stderr.read(), "")
                self.assertNotEqual(self.saved("V2_PlayedTime"), played)
                self.assertGreater(rolls(), rolled)

    def own_display(self):
        """An X server of the test's own, on the first number that is free; `self.server` ends it."""
        for number in range(150, 250):
            if Path(f"/tmp/.X{number}-lock").exists():
                continue
            self.server = subprocess.Popen(["Xvfb", f":{number}", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"],
                                           stderr=subprocess.DEVNULL)
            display = {**os.environ, "DISPLAY": f":{number}"}
            deadline = time.monotonic() + PATIENCE
            while self.server.poll() is None and time.monotonic() < deadline:
                if subprocess.run(["xdotool", "getmouselocation"], env=display, capture_output=True).returncode == 0:
                    self.addCleanup(self.server.wait)
                    self.addCleanup(self.server.kill)
                    return display
                time.sleep(0.2)
            self.server.kill()
            self.server.wait()
        self.fail("no free display")

    def test_when_the_display_goes_away_the_game_still_saves_its_end(self):
        display = self.own_display()
        played, tick = self.saved("V2_PlayedTime"), self.saved("V2_LastSavedTick")
        self.start(env=display)
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Zanto Taco$"], env=display,
                       check=True, capture_output=True, timeout=PATIENCE)
        self.repeat_until(lambda: None, lambda: self.saved("V2_LastSavedTick") != tick, "the clock never ticked")
        time.sleep(1.5)
        self.server.terminate()
        self.assertEqual(self.game.wait(PATIENCE), 1)
        self.assertEqual(self.game.stderr.read(), "zanto-taco: the display has gone; the game is saved\n")
        self.assertNotEqual(self.saved("V2_PlayedTime"), played)

    def test_a_locale_that_is_not_utf8_neither_stops_the_start_nor_chooses_the_language(self):
        self.data = self.scratch / "new"
        environment = {**os.environb, b"LANGUAGE": b"\xff:de", b"LC_MESSAGES": b"fr_FR.\xff", b"LANG": b"es_ES.\xfe"}
        self.start(env=environment)
        self.find_window()
        self.repeat_until(lambda: None, lambda: (self.data / "prefs.db").exists() and self.saved("V2_Language") != "(absent)",
                          "the new game was never saved")
        self.game.send_signal(signal.SIGTERM)
        self.assertEqual(self.game.wait(PATIENCE), 0)
        self.assertEqual(self.game.stderr.read(), "")
        self.assertEqual(self.saved("V2_Language"), "5", "German, from LANGUAGE")

    def test_while_the_disk_is_full_the_game_says_so_and_on_closing_tries_again_then_says_what_is_lost(self):
        def full_disk(pid, full):
            resource.prlimit(pid, resource.RLIMIT_FSIZE, (8 if full else resource.RLIM_INFINITY, resource.RLIM_INFINITY))

        for room_comes_back in (False, True):
            with self.subTest(room_comes_back=room_comes_back):
                self.data = self.scratch / f"full-{room_comes_back}"
                self.prepare(self.data)
                before = self.tacos()
                # Writing beyond the limit fails as on a full disk, once the signal that it sends is ignored.
                self.start(preexec_fn=lambda: signal.signal(signal.SIGXFSZ, signal.SIG_IGN))
                self.find_window()
                self.repeat_until(self.roll, lambda: self.tacos() > before, "no drag made a taco")
                full_disk(self.game.pid, True)
                self.repeat_until(self.roll, lambda: "NOT SAVING" in xdotool("getwindowname", self.window),
                                  "the title never said that the game is not saved")
                kept = self.tacos()
                for _ in range(4):
                    self.roll()
                    time.sleep(0.3)
                self.game.send_signal(signal.SIGTERM)
                if room_comes_back:
                    time.sleep(0.5)
                    full_disk(self.game.pid, False)
                    self.assertEqual(self.game.wait(PATIENCE), 0)
                    self.assertNotIn("zanto-taco:", self.game.stderr.read())
                    self.assertGreater(self.tacos(), kept)
                else:
                    said = next(line for line in self.game.stderr if line.startswith("zanto-taco:"))
                    self.assertIn("could not be saved", said)
                    message = self.find_message()
                    self.assertIsNone(self.game.poll(), "the game ended before the player could read why")
                    self.answer(message)
                    self.assertEqual(self.game.wait(PATIENCE), 1)
                    self.assertNotIn("zanto-taco:", self.game.stderr.read())
                    self.assertEqual(self.tacos(), kept)

    def test_a_data_folder_removed_while_playing_is_written_back_or_the_game_says_that_it_cannot_be(self):
        for can_be_made in (True, False):
            with self.subTest(can_be_made=can_be_made):
                self.data = self.scratch / f"removed-{can_be_made}"
                self.prepare(self.data)
                before = self.tacos()
                self.start()
                self.find_window()
                self.repeat_until(self.roll, lambda: self.tacos() > before, "no drag made a taco")
                # Held still meanwhile, the game cannot make the folder again before a file takes its place.
                self.game.send_signal(signal.SIGSTOP)
                shutil.rmtree(self.data)
                if not can_be_made:
                    self.data.write_text("a file in the folder's place")
                self.game.send_signal(signal.SIGCONT)
                if can_be_made:
                    self.repeat_until(self.roll, lambda: (self.data / "prefs.db").exists(), "the save was not made again")
                    self.assertEqual(self.saved("V2_RestaurantCount"), "3")
                    seen = self.tacos()
                    self.assertGreater(seen, before)
                    self.game.send_signal(signal.SIGTERM)
                    self.assertEqual(self.game.wait(PATIENCE), 0)
                    self.assertIn("written back", self.game.stderr.read())
                    self.assertGreaterEqual(self.tacos(), seen)
                else:
                    self.repeat_until(self.roll, lambda: "NOT SAVING" in xdotool("getwindowname", self.window),
                                      "the title never said that the game is not saved")
                    self.game.send_signal(signal.SIGTERM)
                    said = next(line for line in self.game.stderr if line.startswith("zanto-taco:"))
                    self.assertIn("the data folder was removed", said)
                    self.answer(self.find_message())
                    self.assertEqual(self.game.wait(PATIENCE), 1)

    def test_escape_backs_out_the_wheel_moves_the_street_and_a_double_click_is_two_taps(self):
        rehearsal = self.scratch / "rehearsal"
        self.prepare(rehearsal)
        lines = self.playtest(rehearsal, "wait 5", "buttons", "tap top-bar/options", "wait 2", "buttons",
                              "tap navigation/city", "wait 2", "buttons")
        spots = {line.split()[0].rsplit("/", 1)[-1]: [float(n) for n in line.split()[1:]] for line in lines}
        music = lambda: self.saved("V2_UnmutedMusic")
        asleep = lambda restaurant: self.saved(f"V2_R{restaurant}").split("#")[1] == "-1"
        self.start()
        self.find_window()
        time.sleep(5)

        unmuted = music()
        self.click(*spots["options"])
        time.sleep(1)
        self.click(*spots["music"])
        time.sleep(2)
        toggled = music()
        self.assertNotEqual(toggled, unmuted, "a click did not reach the music switch")
        self.point(*spots["music"])
        xdotool("click", "--repeat", 2, "--delay", 120, 1)
        time.sleep(2)
        self.assertEqual(music(), toggled, "a double click was not two taps")
        xdotool("key", "--window", self.window, "Escape")
        time.sleep(1)
        self.click(*spots["music"])
        time.sleep(2)
        self.assertEqual(music(), toggled, "Escape left the options open")

        self.assertTrue(asleep(1) and asleep(2))
        self.click(*spots["city"])
        time.sleep(1)
        self.point(160, 200)
        xdotool("click", 4)
        time.sleep(2)
        self.click(*spots["wake"])
        time.sleep(2)
        self.assertFalse(asleep(1), "the wheel did not move the street to the restaurant before")
        self.assertTrue(asleep(2))
        self.game.send_signal(signal.SIGTERM)
        self.assertEqual(self.game.wait(PATIENCE), 0)

    def stored(self, *keys):
        """Several values at once from a copy, as `saved` reads one, but without starting a program for it."""
        copy = self.scratch / "quick"
        shutil.rmtree(copy, ignore_errors=True)
        copy.mkdir()
        for name in ("prefs.db", "prefs.db-wal"):
            if (self.data / name).exists():
                shutil.copy(self.data / name, copy)
        with closing(sqlite3.connect(copy / "prefs.db")) as db:
            values = dict(db.execute(f"SELECT key, value FROM prefs WHERE key IN ({','.join('?' * len(keys))})", keys))
        return [values.get(key) for key in keys]

    def played_seconds(self):
        days, _, clock = self.stored("V2_PlayedTime")[0].rpartition(".")
        hours, minutes, seconds = map(int, clock.split(":"))
        return int(days or 0) * 86400 + hours * 3600 + minutes * 60 + seconds

    # Each kill comes while the player rolls, once the clock ticks. What is on the disk is the last tick's, which is at
    # most a second old: the tacos, the played time and the rolls.
    def test_the_save_survives_being_killed_at_any_moment(self):
        self.playtest(self.data, "wait 5", "tap navigation/city", "wait 2", "tap wake", "wait 2")
        moments = random.Random(1)
        figures = []
        for kill in range(int(os.environ.get("KILLS", 3))):
            played, rolled = self.played_seconds(), float(self.stored("V2_SwipesThisReset")[0] or 0)
            self.start()
            self.find_window()
            # The first tick saves the played time: from then on the game counts seconds and takes rolls.
            self.repeat_until(lambda: None, lambda: self.played_seconds() > played, "the played time was never saved")
            deadline = time.monotonic() + moments.uniform(0, 5)
            rolls = []
            while time.monotonic() < deadline:
                self.roll()
                rolls.append(time.monotonic())
                seen = self.stored("V2_Tacos", "V2_SwipesThisReset") + [self.played_seconds()]
            self.game.kill()
            killed, killed_at = time.monotonic(), time.time()
            self.assertEqual(self.game.wait(), -signal.SIGKILL)

            tacos, rolls_saved, ticks, tick_time, restaurants = self.stored(
                "V2_Tacos", "V2_SwipesThisReset", "V2_LastSavedTick", "V2_CheckoutTime", "V2_RestaurantCount")
            rolls_saved = float(rolls_saved) - rolled
            played_saved = self.played_seconds() - played
            # The time of the last tick is saved in whole seconds.
            behind = killed_at - datetime.fromisoformat(tick_time).timestamp()
            lost = len(rolls) - rolls_saved
            rolled_long_ago = sum(when < killed - 1.5 for when in rolls)
            figures.append(f"kill {kill}: {len(rolls)} rolls; the last tick came {max(behind - 1, 0):.2f} to "
                           f"{behind:.2f} s before the kill and saved {played_saved} s of play and {rolls_saved:.0f} "
                           f"rolls: {lost:.0f} lost, {sum(when > killed - 1 for when in rolls)} made in the last second")
            if rolls:
                self.assertGreaterEqual(float(tacos), float(seen[0]))
                self.assertGreaterEqual(rolls_saved + rolled, float(seen[1]))
                self.assertGreaterEqual(played_saved + played, seen[2])
            self.assertEqual(played_saved, ticks, "the played time is that of the last tick")
            self.assertLess(behind, 2.5, figures[-1])
            self.assertGreaterEqual(rolls_saved, rolled_long_ago, figures[-1])
            self.assertLessEqual(rolls_saved, len(rolls), figures[-1])
            self.assertEqual(restaurants, 3)
            self.assertEqual(list(self.data.glob("*damaged*")), [])
        if os.environ.get("KILL_FIGURES"):
            Path(os.environ["KILL_FIGURES"]).write_text("\n".join(figures) + "\n")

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
        # The rest get as far as the game's own window first. Its closing may leave the X server without a client, which
        # then starts afresh and refuses the message window's connection for a moment.
        far = "/proc/nowhere/" + "/".join(["a-folder-with-a-name-that-runs-on"] * 6)
        cases = [
            ("no display", [game, "--data-dir", self.data], headless),
            ("--nonsense", [game, "--data-dir", self.data, "--nonsense"], None),
            (far, [game, "--data-dir", far], None),
            ("game.toml", [copy_of_game("a", lambda assets: (assets / "balance/game.toml").write_text("[")), "--data-dir", self.data], None),
            ("carnes.svg", [copy_of_game("b", lambda assets: (assets / "art/carnes.svg").write_text("<svg>")), "--data-dir", self.data], None),
            ("carnes", [copy_of_game("c", lambda assets: (assets / "art/carnes.svg").unlink()), "--data-dir", self.data], None),
            ("MainTheme", [copy_of_game("d", lambda assets: (assets / "audio/music/MainTheme.ogg").unlink()), "--data-dir", self.data], None),
        ]
        directory_save = self.scratch / "directory"
        (directory_save / "prefs.db").mkdir(parents=True)
        full = self.scratch / "full"
        if os.geteuid() == 0:  # only root may make a small disk
            full.mkdir()
            subprocess.run(["mount", "-t", "tmpfs", "-o", "size=2m", "tmpfs", full], check=True)
            self.addCleanup(subprocess.run, ["umount", "--lazy", full], check=True)
            self.prepare(full / "data")
            with open(full / "filler", "wb", buffering=0) as filler, self.assertRaises(OSError):
                while True:
                    filler.write(bytes(4096))
            full /= "data"
            full_disk = ("the disk is full", [game, "--data-dir", full], None)
        else:  # a limit on what the game may write fails the same way, under another name
            self.prepare(full)
            full_disk = ("File too large", [game, "--data-dir", full], "full disk")  # unseen too
        left = sorted(os.listdir(full))
        cases += [("prefs.db", [game, "--data-dir", directory_save], None), full_disk]
        if os.geteuid() != 0:  # root may write whatever the bits say
            read_only = self.scratch / "read-only"
            self.prepare(read_only)
            (read_only / "prefs.db").chmod(0o444)
            cases.append(("read-only", [game, "--data-dir", read_only], None))

        before = self.playtest(self.data, "dump")
        for blamed, command, environment in cases:
            with self.subTest(blamed):
                self.assertStartIsRefused(command, environment, blamed)
                self.assertEqual(self.playtest(self.data, "dump"), before)
        self.assertEqual(sorted(os.listdir(full)), left, "the refused start on a full disk left files behind")

        self.start()
        self.find_window()
        self.assertStartIsRefused([game, "--data-dir", self.data], None, "already running")

    def test_under_a_limit_on_its_memory_the_game_says_that_memory_ran_out_and_the_save_stays_whole(self):
        before = self.tacos()
        said_so = []
        # What the software renderer takes grows with the number of processors, so a large limit may be enough.
        for megabytes in (300, 500, 800, 1500):
            with self.subTest(megabytes=megabytes):
                said = self.scratch / f"said-{megabytes}"
                with open(said, "w") as lines:
                    game = subprocess.Popen([BIN / "zanto-taco", "--data-dir", self.data], cwd="/", stderr=lines,
                                            preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_AS, (megabytes << 20, resource.RLIM_INFINITY)))
                self.addCleanup(game.wait)
                self.addCleanup(game.kill)
                deadline = time.monotonic() + 15
                while "memory ran out" not in said.read_text() and game.poll() is None and time.monotonic() < deadline:
                    time.sleep(0.2)
                if "memory ran out" not in said.read_text():
                    self.assertIsNone(game.poll(), said.read_text())
                    game.send_signal(signal.SIGTERM)  # it had memory enough
                    self.assertEqual(game.wait(PATIENCE), 0)
                    continue
                self.assertIn(f"only {megabytes} MB", said.read_text())
                # The game's own window may stand behind the message until the crash ends it: the message is the wide one.
                deadline = time.monotonic() + PATIENCE
                while not (wide := [window for window in shown_windows() if self.is_wide(window)]):
                    self.assertLess(time.monotonic(), deadline, "no message window")
                    time.sleep(0.2)
                self.answer(wide[0])
                self.assertNotEqual(game.wait(PATIENCE), 0)
                said_so.append(megabytes)
                self.assertEqual(self.saved("V2_RestaurantCount"), "3")
                self.assertGreaterEqual(self.tacos(), before)
                self.assertEqual(list(self.data.glob("*damaged*")), [])
        self.assertIn(300, said_so)

    def test_a_message_window_waits_a_moment_for_a_display_that_is_starting_afresh(self):
        number = next(n for n in range(250, 350) if not Path(f"/tmp/.X{n}-lock").exists())
        display = f":{number}"
        start = subprocess.Popen([BIN / "zanto-taco", "--nonsense"], env={**os.environ, "DISPLAY": display},
                                 stderr=subprocess.PIPE, text=True)
        self.addCleanup(start.kill)
        self.assertIn("--nonsense", start.stderr.readline())
        time.sleep(0.5)
        self.assertIsNone(start.poll(), "the game did not wait for the display")
        server = subprocess.Popen(["Xvfb", display, "-nolisten", "tcp", "-screen", "0", "1280x1024x24"],
                                  stderr=subprocess.DEVNULL)
        self.addCleanup(server.wait)
        self.addCleanup(server.kill)
        self.answer(self.find_message(display.encode()), display)
        start.communicate(timeout=PATIENCE)
        self.assertEqual(start.returncode, 1)

    def test_a_message_window_shows_every_script_of_the_game_whatever_the_locale(self):
        text = "\n".join(["¡Ay, no! Ça n'a pas été sauvé.", "セーブできませんでした。", "게임을 저장하지 못했어요.",
                          "游戏没能保存。", "遊戲沒能存檔。"])
        # A connection of the test's own keeps the X server from starting afresh whenever a message window has gone:
        # only the game waits for that, not the run that shows its message.
        x = x_library()
        held = ctypes.c_void_p(x.XOpenDisplay(None))
        self.addCleanup(x.XCloseDisplay, held)
        seen = {}
        for locale in ("C.UTF-8", "C", "xx_XX.UTF-8"):
            with self.subTest(locale):
                environment = {key: value for key, value in os.environ.items() if not key.startswith("LC_")}
                message = subprocess.Popen([BIN / "zanto-taco", "--message-window", "warning", text],
                                           env={**environment, "LANG": locale} if locale != "C.UTF-8" else {**environment, "LC_ALL": locale})
                window = self.find_message()
                time.sleep(1)
                seen[locale] = picture(window)
                # Where the text is missing, the button is not where a click would find it.
                xdotool("windowkill", window)
                message.wait(PATIENCE)
                self.assertTrue(seen[locale] == seen["C.UTF-8"], "the locale changed what the window shows")

    def is_wide(self, window):
        try:
            geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).split())
        except subprocess.CalledProcessError:  # gone meanwhile
            return False
        return int(geometry["WIDTH"]) > int(geometry["HEIGHT"])

    def find_message(self, display=None):
        """The one window on show that is not the game's."""
        deadline = time.monotonic() + PATIENCE
        while not (others := [window for window in shown_windows(display) if window != getattr(self, "window", None)]):
            self.assertLess(time.monotonic(), deadline, "no message window")
            time.sleep(0.2)
        self.assertEqual(len(others), 1)
        return others[0]

    def answer(self, message, display=None):
        """Clicks OK, at the middle of the bottom edge: the keyboard may still be the game window's."""
        on = {"env": {**os.environ, "DISPLAY": display}} if display else {}
        run = lambda *words: subprocess.run(["xdotool", *map(str, words)], check=True, capture_output=True, text=True,
                                            timeout=PATIENCE, **on).stdout
        geometry = dict(line.split("=") for line in run("getwindowgeometry", "--shell", message).split())
        run("mousemove", "--window", message, int(geometry["WIDTH"]) // 2, int(geometry["HEIGHT"]) - 28, "click", 1)
        # However long the message, the window fits on the screen.
        self.assertLessEqual(int(geometry["WIDTH"]), 640)

    def assertStartIsRefused(self, command, environment, blamed):
        """One line on standard error, and the same in a message window wherever there is a display."""
        limit = lambda: (signal.signal(signal.SIGXFSZ, signal.SIG_IGN), resource.setrlimit(resource.RLIMIT_FSIZE, (8, 8)))
        full = environment == "full disk"
        unseen = {**os.environ, "SDL_VIDEODRIVER": "offscreen"}
        start = subprocess.Popen(command, env=unseen if full else environment, preexec_fn=limit if full else None,
                                 stderr=subprocess.PIPE, text=True)
        self.addCleanup(start.kill)
        said = start.stderr.readline()  # the game's window, if it had one, has gone by now
        if environment is None:
            self.answer(self.find_message())
        said += start.communicate(timeout=PATIENCE)[1]
        self.assertEqual(start.returncode, 1)
        self.assertEqual(len(said.splitlines()), 1, said)
        self.assertIn(blamed, said)


if __name__ == "__main__":
    unittest.main()
