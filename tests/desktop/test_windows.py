"""Where the windows go and which stays above which, used with real clicks and keys: on 800 x 600
with icewm and its taskbar the settings window and its frame lie inside the work area, every
button is reached by a click, "Postępy" with a browser that cannot be started says so (a fake
xdg-open that ends with status 4) and leaves no ended xdg-open behind, and the pace dialog over
the training keeps the taskbar below it; on 640 x 480 without a window manager the window takes
its smaller layout inside the display; with openbox an error box is centred on the settings
window where it was moved, and Alt+Tab during a training leaves the training above it.
"""

import os
import stat
import sys
import unittest

import desktop
from desktop import Desktop, Host, poll
from test_desktop import Reference, find

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "soak"))
from stored import patient_names  # noqa: E402

SETTINGS_TITLE = "Orvanta: Rzeczowniki - Wyrazka"
# The buttons' middles in the window's client area (host/SettingsWindow.cpp), from the bottom.
BUTTONS = {"BPostepy": 62, "BRozpocznij": 12 + 608 - 100 - 8 - 75, "BZakoncz": 12 + 608 - 50}
BUTTON_MIDDLE_FROM_BOTTOM = {False: 4 + 27 // 2, True: 4 + 27 // 2}   # usual, smaller layout


class WorkAreaTest(desktop.ShotOnFailure):
    WIDTH, HEIGHT, WINDOW_MANAGER, COMPACT = 800, 600, "icewm", False

    @classmethod
    def setUpClass(cls):
        desktop.skip_unless_ready(cls.WINDOW_MANAGER)

    def setUp(self):
        self.desktop = Desktop(self.WIDTH, self.HEIGHT, self.WINDOW_MANAGER)
        self.addCleanup(self.desktop.close)
        # A browser that cannot be started: xdg-open's own status for that.
        self.bin = os.path.join(self.desktop.folder, "bin")
        os.makedirs(self.bin)
        fake = os.path.join(self.bin, "xdg-open")
        with open(fake, "w") as f:
            f.write("#!/bin/sh\nexit 4\n")
        os.chmod(fake, stat.S_IRWXU)
        self.desktop.run("xdotool", "mousemove", "0", "0")
        if self.WINDOW_MANAGER:
            # The taskbar has claimed its part of the screen before the program starts.
            poll(lambda: self.desktop.work_area()[3] < self.HEIGHT, 10)
        self.host = Host(self.desktop, path_before=self.bin)
        self.addCleanup(self.host.close)

    def settings_window(self):
        found = poll(lambda: self.desktop.windows(SETTINGS_TITLE), 10)
        if not found:
            self.fail_with_shot("no settings window")
        return found[0]

    def click(self, window, name):
        y = window.y + window.height - BUTTON_MIDDLE_FROM_BOTTOM[self.COMPACT]
        self.desktop.click(window.x + BUTTONS[name], y)

    def test_the_window_inside_the_work_area_and_every_button_reached(self):
        window = self.settings_window()
        ax, ay, aw, ah = self.desktop.work_area()
        left, right, top, bottom = self.desktop.frame_extents(window.id)
        # Once the window manager has framed it, the window is placed again inside the work area.
        def inside():
            w = self.desktop.windows(SETTINGS_TITLE)[0]
            return (w.x - left >= ax and w.y - top >= ay and w.x + w.width + right <= ax + aw and
                    w.y + w.height + bottom <= ay + ah) and w
        window = poll(inside, 5)
        if not window:
            self.fail_with_shot(f"the settings window is not inside the work area {ax, ay, aw, ah}")
        self.assertEqual(window.height, 480 if self.COMPACT else 538)

        # "Postępy" with a browser that cannot be started: said, with where the report is; the
        # ended xdg-open is reaped at once.
        self.click(window, "BPostepy")
        if not poll(lambda: "xdg-open could not open" in self.host.stderr(), 10):
            self.fail_with_shot("the failed browser was not noticed")
        self.assertIn("no-patient.html (exit status 4)", self.host.stderr())
        self.assertTrue(poll(lambda: not self.host.zombies(), 5), "an ended xdg-open is left unreaped")

        # "Rozpocznij trening" starts a training; Escape ends it and the settings come back.
        self.click(window, "BRozpocznij")
        if not poll(lambda: [w for w in self.desktop.windows("") if w.width == self.WIDTH], 10):
            self.fail_with_shot("no training window")
        if self.WINDOW_MANAGER:
            self.check_pace_dialog_keeps_the_panels_below()
        self.desktop.key("Escape")
        if not poll(lambda: self.host.records(), 20):
            self.fail_with_shot("no results after Escape")
        if not poll(lambda: not self.desktop.windows(""), 10):
            self.fail_with_shot("the training's window stayed")
        self.click(self.settings_window(), "BZakoncz")
        self.assertEqual(self.host.wait(10), 0, self.host.stderr())


    def check_pace_dialog_keeps_the_panels_below(self):
        """The pace dialog (keypad *) over the training: the training's bottom rows stay the
        training's (no taskbar rises over them); a click on "szybkie" and Enter close it."""
        shown = poll(lambda: self.desktop.screenshot().pixel(self.WIDTH // 2, 8) == (125, 210, 164), 15)
        if not shown:
            self.fail_with_shot("the training does not show")
        training = [w for w in self.desktop.windows("") if w.width == self.WIDTH][0]
        self.desktop.key("KP_Multiply")
        dialog = poll(lambda: self.desktop.windows("Przyspieszenie"), 10)
        if not dialog:
            self.fail_with_shot("no pace dialog")

        def over_the_bottom_rows():
            # The training's own bar changes meanwhile (the task opens for the answer), so what
            # is watched is the X server's stacking: no other window above the training's there.
            return [w for w in self.desktop.viewable_above(training.id)
                    if w[0] != self.desktop.top_level(dialog[0].id) and w[2] + w[4] > self.HEIGHT - 26]
        # Watched for a second: a window manager raises its panels at once when it does.
        risen = poll(over_the_bottom_rows, 1.0, 0.1)
        if risen:
            self.fail_with_shot(f"something rose over the training's bottom rows: {risen}")
        d = dialog[0]
        self.desktop.click(d.x + 45, d.y + 115)    # "szybkie" in the dialog's own frame
        self.desktop.key("Return")
        if not poll(lambda: not self.desktop.windows("Przyspieszenie"), 10):
            self.fail_with_shot("the pace dialog stayed")


class TaskbarIcewm(WorkAreaTest, unittest.TestCase):
    WIDTH, HEIGHT, WINDOW_MANAGER, COMPACT = 800, 600, "icewm", False


class VgaNoWindowManager(WorkAreaTest, unittest.TestCase):
    WIDTH, HEIGHT, WINDOW_MANAGER, COMPACT = 640, 480, False, True


class TooSmall(unittest.TestCase):
    """A display too low even for the smaller layout says so in a message box, and the program
    ends when it is closed: never a window with its buttons out of reach."""

    def test_a_message_box_and_the_end(self):
        desktop.skip_unless_ready()
        self.desktop = Desktop(640, 400)
        self.addCleanup(self.desktop.close)
        host = Host(self.desktop)
        self.addCleanup(host.close)
        box = poll(lambda: self.desktop.windows("Błąd"), 10)
        self.assertTrue(box, "no message box: " + host.stderr())
        self.assertFalse(self.desktop.windows(SETTINGS_TITLE), "no settings window")
        self.assertTrue(poll(lambda: self.desktop.focused() == box[0].id, 5), "the box has the focus")
        self.desktop.key("Return")
        self.assertEqual(host.wait(10), 1, host.stderr())
        self.assertIn("smaller than the settings window", host.stderr())


class OpenboxStacking(desktop.ShotOnFailure, unittest.TestCase):
    """An error box centred on the settings window where the user moved it; Alt+Tab during a
    training leaves the training above the settings window."""
    WIDTH, HEIGHT = 1280, 800

    @classmethod
    def setUpClass(cls):
        desktop.skip_unless_ready(True)
        cls.ref = Reference(cls.WIDTH, cls.HEIGHT)

    def setUp(self):
        self.desktop = Desktop(self.WIDTH, self.HEIGHT, True)
        self.addCleanup(self.desktop.close)
        self.desktop.run("xdotool", "mousemove", "0", "0")
        self.host = Host(self.desktop)
        self.addCleanup(self.host.close)

    def settings(self, placed=True):
        """The settings window; with `placed`, once the program has given it its place (a move
        made before the program has placed it again would be undone), else where it is."""
        if placed:
            found = self.desktop.settled_window(SETTINGS_TITLE)
        else:
            found = (poll(lambda: self.desktop.windows(SETTINGS_TITLE), 10) or [None])[0]
        if not found:
            self.fail_with_shot("no settings window" + (" where the program places it" if placed else ""))
        return found

    def click(self, window, name):
        c = find(self.ref.settings, name)
        left, top = self.ref.settings["left"] + 3, self.ref.settings["top"] + 23   # its client origin
        self.desktop.click(window.x + c["left"] - left + c["width"] // 2, window.y + c["top"] - top + c["height"] // 2)

    def test_error_box_on_its_moved_owner_and_the_training_above_the_settings(self):
        window = self.settings()

        def moved():   # asked again until the window manager has done it
            self.desktop.run("xdotool", "windowmove", window.id, "30", "40")
            return [w for w in self.desktop.windows(SETTINGS_TITLE) if w.x < 100]
        window = poll(moved, 5, 0.2)
        if not window:
            self.fail_with_shot("the settings window did not move")
        window = window[0]
        self.click(window, "NomigaEPoziom")
        self.desktop.run("xdotool", "key", "End", "type", "x")
        self.desktop.key("Tab")
        box = poll(lambda: self.desktop.windows("Błąd"), 10)
        if not box:
            self.fail_with_shot("no error box")
        box = box[0]
        # Centred on the settings window (the title bar makes the frame's middle a little
        # higher than the client area's), far from the display's middle.
        self.assertLessEqual(abs(box.x + box.width // 2 - (window.x + window.width // 2)), 2)
        self.assertLessEqual(abs(box.y + box.height // 2 - (window.y + window.height // 2)), 20)
        self.desktop.key("Return")
        if not poll(lambda: not self.desktop.windows("Błąd"), 5):
            self.fail_with_shot("Enter did not close the error box")

        self.click(window, "BRozpocznij")
        training = poll(lambda: [w for w in self.desktop.windows("") if w.width == self.WIDTH], 10)
        if not training:
            self.fail_with_shot("no training window")
        self.desktop.run("xdotool", "keydown", "alt", "key", "Tab", "keyup", "alt")

        def stacking():
            out = self.desktop.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING").stdout
            return [int(w, 16) for w in out.split("#", 1)[1].split(",")] if "#" in out else []
        # Watched for a second: the window switch raises the settings at once when it does.
        self.assertIsNone(poll(lambda: (stacking() or [0])[-1] != int(training[0].id), 1.0, 0.1),
                          "the training stays on top")
        # Where the settings window is, the display shows the training.
        self.assertEqual(self.desktop.screenshot().pixel(window.x + 5, window.y + 5), (125, 210, 164))
        self.desktop.key("Escape")
        if not poll(lambda: self.host.records(), 20):
            self.fail_with_shot("no results after Escape")
        if not poll(lambda: not self.desktop.windows(""), 10):
            self.fail_with_shot("the training's window stayed")
        self.click(self.settings(placed=False), "BZakoncz")   # where it was moved to
        self.assertEqual(self.host.wait(10), 0, self.host.stderr())

    def test_new_patient_dialog_refuses_letters_outside_the_code_page(self):
        database = os.path.join(self.desktop.folder, "home", "data", "orvanta", "orvanta.sqlite")

        def made():
            return patient_names(database)
        # A Spanish keyboard: "ñ" is a key of its own (xdotool types only the keys of the layout
        # reliably; a character it has to map to a spare key can come out as nothing).
        self.desktop.run("setxkbmap", "-layout", "es")
        window = self.settings()
        for typed, refused in (("Ñuño Nowak", True), ("Nuno Nowak", False)):
            self.click(window, "BNowyPacjent")
            dialog = poll(lambda: self.desktop.windows("Nowy pacjent"), 10)
            if not dialog:
                self.fail_with_shot("no new-patient dialog")
            if not poll(lambda: self.desktop.focused() == dialog[0].id, 5):
                self.fail_with_shot("the dialog did not take the focus")
            self.desktop.run("xdotool", "type", "--delay", "30", typed)
            self.desktop.key("Return")
            if refused:
                if not poll(lambda: self.desktop.windows("Błąd"), 10):
                    self.fail_with_shot("the name was not refused")
                self.desktop.key("Return")
                if not poll(lambda: not self.desktop.windows("Błąd"), 5):
                    self.fail_with_shot("the error box stayed")
                self.assertTrue(self.desktop.windows("Nowy pacjent"), "the dialog stays open")
                self.desktop.key("Escape")
            if not poll(lambda: not self.desktop.windows("Nowy pacjent"), 5):
                self.fail_with_shot("the dialog stayed")
        self.assertEqual(made(), ["Nuno Nowak"], "only the name typed without the refused letters")


class Dpi144(desktop.ShotOnFailure, unittest.TestCase):
    """A display of 144 pixels per inch that only its X server tells (SDL finds no monitor size
    on Xvfb): the program sees it, the settings window keeps its texts at the size they have at
    96 (the headless window's pixels), and the training's row ends above the bar."""
    WIDTH, HEIGHT = 1920, 1080

    @classmethod
    def setUpClass(cls):
        desktop.skip_unless_ready()
        cls.ref = Reference(cls.WIDTH, cls.HEIGHT)

    def host(self, dpi, resources=None):
        self.desktop = Desktop(self.WIDTH, self.HEIGHT, False, dpi=dpi)
        self.addCleanup(self.desktop.close)
        if resources:
            self.desktop.run("xprop", "-root", "-format", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER", resources)
        self.desktop.run("xdotool", "mousemove", "0", "0")
        self.trace = os.path.join(self.desktop.folder, "trace.jsonl")
        self.host = Host(self.desktop, "--trace", self.trace)
        self.addCleanup(self.host.close)

    def screen(self):
        import json

        def init():
            if not os.path.exists(self.trace):
                return None
            with open(self.trace) as f:
                events = [json.loads(line) for line in f if line.strip()]
            return next((e["screen"] for e in events if e["event"] == "init"), None)
        return poll(init, 10)

    def test_the_xft_resource_is_seen(self):
        self.host(96, "Xft.dpi:\t144\n")
        self.assertEqual(self.screen()["pixelsPerInch"], 144)

    def test_the_screens_physical_size_the_settings_and_a_training(self):
        self.host(144)
        self.assertEqual(self.screen()["pixelsPerInch"], 144)
        window = poll(lambda: self.desktop.windows(SETTINGS_TITLE), 10)
        if not window:
            self.fail_with_shot("no settings window")
        window = window[0]
        # The module's page (608 x 395 at 12, 54 of the client area) shows at 144 what it shows at
        # 96, pixel for pixel: its texts keep their height (the host's own line may come out a
        # pixel smaller, whole points being what they are).
        form = self.ref.settings
        page = (12, 54, 608, 395)
        headless = self.ref.shot.crop(form["left"] + 3 + page[0], form["top"] + 23 + page[1], *page[2:])

        def differing():
            return self.desktop.screenshot().crop(window.x + page[0], window.y + page[1], *page[2:]).differing(headless)
        poll(lambda: differing() == 0, 5, 0.1)
        self.assertEqual(differing(), 0, "the page's texts keep their size at 96")

        c = find(self.ref.settings, "BRozpocznij")
        self.desktop.click(window.x + c["left"] - form["left"] - 3 + c["width"] // 2,
                           window.y + c["top"] - form["top"] - 23 + c["height"] // 2)
        bar = find(self.ref.training, cls="ControlPanel")
        background = (125, 210, 164)

        def row_shown():
            shot = self.desktop.screenshot()
            # The association row's text stands on the rows above the bar's margin.
            above = [shot.pixel(x, bar["top"] - 40) for x in range(0, self.WIDTH, 2)]
            return shot if any(p != background for p in above) and shot.pixel(0, 0) == background else None
        shot = poll(row_shown, 20, 0.2)
        if not shot:
            self.fail_with_shot("no association row")
        margin = [(x, y) for y in range(bar["top"] - 8, bar["top"]) for x in range(0, self.WIDTH, 2)
                  if shot.pixel(x, y) != background]
        if margin:
            self.fail_with_shot(f"the row reaches the bar at {margin[0]}")
        self.desktop.key("Escape")
        if not poll(lambda: self.host.records(), 20):
            self.fail_with_shot("no results after Escape")


if __name__ == "__main__":
    unittest.main()
