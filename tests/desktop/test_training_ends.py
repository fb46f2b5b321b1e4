"""Trainings ended in the middle of a task on a real X desktop (1280 x 800, openbox), as a
therapist or the system ends them: Enter right after the start, Escape within a verdict and
within a reveal, Alt+F4 and SIGTERM during a training, and a level earned then Escape. What was
judged counts, the record says broken off, the level earned is on the page, in the record, in
the patient's saved page and where the next training starts.

When a verdict or a reveal is on the screen comes from a headless run of the same screen size:
its dumps say where the verdict and the bar's verdict text are drawn, its screenshots what they
look like then. With KWZ_DESKTOP_SHOTS set, the display at each of those moments is saved there
to be looked at. One class a desktop, each a CTest test of its own.
"""

import glob
import json
import os
import sqlite3
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

import desktop
from desktop import Desktop, Host, poll
from test_desktop import BACKGROUND, SETTINGS_TITLE, WHITE, find

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "e2e"))
import orvanta  # noqa: E402  (the small archive of the end-to-end tests)

SHOTS = os.environ.get("KWZ_DESKTOP_SHOTS", "")
WIDTH, HEIGHT = 1280, 800
FRAME, CAPTION = 3, 20   # the headless screen's own frame and title bar around a window


class Screens:
    """The headless run: the settings window, a task waiting for the answer, its wrong verdict
    and its reveal."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="orvanta-reference-")
        with open(os.path.join(self.folder, "script.txt"), "w") as f:
            f.write("dump settings.json\nstart\ntick 6\ndump task.json\nkey Z\ntick 3\ndump verdict.json\n"
                    "shot verdict.png\ntick 3\nshot reveal.png\nkey Escape\ntick 3\n")
        env = dict(os.environ, HOME=self.folder, XDG_DATA_HOME=os.path.join(self.folder, "data"))
        env.pop("APPDATA", None)
        run = subprocess.run([desktop.ORVANTA, "--headless", "--screen", f"{WIDTH}x{HEIGHT}", "--script",
                              "script.txt"], cwd=self.folder, env=env, capture_output=True, text=True, timeout=60)
        if run.returncode not in (0, 3):
            raise RuntimeError("the headless reference run failed: " + run.stderr)
        dumps = {}
        for name in ("settings", "task", "verdict"):
            with open(os.path.join(self.folder, name + ".json")) as f:
                dumps[name] = json.load(f)["forms"]
        self.settings, self.task = dumps["settings"][0], dumps["task"][-1]
        self.verdict_label = self.area(find(dumps["verdict"][-1], "LDobrzeZle"))
        bar = find(dumps["verdict"][-1], cls="ControlPanel")
        self.bar_verdict = self.area(next(c for c in bar["controls"] if c["class"] == "TLabel" and c["showing"]))
        self.verdict = desktop.read_png(os.path.join(self.folder, "verdict.png"))
        self.reveal = desktop.read_png(os.path.join(self.folder, "reveal.png"))

    @staticmethod
    def area(control):
        return control["left"], control["top"], control["width"], control["height"]


class EndsTest(desktop.ShotOnFailure):
    """The steps; the subclasses are the cases."""

    @classmethod
    def setUpClass(cls):
        desktop.skip_unless_ready(True)
        cls.screens = Screens()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.screens.folder, ignore_errors=True)

    def setUp(self):
        self.desktop = Desktop(WIDTH, HEIGHT, window_manager=True)
        self.addCleanup(self.desktop.close)
        self.desktop.run("xdotool", "mousemove", "0", "0")

    def start_host(self, *args):
        self.host = Host(self.desktop, *args)
        self.addCleanup(self.host.close)
        self.settings = self.settings_window()

    def keep_shot(self, name):
        if SHOTS:
            os.makedirs(SHOTS, exist_ok=True)
            self.desktop.screenshot().save(os.path.join(SHOTS, f"{type(self).__name__}-{name}.png"))

    def settings_window(self):
        found = self.desktop.settled_window(SETTINGS_TITLE)
        if not found:
            self.fail_with_shot("no settings window where the program places it")
        if not poll(lambda: self.desktop.focused() == found.id, 5):
            self.fail_with_shot("the settings window has no focus")
        return found

    def start_training(self):
        form = self.screens.settings
        c = find(form, "BRozpocznij")
        x = self.settings.x + c["left"] - form["left"] - FRAME + c["width"] // 2
        y = self.settings.y + c["top"] - form["top"] - FRAME - CAPTION + c["height"] // 2
        self.desktop.click(x, y)
        self.training_window()

    def training_window(self):
        found = poll(lambda: [w for w in self.desktop.windows("") if (w.width, w.height) == (WIDTH, HEIGHT)], 10)
        if not found:
            self.fail_with_shot("no full-screen training window")

    def button_shown(self, name):
        c = find(self.screens.task, name)
        return self.desktop.screenshot().pixel(c["left"] + 8, c["top"] + 8) == WHITE

    def wait_for_answer(self):
        if not poll(lambda: self.button_shown("PZle"), 25, 0.1):
            self.fail_with_shot("the task never opened for the answer")

    def shows(self, area, reference):
        return self.desktop.screenshot().crop(*area).differing(reference.crop(*area)) == 0

    def verdict_shown(self):
        return self.shows(self.screens.verdict_label, self.screens.verdict)

    def revealed(self):
        # The verdict is gone from the picture area, the bar's verdict text is still there.
        label = self.desktop.screenshot().crop(*self.screens.verdict_label)
        return (all(label.pixel(x, y) == BACKGROUND for x in range(label.width) for y in range(label.height)) and
                self.shows(self.screens.bar_verdict, self.screens.reveal))

    def judge_wrong_and_wait(self, moment, name):
        """Judges the open task wrong with the key Z and waits for its verdict or its reveal."""
        self.wait_for_answer()
        self.desktop.key("z")
        if not poll(moment, 10, 0.05):
            self.fail_with_shot(f"no {name} after the judgement")
        self.keep_shot(name)

    def record_after(self, count):
        if not poll(lambda: len(self.host.records()) > count, 15):
            self.fail_with_shot("no results")
        return self.host.records()[count]

    def counts(self, record):
        return record["Correct"], record["Incorrect"], record["Total"], record["UsrBreak"]

    def settings_back(self):
        if not poll(lambda: not self.desktop.windows(""), 10):
            self.fail_with_shot("the training's window stayed")
        self.settings = self.settings_window()

    def database(self):
        return os.path.join(self.desktop.folder, "home", "data", "orvanta", "orvanta.sqlite")

    def history(self):
        """The trainings under no patient the host stored."""
        con = sqlite3.connect(self.database())
        try:
            rows = con.execute("SELECT record FROM trainings WHERE patient_id IS NULL ORDER BY id").fetchall()
        finally:
            con.close()
        return [json.loads(record) for (record,) in rows]


class EscapeWithinVerdictAndReveal(EndsTest, unittest.TestCase):

    def test_enter_at_the_start_then_escape_within_the_verdict_and_the_reveal(self):
        self.start_host()
        # The first focus is on "Rozpocznij trening": Enter starts a training.
        self.desktop.key("Return")
        self.training_window()
        self.judge_wrong_and_wait(self.verdict_shown, "verdict")
        self.desktop.key("Escape")
        self.assertEqual(self.counts(self.record_after(0)), (0, 1, 1, 1), "the judged answer counts")
        self.settings_back()

        self.start_training()
        self.judge_wrong_and_wait(self.revealed, "reveal")
        self.desktop.key("Escape")
        self.assertEqual(self.counts(self.record_after(1)), (0, 1, 1, 1), "the judged answer counts")
        self.settings_back()


class ClosedDuringATraining(EndsTest, unittest.TestCase):

    def test_alt_f4_during_a_verdict_and_sigterm_during_a_reveal(self):
        self.start_host()
        self.start_training()
        self.judge_wrong_and_wait(self.verdict_shown, "verdict")
        self.desktop.key("alt+F4")
        self.assertEqual(self.counts(self.record_after(0)), (0, 1, 1, 1), "broken off, the answer counted")
        self.settings_back()
        self.keep_shot("after-alt-f4")
        self.assertIsNone(self.host.proc.poll(), "only the training closed")

        self.start_training()
        self.judge_wrong_and_wait(self.revealed, "reveal")
        self.host.proc.send_signal(signal.SIGTERM)
        self.assertEqual(self.host.wait(10), 0, self.host.stderr())
        self.assertEqual(self.counts(self.record_after(1)), (0, 1, 1, 1), "broken off, the answer counted")
        self.assertEqual([(h["Total"], h["UsrBreak"]) for h in self.history()], [(1, 1), (1, 1)])


class LevelEarnedThenEscape(EndsTest, unittest.TestCase):

    def test_the_level_is_kept_for_the_next_training(self):
        folder = os.path.join(self.desktop.folder, "archive")
        os.makedirs(folder)
        self.start_host("--home", orvanta.small_archive(folder, 3), "--new-patient", "Anna")
        self.start_training()
        # Three correct answers: the fourth task is drawn at level 2.
        for _ in range(3):
            if not poll(lambda: self.button_shown("PDobrze"), 25, 0.1):
                self.fail_with_shot("the task never opened for the answer")
            self.desktop.key("t")
            if not poll(lambda: not self.button_shown("PDobrze"), 10, 0.1):
                self.fail_with_shot("the judgement did nothing")
        self.wait_for_answer()
        # The status line's level, once the first tick of the answer time has written it.
        level = Screens.area(find(self.screens.task, "LabelLevelNumber"))
        def colours(image):
            return {image.data[i:i + 3] for i in range(0, len(image.data), 3)}
        written = poll(lambda: len(colours(self.desktop.screenshot().crop(*level))) > 2, 5, 0.1)
        self.assertTrue(written, "the status line shows the level")
        self.keep_shot("level-2")
        self.desktop.key("Escape")
        record = self.record_after(0)
        self.assertEqual((record["Total"], record["LevelStart"], record["LevelStop"]), (3, 1, 2))
        self.assertIn("NomigaEPoziom=2; ", record["Props"])
        self.settings_back()
        con = sqlite3.connect(self.database())
        try:
            (state,) = con.execute("SELECT state FROM page_states WHERE module = 'Nomiga'").fetchone()
        finally:
            con.close()
        self.assertEqual(json.loads(state)["NomigaEPoziom"], "2")

        # The next training starts at level 2.
        self.start_training()
        self.desktop.key("Escape")
        self.assertIn("NomigaEPoziom=2; ", self.record_after(1)["Props"])
        logs = glob.glob(os.path.join(self.desktop.folder, "home", "data", "Vostrel", "Orvanta", "Log",
                                      "kwz_Nomiga", "*.log"))
        started = []
        for path in sorted(logs):
            with open(path, "rb") as f:
                started += [line for line in f.read().decode("cp1250").split("\r\n") if "Właściwości: " in line]
        self.assertEqual(len(started), 2)
        self.assertIn("Właściwości: Poziom=2;", started[1])


if __name__ == "__main__":
    unittest.main()
