"""The settings window on small desktops, used with real clicks: on 800 x 600 with icewm and its
taskbar the window and its frame lie inside the work area, every button is reached by a click,
"Postępy" with a browser that cannot be started says so (a fake xdg-open that ends with status 4)
and leaves no ended xdg-open behind; on 640 x 480 without a window manager the window takes its
smaller layout inside the display and its buttons start a training and end the program.
"""

import os
import stat
import unittest

import desktop
from desktop import Desktop, Host, poll

SETTINGS_TITLE = "Orvanta: Rzeczowniki - Wyrazka"
# The buttons' middles in the window's client area (host/SettingsWindow.cpp), from the bottom.
BUTTONS = {"BPostepy": 62, "BRozpocznij": 12 + 608 - 100 - 8 - 75, "BZakoncz": 12 + 608 - 50}
BUTTON_MIDDLE_FROM_BOTTOM = {False: 12 + 27 // 2, True: 4 + 27 // 2}   # usual, smaller layout


class WorkAreaTest:
    WIDTH, HEIGHT, WINDOW_MANAGER, COMPACT = 800, 600, "icewm", False

    @classmethod
    def setUpClass(cls):
        if not desktop.ORVANTA:
            raise unittest.SkipTest("ORVANTA is not set (CTest sets it)")
        missing = desktop.missing_tools(cls.WINDOW_MANAGER)
        if missing:
            raise unittest.SkipTest("missing " + ", ".join(missing) + " (scripts/install-deps.sh installs them)")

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

    def fail_with_shot(self, message):
        import tempfile
        path = os.path.join(tempfile.gettempdir(), f"desktop-{type(self).__name__}.png")
        self.desktop.screenshot().save(path)
        self.fail(f"{message}; the display is in {path}; stderr: {self.host.stderr()}")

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
        self.assertEqual(window.height, 476 if self.COMPACT else 538)

        # "Postępy" with a browser that cannot be started: said, with where the report is; the
        # ended xdg-open is reaped at once.
        self.click(window, "BPostepy")
        if not poll(lambda: "xdg-open could not open" in self.host.stderr(), 10):
            self.fail_with_shot("the failed browser was not noticed")
        self.assertIn("report.html (exit status 4)", self.host.stderr())
        self.assertTrue(poll(lambda: not self.host.zombies(), 5), "an ended xdg-open is left unreaped")

        # "Rozpocznij trening" starts a training; Escape ends it and the settings come back.
        self.click(window, "BRozpocznij")
        if not poll(lambda: [w for w in self.desktop.windows("") if w.width == self.WIDTH], 10):
            self.fail_with_shot("no training window")
        self.desktop.key("Escape")
        if not poll(lambda: self.host.records(), 20):
            self.fail_with_shot("no results after Escape")
        if not poll(lambda: not self.desktop.windows(""), 10):
            self.fail_with_shot("the training's window stayed")
        self.click(self.settings_window(), "BZakoncz")
        self.assertEqual(self.host.wait(10), 0, self.host.stderr())


class TaskbarIcewm(WorkAreaTest, unittest.TestCase):
    WIDTH, HEIGHT, WINDOW_MANAGER, COMPACT = 800, 600, "icewm", False


class VgaNoWindowManager(WorkAreaTest, unittest.TestCase):
    WIDTH, HEIGHT, WINDOW_MANAGER, COMPACT = 640, 480, False, True


if __name__ == "__main__":
    unittest.main()
