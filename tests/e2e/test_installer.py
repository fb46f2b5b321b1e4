"""The Windows installer under wine: a silent installation for the current user, and one for all
users, into a folder with a Polish name, its Start-menu entry, the installed program playing
the headless demo on its own, then a silent uninstallation that leaves nothing of it behind. Runs in the Windows
build (KWZ_INSTALLER); the uninstaller runs from a copy of itself, so its end is polled for."""

import glob
import json
import os
import shutil
import subprocess
import tempfile
import time
import unittest

from orvanta import RUNNER, windows_path

INSTALLER = os.environ.get("KWZ_INSTALLER", "")


def wine_prefix():
    for word in RUNNER:
        if word.startswith("WINEPREFIX="):
            return word.split("=", 1)[1]
    return os.environ.get("WINEPREFIX", "")


class InstallerTest(unittest.TestCase):

    def setUp(self):
        if not RUNNER or not INSTALLER or not os.path.exists(INSTALLER):
            self.skipTest("no installer (the Windows build makes one when makensis is there)")
        self.folder = tempfile.mkdtemp(prefix="kwz-setup-")
        self.addCleanup(shutil.rmtree, self.folder, True)

    def start_menu(self, mode):
        # The user's own Start menu, or the one of all users.
        menu = (["users", "*", "AppData", "Roaming"] if mode == "CurrentUser" else ["ProgramData"])
        return glob.glob(os.path.join(wine_prefix(), "drive_c", *menu, "Microsoft", "Windows", "Start Menu",
                                      "Programs", "Orvanta", "*.lnk"))

    def test_install_play_the_demo_uninstall(self):
        for mode in ("CurrentUser", "AllUsers"):
            with self.subTest(mode):
                self.install_play_uninstall(mode)

    def install_play_uninstall(self, mode):
        # No space: wine would quote the argument, and the installer takes /D= only unquoted.
        target = os.path.join(self.folder, mode, "Programy-Łódź", "Orvanta")
        proc = subprocess.run(RUNNER + [INSTALLER, "/S", "/" + mode, "/D=" + windows_path(target)],
                              capture_output=True, timeout=120)
        self.assertEqual(proc.returncode, 0, proc.stderr)
        for name in ("orvanta.exe", "kwz_Nomiga.dll", "kwz_Nomiga.dat", "SDL2.dll", "demo.txt", "uninstall.exe",
                     os.path.join("fonts", "LiberationSans-Regular.ttf"), os.path.join("fonts", "LICENSE.txt")):
            self.assertTrue(os.path.exists(os.path.join(target, name)), name)
        self.assertEqual(sorted(os.path.basename(p) for p in self.start_menu(mode)),
                         ["Odinstaluj Orvanta.lnk", "Orvanta.lnk"])

        # The installed program on its own: its folder, its fonts, its archive.
        run = os.path.join(self.folder, mode, "run")
        os.makedirs(os.path.join(run, "data"))
        env = dict(os.environ, APPDATA=windows_path(os.path.join(run, "data")))
        env.pop("KWZ_FONT_DIR", None)
        demo = subprocess.run(RUNNER + [os.path.join(target, "orvanta.exe"), "--headless", "--script",
                                        windows_path(os.path.join(target, "demo.txt")), "--trace", "trace.jsonl"],
                              cwd=run, env=env, capture_output=True, text=True, timeout=300)
        self.assertIn(demo.returncode, (0, 3), demo.stderr)
        records = [json.loads(line) for line in demo.stdout.splitlines() if line.strip()]
        self.assertGreaterEqual(len(records), 1, demo.stderr)
        self.assertGreater(records[0]["Total"], 0)
        self.assertTrue(os.path.exists(os.path.join(run, "03-task.png")))
        self.assertTrue(glob.glob(os.path.join(run, "data", "Vostrel", "Orvanta", "Log", "kwz_Nomiga", "*.log")))

        proc = subprocess.run(RUNNER + [os.path.join(target, "uninstall.exe"), "/S", "/" + mode],
                              capture_output=True, timeout=120)
        self.assertEqual(proc.returncode, 0, proc.stderr)
        deadline = time.monotonic() + 60
        while (os.path.exists(target) or self.start_menu(mode)) and time.monotonic() < deadline:
            time.sleep(0.2)
        self.assertFalse(os.path.exists(target), os.listdir(target) if os.path.exists(target) else "")
        self.assertEqual(self.start_menu(mode), [])
        # What the trainings wrote is the user's, not the program's.
        self.assertTrue(os.path.isdir(os.path.join(run, "data", "orvanta")))


if __name__ == "__main__":
    unittest.main()
