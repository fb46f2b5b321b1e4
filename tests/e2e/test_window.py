"""A windowed run of the Windows build's host under wine on the X display the tests run on
(scripts/build-windows.sh starts one, and wine's virtual desktop on it): the settings window
comes up, a click on its start button starts a training, Escape ends it, a click on the close
button ends the program, which prints the training's results. A training of a patient whose
answers are recorded: through SDL's capture on wine's own audio, which records or says why it
cannot, and through SDL's file-based driver, which must record. The screenshots of each step are
kept in the build folder (window-*.png) to be looked at. Real time: every wait polls the screen
or the trace in short steps, bounded."""

import json
import os
import shutil
import subprocess
import tempfile
import time
import unittest

from orvanta import ORVANTA, RUNNER, SAMPLE_DAT, windows_path

TRAINING_GREEN = "srgb(125,210,164)"


def find_caption(controls, caption):
    for c in controls:
        if c.get("caption") == caption:
            return c
        found = find_caption(c.get("controls", []), caption)
        if found:
            return found
    return None


class WindowTest(unittest.TestCase):

    def setUp(self):
        if not RUNNER or not ORVANTA:
            self.skipTest("not the Windows build")
        if not os.environ.get("DISPLAY") or not shutil.which("xdotool") or not shutil.which("import"):
            self.skipTest("needs an X display, xdotool and ImageMagick's import")
        self.folder = tempfile.mkdtemp(prefix="kwz-window-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        self.shots = os.path.dirname(ORVANTA)
        self.env = dict(os.environ, APPDATA=windows_path(os.path.join(self.folder, "data")))
        os.makedirs(os.path.join(self.folder, "data"))

    def button(self, dump, caption):
        """The button's centre, to click, and a point of its face clear of its caption and of
        the focus rectangle (the start button has the focus)."""
        c = find_caption(dump["forms"], caption)
        self.assertIsNotNone(c, caption)
        return (c["left"] + c["width"] // 2, c["top"] + c["height"] // 2), (c["left"] + 8, c["top"] + 6)

    def pixel(self, name, x, y):
        """Takes a screenshot of the display into the build folder; the colour at (x, y)."""
        path = os.path.join(self.shots, name)
        subprocess.run(["import", "-window", "root", path], check=True, capture_output=True)
        out = subprocess.run(["convert", path, "-format", f"%[pixel:p{{{x},{y}}}]", "info:"],
                             check=True, capture_output=True, text=True)
        return out.stdout.strip()

    def wait_for(self, name, x, y, test, seconds=30):
        deadline = time.monotonic() + seconds
        while True:
            colour = self.pixel(name, x, y)
            if test(colour):
                return colour
            if time.monotonic() > deadline:
                self.fail(f"{name}: ({x}, {y}) stayed {colour}")
            time.sleep(0.2)

    def layout(self, script="dump layout.json\n", *args):
        """Where the buttons are: the same window, laid out headless on a screen of the same size."""
        with open(os.path.join(self.folder, "layout.txt"), "w", encoding="utf-8") as f:
            f.write(script)
        subprocess.run(RUNNER + [ORVANTA, "--headless", "--script", "layout.txt", "--home", os.path.dirname(SAMPLE_DAT),
                                 *args], cwd=self.folder, env=self.env, capture_output=True, check=True)
        with open(os.path.join(self.folder, "layout.json"), encoding="utf-8") as f:
            return json.load(f)

    def trace(self):
        path = os.path.join(self.folder, "trace.jsonl")
        if not os.path.exists(path):
            return []
        with open(path, encoding="utf-8") as f:
            return [json.loads(line) for line in f if line.endswith("\n")]

    def recorded_training(self, name, env):
        """A windowed training of a patient whose answers are recorded: started with a click, the
        first answer judged with T once it is open, then Escape; the trace and standard error."""
        dump = self.layout("click CkNagrywajOdpowiedzi\ndump layout.json\n", "--new-patient", "Ola")
        start, start_face = self.button(dump, "Rozpocznij trening")
        close, close_face = self.button(dump, "Zakończ")
        proc = subprocess.Popen(RUNNER + [ORVANTA, "--home", os.path.dirname(SAMPLE_DAT), "--patient", "Ola",
                                          "--trace", "trace.jsonl"], cwd=self.folder, env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.addCleanup(lambda: proc.poll() is None and proc.kill())
        try:
            self.wait_for(f"window-{name}-settings.png", *start_face, lambda c: c == "srgb(240,240,240)")
            subprocess.run(["xdotool", "mousemove", str(start[0]), str(start[1]), "click", "1"], check=True)
            self.wait_for(f"window-{name}-training.png", *start_face, lambda c: c == TRAINING_GREEN)
            deadline = time.monotonic() + 30
            while not any(e["event"] == "answer" for e in self.trace()):
                self.assertLess(time.monotonic(), deadline, "no answer opened")
                time.sleep(0.2)
            opened = time.monotonic()
            while time.monotonic() < opened + 2:  # two seconds of the patient's answer
                time.sleep(0.2)
            subprocess.run(["xdotool", "key", "t"], check=True)
            deadline = time.monotonic() + 30
            while not any(e["event"] == "answer" and e["step"] == "closed" for e in self.trace()):
                self.assertLess(time.monotonic(), deadline, "the answer was not judged")
                time.sleep(0.2)
            subprocess.run(["xdotool", "key", "Escape"], check=True)
            self.wait_for(f"window-{name}-after.png", *close_face, lambda c: c == "srgb(240,240,240)")
            subprocess.run(["xdotool", "mousemove", str(close[0]), str(close[1]), "click", "1"], check=True)
            _, err = proc.communicate(timeout=30)
        finally:
            if proc.poll() is None:
                proc.kill()
        self.assertEqual(proc.returncode, 0, err)
        return self.trace(), err

    def test_a_windowed_training_records_or_says_why_it_cannot(self):
        events, err = self.recorded_training("microphone", self.env)
        stored = [e for e in events if e["event"] == "stored"]
        self.assertEqual(len(stored), 1, err)
        said = [e["why"] for e in events if e["event"] == "not-recording"]
        # Wine's own sound system: a take of the answer, or once the reason there is none.
        if stored[0]["recordings"] == 0:
            self.assertEqual(len(said), 1, err)
            self.assertIn("the answers are not recorded: " + said[0], err)
            print("wine's capture device: nothing recorded:", said[0])
        else:
            self.assertEqual(said, [])
        # SDL's file-based driver on the same audio path of the Windows build: it records.
        tone = os.path.join(self.folder, "microphone.raw")
        with open(tone, "wb") as f:
            f.write(bytes(range(256)) * 48000 * 2)
        shutil.rmtree(os.path.join(self.folder, "data"))
        os.makedirs(os.path.join(self.folder, "data"))
        os.unlink(os.path.join(self.folder, "trace.jsonl"))
        env = dict(self.env, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILEIN=windows_path(tone),
                   SDL_DISKAUDIOFILE=windows_path(os.path.join(self.folder, "played.raw")))
        events, err = self.recorded_training("disk", env)
        stored = [e for e in events if e["event"] == "stored"]
        self.assertEqual([e["recordings"] for e in stored], [1], err)

    def test_settings_window_training_by_a_click(self):
        dump = self.layout()
        start, start_face = self.button(dump, "Rozpocznij trening")
        close, close_face = self.button(dump, "Zakończ")

        proc = subprocess.Popen(RUNNER + [ORVANTA, "--home", os.path.dirname(SAMPLE_DAT)], cwd=self.folder,
                                env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.addCleanup(lambda: proc.poll() is None and proc.kill())
        try:
            # The settings window: its start button's face.
            self.wait_for("window-settings.png", *start_face, lambda c: c == "srgb(240,240,240)")
            subprocess.run(["xdotool", "mousemove", str(start[0]), str(start[1]), "click", "1"], check=True)
            self.wait_for("window-training.png", *start_face, lambda c: c == TRAINING_GREEN)
            subprocess.run(["xdotool", "key", "Escape"], check=True)
            # The end of the training, then the settings window again.
            self.wait_for("window-after.png", *close_face, lambda c: c == "srgb(240,240,240)")
            subprocess.run(["xdotool", "mousemove", str(close[0]), str(close[1]), "click", "1"], check=True)
            out, err = proc.communicate(timeout=30)
        finally:
            if proc.poll() is None:
                proc.kill()
        self.assertEqual(proc.returncode, 0, err)
        records = [json.loads(line) for line in out.splitlines() if line.strip()]
        self.assertEqual(len(records), 1, out)
        self.assertEqual(records[0]["UsrBreak"], 1)


if __name__ == "__main__":
    unittest.main()
