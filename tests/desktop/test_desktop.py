"""The host program on a real X desktop, used as a therapist would: the settings window, a
refused number and its error box, two trainings started with a click and judged with clicks on
the drawn buttons, Escape, and "Zakończ" (or the window manager's close); a training whose
answers are recorded from SDL's default capture device (SDL's file-based driver in its place). Checked through the X server's own view of the windows and real screenshots, against
a headless run of the same screen size (its screenshot and control-tree dumps say where every
control is drawn). One class a desktop: no window manager, openbox, a small display.
"""

import json
import math
import os
import shutil
import struct
import subprocess
import tempfile
import unittest

import desktop
from desktop import Desktop, Host, poll

SETTINGS_TITLE = "Orvanta: Rzeczowniki - Wyrazka"
BACKGROUND = (125, 210, 164)    # the training form's colour
WHITE = (255, 255, 255)         # the judging buttons' face


def find(control, name=None, cls=None):
    """The first showing control of the dump's tree with that name (or class)."""
    if control.get("showing", True) and (control.get("name") == name if name else control["class"] == cls):
        return control
    for child in control.get("controls", []):
        hit = find(child, name, cls)
        if hit:
            return hit
    return None


class Reference:
    """A headless run at the display's size: where the settings window and the training's
    controls are drawn, and the settings window's screenshot."""

    def __init__(self, width, height):
        self.folder = tempfile.mkdtemp(prefix="orvanta-reference-")
        script = os.path.join(self.folder, "script.txt")
        with open(script, "w") as f:
            f.write("shot settings.png\ndump settings.json\nstart\ntick 6\ndump task.json\nshot task.png\nkey Escape\ntick 3\n")
        env = dict(os.environ, HOME=self.folder, XDG_DATA_HOME=os.path.join(self.folder, "data"))
        env.pop("APPDATA", None)
        # Ended during the training's closing ticks: exit status 3, which is all right here.
        run = subprocess.run([desktop.ORVANTA, "--headless", "--screen", f"{width}x{height}", "--script", script],
                             cwd=self.folder, env=env, capture_output=True, text=True, timeout=60)
        if run.returncode not in (0, 3):
            raise RuntimeError("the headless reference run failed: " + run.stderr)
        with open(os.path.join(self.folder, "settings.json")) as f:
            self.settings = json.load(f)["forms"][0]
        with open(os.path.join(self.folder, "task.json")) as f:
            self.training = json.load(f)["forms"][-1]
        self.shot = desktop.read_png(os.path.join(self.folder, "settings.png"))
        self.task = desktop.read_png(os.path.join(self.folder, "task.png"))


class DesktopTest(desktop.ShotOnFailure):
    """The steps; the subclasses give the display and the window manager."""

    WIDTH, HEIGHT, WINDOW_MANAGER = 1280, 800, False
    POLISH_KEYS = False    # a Polish keyboard layout, the answers judged with the keys
    CLOSE_BY_WINDOW_MANAGER = False   # the end through the window manager's close, not "Zakończ"

    @classmethod
    def setUpClass(cls):
        desktop.skip_unless_ready(cls.WINDOW_MANAGER)
        cls.ref = Reference(cls.WIDTH, cls.HEIGHT)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.ref.folder, ignore_errors=True)

    def setUp(self):
        self.desktop = Desktop(self.WIDTH, self.HEIGHT, self.WINDOW_MANAGER)
        self.addCleanup(self.desktop.close)
        if self.POLISH_KEYS:
            self.desktop.run("setxkbmap", "-layout", "pl")
        # The pointer rests off the windows, so that no hint shows in the screenshots.
        self.desktop.run("xdotool", "mousemove", "0", "0")
        self.host = Host(self.desktop)
        self.addCleanup(self.host.close)

    def settings_window(self):
        found = self.desktop.settled_window(SETTINGS_TITLE)
        if not found:
            self.fail_with_shot("no settings window where the program places it")
        return found

    def training_window(self):
        def full():
            return [w for w in self.desktop.windows("") if (w.width, w.height) == (self.WIDTH, self.HEIGHT)]
        found = poll(full, 10)
        if not found:
            self.fail_with_shot("no full-screen training window")
        return found[0]

    def click_settings(self, window, name):
        """A click on a control of the settings window, where the headless run draws it."""
        c = find(self.ref.settings, name)
        left, top = self.client_origin
        self.desktop.click(window.x + c["left"] - left + c["width"] // 2, window.y + c["top"] - top + c["height"] // 2)

    def button_shown(self, name):
        c = find(self.ref.training, name)
        return self.desktop.screenshot().pixel(c["left"] + 8, c["top"] + 8) == WHITE

    def judge(self, button):
        """Waits for the task's judging buttons, clicks one, waits for the next task (the answer
        is recorded by then) and ends the training with Escape; the training's record."""
        if not poll(lambda: self.button_shown(button), 20, 0.1):
            self.fail_with_shot(f"the button {button} never showed")
        # The bar waiting for the answer is what the headless screen shows then, pixel for pixel
        # once its status line has its value (the photo and the words depend on the draw, the
        # bar does not).
        bar = find(self.ref.training, cls="ControlPanel")
        area = (bar["left"], bar["top"], bar["width"], bar["height"])
        headless = self.ref.task.crop(*area)

        def bar_differing():
            return self.desktop.screenshot().crop(*area).differing(headless)
        poll(lambda: bar_differing() == 0, 5, 0.1)
        self.assertEqual(bar_differing(), 0, "the bar's pixels are the headless screen's")
        records = len(self.host.records())
        c = find(self.ref.training, button)
        if self.POLISH_KEYS:
            self.desktop.key({"PZle": "z", "PDobrze": "t"}[button])   # the therapist's keys
        else:
            self.desktop.click(c["left"] + c["width"] // 2, c["top"] + c["height"] // 2)
        if not poll(lambda: not self.button_shown(button), 10, 0.1):
            self.fail_with_shot(f"judging with {button} did nothing")
        if not poll(lambda: self.button_shown(button), 25, 0.1):
            self.fail_with_shot("no next task")
        self.desktop.key("Escape")
        if not poll(lambda: len(self.host.records()) > records, 15):
            self.fail_with_shot("no results after Escape")
        return self.host.records()[-1]

    def check_photo_centred_and_clear(self):
        image = find(self.ref.training, cls="TMyImage")
        left, top, w, h = image["left"], image["top"], image["width"], image["height"]
        middle = top + h // 2

        frame = self.ref.task.pixel(left + 1, middle)   # the photo's frame

        def photo_shown():
            shot = self.desktop.screenshot()
            return shot if shot.pixel(0, middle) == BACKGROUND and shot.pixel(left + 1, middle) == frame else None
        shot = poll(photo_shown, 15, 0.1)
        if not shot:
            self.fail_with_shot("no photo")
        row = [shot.pixel(x, middle) for x in range(self.WIDTH)]
        first = next(x for x, p in enumerate(row) if p != BACKGROUND)
        last = max(x for x, p in enumerate(row) if p != BACKGROUND)
        self.assertEqual((first, last), (left, left + w - 1), "the photo's frame where it is laid out")
        self.assertLessEqual(abs(first - (self.WIDTH - 1 - last)), 1, "the photo centred in its window")
        # Nothing else on the photo's rows: the caption and the association row stay below it.
        for y in range(top, top + h, 4):
            for x in list(range(0, left, 4)) + list(range(left + w, self.WIDTH, 4)):
                if shot.pixel(x, y) != BACKGROUND:
                    self.fail_with_shot(f"something drawn beside the photo at {x},{y}")

    def place_settings(self):
        """The settings window, and where its client area is on the headless screen."""
        settings = self.settings_window()
        form = self.ref.settings
        frame, caption = 3, 20     # the headless screen's own frame and title bar around it
        self.assertEqual((settings.width, settings.height), (form["width"] - 2 * frame, form["height"] - 2 * frame - caption))
        self.client_origin = (form["left"] + frame, form["top"] + frame + caption)
        return settings

    def test_two_trainings_judged_with_clicks_then_the_end(self):
        # The settings window: its client size, centred on the display (a window manager
        # puts its title bar above it).
        settings = self.place_settings()
        self.assertLessEqual(abs(settings.x - (self.WIDTH - settings.width) // 2), 1)
        self.assertLessEqual(abs(settings.y - (self.HEIGHT - settings.height) // 2), 40 if self.WINDOW_MANAGER else 1)
        # ... showing exactly what the headless screen shows of it.
        headless = self.ref.shot.crop(*self.client_origin, settings.width, settings.height)

        def differing():
            shot = self.desktop.screenshot().crop(settings.x, settings.y, settings.width, settings.height)
            return shot.differing(headless)
        poll(lambda: differing() == 0, 5, 0.1)   # once the window has drawn its first frame
        self.assertEqual(differing(), 0, "the window's pixels are the headless screen's")
        # SDL's audio runs only while a training does: started, its device watcher would wake
        # the idle window ten times a second.
        self.assertEqual(self.host.sound_threads(), [], "no sound thread under the idle settings window")

        # A refused number: the error box is a window of its own above the settings window,
        # modal for it and focused; Enter closes it and the focus comes back.
        self.click_settings(settings, "NomigaEPoziom")
        self.desktop.run("xdotool", "key", "End", "type", "x")
        self.desktop.key("Tab")
        dialog = poll(lambda: self.desktop.windows("Błąd"), 10)
        if not dialog:
            self.fail_with_shot("no error box")
        transient = self.desktop.run("xprop", "-id", dialog[0].id, "WM_TRANSIENT_FOR").stdout
        self.assertIn(hex(int(settings.id)), transient)
        self.assertTrue(poll(lambda: self.desktop.focused() == dialog[0].id, 5), "the error box has the focus")
        self.desktop.key("Return")
        self.assertTrue(poll(lambda: not self.desktop.windows("Błąd"), 5), "Enter closed the error box")
        self.assertTrue(poll(lambda: self.desktop.focused() == settings.id, 5), "the focus is back on the settings")

        for button, correct in (("PZle", 0), ("PDobrze", 1)):
            self.click_settings(settings, "BRozpocznij")
            self.training_window()
            self.check_photo_centred_and_clear()
            record = self.judge(button)
            self.assertEqual((record["Total"], record["Correct"], record["Incorrect"]), (1, correct, 1 - correct))
            self.assertEqual(record["UsrBreak"], 1)
            # The training's window is gone; the settings window is back as it was, focused.
            if not poll(lambda: not self.desktop.windows(""), 10):
                self.fail_with_shot("the training's window stayed")
            back = self.settings_window()
            self.assertEqual((back.x, back.y, back.width, back.height),
                             (settings.x, settings.y, settings.width, settings.height))
            self.assertTrue(poll(lambda: self.desktop.focused() == back.id, 5), "the focus is back on the settings")
            poll(lambda: not self.host.sound_threads(), 5)
            self.assertEqual(self.host.sound_threads(), [], "the sound stopped with the training")

        if self.CLOSE_BY_WINDOW_MANAGER:
            # The close button of the window manager's title bar (Alt+F4 in openbox: the same
            # request to close) does what "Zakończ" does.
            self.desktop.key("alt+F4")
        else:
            self.click_settings(settings, "BZakoncz")
        self.assertEqual(self.host.wait(10), 0, self.host.stderr())
        self.assertEqual(len(self.host.records()), 2)


    def test_a_training_records_the_answers_from_the_microphone(self):
        """SDL's file-based audio driver stands in for the sound card: the microphone hears a
        raw file of a 440 Hz tone, the sounds played go to another file."""
        self.host.close()
        home = os.path.join(self.desktop.folder, "home")
        env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"))
        env.pop("APPDATA", None)
        prepare = subprocess.run([desktop.ORVANTA, "--headless", "--new-patient", "Ola", "--script", "/dev/stdin"],
                                 input="click CkNagrywajOdpowiedzi\n", env=env, capture_output=True, text=True,
                                 timeout=60)
        self.assertEqual(prepare.returncode, 0, prepare.stderr)
        rate = 48000
        tone = os.path.join(self.desktop.folder, "microphone.raw")
        with open(tone, "wb") as f:
            f.write(b"".join(struct.pack("<h", int(8000 * math.sin(2 * math.pi * 440 * i / rate)))
                             for i in range(rate)) * 120)
        self.desktop.env.update(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILEIN=tone,
                                SDL_DISKAUDIOFILE=os.path.join(self.desktop.folder, "played.raw"))
        trace = os.path.join(self.desktop.folder, "trace.jsonl")
        self.host = Host(self.desktop, "--patient", "Ola", "--trace", trace)
        self.addCleanup(self.host.close)
        settings = self.place_settings()
        self.click_settings(settings, "BRozpocznij")
        self.training_window()
        self.judge("PDobrze")
        back = self.settings_window()
        self.assertTrue(poll(lambda: self.desktop.focused() == back.id, 5), "the focus is back on the settings")
        self.click_settings(settings, "BZakoncz")
        if self.host.wait(10) != 0:
            self.fail_with_shot("the host did not end")
        with open(trace) as f:
            events = [json.loads(line) for line in f]
        stored = [e for e in events if e["event"] == "stored"]
        self.assertEqual(len(stored), 1, self.host.stderr())
        self.assertGreaterEqual(stored[0]["recordings"], 1, self.host.stderr())
        # The first answer as it was recorded: as long as it was open, and the tone in it.
        answer = [e["time"] for e in events if e["event"] == "answer" and e["task"] == 1]
        folder = os.path.join(self.desktop.folder, "recordings")
        subprocess.run([desktop.ORVANTA, "--export-recordings", folder, "--patient", "Ola"], env=env, check=True,
                       capture_output=True)
        first = sorted(os.listdir(folder), key=lambda n: int(n.split("_")[2]))[0]
        pcm = subprocess.run(["ffmpeg", "-v", "error", "-i", os.path.join(folder, first), "-f", "s16le", "-ac", "1",
                              "-ar", str(rate), "-"], capture_output=True, check=True).stdout
        samples = struct.unpack("<%dh" % (len(pcm) // 2), pcm)
        self.assertAlmostEqual(len(samples) / rate, answer[-1] - answer[0], delta=0.25)
        middle = samples[len(samples) // 4:3 * len(samples) // 4]
        crossings = sum(1 for a, b in zip(middle, middle[1:]) if (a < 0) != (b < 0))
        self.assertAlmostEqual(crossings / 2 / (len(middle) / rate), 440, delta=15)


class NoWindowManager(DesktopTest, unittest.TestCase):
    WIDTH, HEIGHT, WINDOW_MANAGER = 1280, 800, False


class Openbox(DesktopTest, unittest.TestCase):
    WIDTH, HEIGHT, WINDOW_MANAGER = 1280, 800, True


class SmallDisplay(DesktopTest, unittest.TestCase):
    """Smaller than the training's design size (800 x 600), with a window manager and a Polish
    keyboard layout, the answers judged with the keys, the end by the window manager's close."""
    WIDTH, HEIGHT, WINDOW_MANAGER = 800, 600, True
    POLISH_KEYS = CLOSE_BY_WINDOW_MANAGER = True


if __name__ == "__main__":
    unittest.main()
