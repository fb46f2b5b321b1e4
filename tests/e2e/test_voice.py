"""The patient's own voice, end to end: trainings played headless while the microphone hears a
wave of tone bursts at known times (`--microphone`), the recordings exported with
`--export-recordings` and decoded with ffmpeg; each task's recording must start at its answer's
opening and end at its verdict within 50 ms and hold the bursts of that span (by correlation of
their loudness and pitch), for keys, clicks, a time-out, a skip, a pause in the middle of an answer
(the paused part not recorded) and Escape; under wine the Windows build's too. Also: off by default and kept with the patient, no
microphone, the patient deleted with the recordings, and the report with its answers playing in
headless Chromium."""

import array
import json
import math
import os
import random
import re
import sqlite3
import struct
import subprocess
import unittest
import wave

from chromium import CHROMIUM, Browser
from orvanta import ORVANTA, RUNNER, HostTest, command, find, windows_path

RATE = 16000
FRAME = 80                # 5 ms: the unit the recordings are compared in
TOLERANCE = 0.050         # seconds
SECONDS = 150
PATIENT = "Anna Nowak"

# Keys, clicks, a pause in the middle of an answer, a skip and Escape in one training; time-outs
# in another (as the journal's own test plays them).
KEYS_AND_CLICKS = """
    click CkNagrywajOdpowiedzi
    start
    tick 6
    key T
    tick 12
    click PZle
    tick 12
    click PDobrze
    tick 12
    key Pause
    tick 3
    key Pause
    tick 2
    key N
    tick 12
    key Add
    tick 6
    key Escape
    tick 9
"""
TIMEOUTS = """
    click CkNagrywajOdpowiedzi
    click CkCzasReakcji
    type ECzasReakcji 10
    start
    tick 16
    key M
    tick 22
    click PDobrze
    tick 22
    click PMinalCzas
    tick 22
    key Escape
    tick 9
"""


def tone_bursts(seed=7):
    """Mono samples: bursts of 40 to 200 ms at 300 to 3000 Hz with gaps of 20 to 150 ms, none
    like the one before, so that a span of them is found in one place only."""
    rng = random.Random(seed)
    samples = array.array("h", bytes(2 * RATE * SECONDS))
    at = 0
    while at < len(samples):
        length = int(rng.uniform(0.04, 0.2) * RATE)
        freq = rng.uniform(300, 3000)
        for i in range(min(length, len(samples) - at)):
            samples[at + i] = int(12000 * math.sin(2 * math.pi * freq * i / RATE))
        at += length + int(rng.uniform(0.02, 0.15) * RATE)
    return samples


def write_wave(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(samples.tobytes())


def decode(path):
    out = subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-f", "s16le", "-ac", "1", "-ar", str(RATE), "-"],
                         capture_output=True, check=True).stdout
    return array.array("h", out)


def features(samples):
    """Loudness and zero crossings (the pitch) of each 5 ms frame."""
    loud, cross = [], []
    for start in range(0, len(samples) - FRAME + 1, FRAME):
        frame = samples[start:start + FRAME]
        loud.append(math.sqrt(sum(s * s for s in frame) / FRAME))
        cross.append(sum(1 for a, b in zip(frame, frame[1:]) if (a < 0) != (b < 0)))
    return loud, cross


def correlation(a, b):
    n = min(len(a), len(b))
    if n < 2:
        return 0.0
    a, b = a[:n], b[:n]
    ma, mb = sum(a) / n, sum(b) / n
    num = sum((x - ma) * (y - mb) for x, y in zip(a, b))
    den = math.sqrt(sum((x - ma) ** 2 for x in a) * sum((y - mb) ** 2 for y in b))
    return num / den if den else 0.0


def best_lag(heard, expected, reach):
    """The shift (in frames, within `reach`) that makes the heard loudness most like the
    expected one, and their correlation there."""
    return max(((correlation(heard[max(0, lag):], expected[max(0, -lag):]), lag) for lag in range(-reach, reach + 1)),
               key=lambda c: c[0])[::-1]


def outside(path):
    """A path as the host program is given it (a Windows one under wine)."""
    return windows_path(path) if RUNNER else path


class VoiceTest(HostTest):

    @classmethod
    def setUpClass(cls):
        cls.tones = tone_bursts()

    def microphone(self):
        path = os.path.join(self.folder, "microphone.wav")
        write_wave(path, self.tones)
        return outside(path)

    def play(self, script, *extra):
        run = self.run_host(script, home=self.sample_home(),
                            args=["--new-patient", PATIENT, "--microphone", self.microphone(), *extra])
        self.assertEqual(run.status, 0, run.stderr)
        return run

    def export(self, *extra):
        folder = os.path.join(self.folder, "recordings")
        p = subprocess.run(command(ORVANTA, "--export-recordings", outside(folder), "--patient", PATIENT, *extra),
                           env=self.env(), capture_output=True, text=True, timeout=120)
        self.assertEqual(p.returncode, 0, p.stderr)
        files = {}
        for name in sorted(os.listdir(folder)):
            m = re.fullmatch(r"\d{4}-\d\d-\d\d_\d{6}_(\d+)_(.+)\.ogg", name)
            self.assertTrue(m, name)
            files[int(m.group(1))] = os.path.join(folder, name)
        return files

    def spans(self, run):
        """Each task's recorded spans of the microphone's time, from the trace's answer events:
        {task: ([(from, to) ...], verdict)}."""
        spans, open_at = {}, {}
        for e in run.events("answer"):
            task, step = e["task"], e["step"]
            if step in ("opened", "resumed"):
                open_at[task] = e["time"]
            elif step in ("paused", "closed"):
                spans.setdefault(task, ([], None))[0].append((open_at.pop(task), e["time"]))
                if step == "closed":
                    spans[task] = (spans[task][0], e["verdict"])
        return spans

    def check_recordings(self, run, files, verdicts):
        spans = self.spans(run)
        self.assertEqual(sorted(v for _, v in spans.values()), sorted(verdicts))
        self.assertEqual(sorted(files), sorted(spans))
        for task, (parts, verdict) in sorted(spans.items()):
            with self.subTest(task=task, verdict=verdict, parts=parts):
                heard = decode(files[task])
                expected = array.array("h")
                for start, end in parts:
                    expected += self.tones[round(start * RATE):round(end * RATE)]
                self.assertAlmostEqual(len(heard) / RATE, len(expected) / RATE, delta=TOLERANCE)
                heard_loud, heard_cross = features(heard)
                loud, cross = features(expected)
                reach = round(TOLERANCE * RATE / FRAME)
                # The first and the last second line up with the answer's opening and its verdict...
                second = RATE // FRAME
                for name, a, b in (("start", heard_loud[:second], loud[:second]),
                                   ("end", heard_loud[-second:], loud[-second:])):
                    lag, r = best_lag(a, b, reach)
                    self.assertLess(abs(lag), reach, name)
                    self.assertGreater(r, 0.9, name)
                # ... and the whole span holds the bursts, loud where they are and at their pitch.
                self.assertGreater(correlation(heard_loud, loud), 0.9)
                loud_frames = [i for i, v in enumerate(loud[:len(heard_cross)]) if v > 4000]
                self.assertGreater(correlation([heard_cross[i] for i in loud_frames], [cross[i] for i in loud_frames]),
                                   0.9)

    def test_keys_clicks_pause_skip_and_escape(self):
        run = self.play(KEYS_AND_CLICKS)
        self.assertEqual(run.events("stored")[0]["recordings"], 6)
        self.check_recordings(run, self.export(),
                              ["correct", "wrong", "correct", "wrong", "skipped", "broken-off"])
        paused = [parts for parts, _ in self.spans(run).values() if len(parts) > 1]
        self.assertEqual(len(paused), 1, "the pause in the middle of the fourth answer")

    def test_timeouts(self):
        run = self.play(TIMEOUTS)
        # Confirmed with M, judged correct after the time-out, confirmed with the button.
        self.check_recordings(run, self.export(), ["timed-out", "late", "timed-out", "broken-off"])

    def test_off_by_default_kept_with_the_patient_and_deleted_with_them(self):
        run = self.play("dump window.json\nstart\ntick 6\nkey T\ntick 4\nkey Escape\ntick 9\n")
        self.assertEqual(run.events("stored")[0]["recordings"], 0)
        with open(run.file("window.json"), encoding="utf-8") as f:
            box = find(json.load(f)["forms"], "CkNagrywajOdpowiedzi")
        self.assertEqual((box["checked"], box["caption"]), (False, "Nagrywaj odpowiedzi"))
        # Switched on once, it stays on for the patient's next run.
        self.run_host("click CkNagrywajOdpowiedzi\n", home=self.sample_home(), args=["--patient", PATIENT])
        run = self.run_host("start\ntick 6\nkey T\ntick 4\nkey Escape\ntick 9\n",
                            home=self.sample_home(), args=["--patient", PATIENT, "--microphone", self.microphone()])
        self.assertEqual(run.events("stored")[0]["recordings"], 1)
        db = sqlite3.connect(run.database())
        self.assertEqual(db.execute("SELECT COUNT(*) FROM recordings").fetchone()[0], 1)
        db.close()
        if not RUNNER:
            self.assertEqual(os.stat(run.database()).st_mode & 0o077, 0)
        p = subprocess.run(command(ORVANTA, "--delete-patient", PATIENT, "--yes"), env=self.env(),
                           capture_output=True, text=True, timeout=60)
        self.assertEqual(p.returncode, 0, p.stderr)
        db = sqlite3.connect(run.database())
        self.assertEqual(db.execute("SELECT COUNT(*) FROM recordings").fetchone()[0], 0)
        db.close()

    def test_no_microphone_trains_without_recording_and_says_why(self):
        run = self.run_host("click CkNagrywajOdpowiedzi\nstart\ntick 6\nkey T\ntick 4\nkey Escape\ntick 9\n"
                            "start\ntick 6\nkey Escape\ntick 9\ndump window.json\n",
                            home=self.sample_home(), args=["--new-patient", PATIENT])
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual([e["recordings"] for e in run.events("stored")], [0, 0])
        self.assertEqual(len(run.events("not-recording")), 1)
        self.assertEqual(run.stderr.count("the answers are not recorded"), 1)
        with open(run.file("window.json"), encoding="utf-8") as f:
            dump = json.load(f)
        note = find(dump["forms"], "LNagrywanie")
        self.assertTrue(note["caption"].startswith("Nic nie jest nagrywane: brak mikrofonu"), note)

    def test_a_microphone_that_stops_keeps_what_it_heard(self):
        short = os.path.join(self.folder, "short.wav")
        write_wave(short, self.tones[:RATE * 4])  # ends in the middle of the first answer
        run = self.run_host(KEYS_AND_CLICKS, home=self.sample_home(),
                            args=["--new-patient", PATIENT, "--microphone", outside(short)])
        self.assertEqual(run.status, 0, run.stderr)
        files = self.export()
        opened = self.spans(run)[1][0][0][0]
        self.assertAlmostEqual(len(decode(files[1])) / RATE, 4 - opened, delta=TOLERANCE)

    def test_report_plays_its_answers(self):
        if not CHROMIUM or RUNNER:
            self.skipTest("the report in Chromium is the Linux build's" if RUNNER else
                          "chromium is not installed (scripts/install-deps.sh installs it)")
        spans = self.spans(self.play(KEYS_AND_CLICKS))
        out = os.path.join(self.folder, "report.html")
        p = subprocess.run(command(ORVANTA, "--report", "--patient", PATIENT, "--out", outside(out)), env=self.env(),
                           capture_output=True, text=True, timeout=120)
        self.assertEqual(p.returncode, 0, p.stderr)
        b = Browser(os.path.join(self.folder, "chromium"))
        self.addCleanup(b.close)
        b.open("file://" + out)
        # Four attempts were recorded (the skip and the break are none).
        self.assertEqual(b.evaluate("document.querySelectorAll('#words-table audio.answer').length"), 4)
        self.assertEqual(b.evaluate("Array.from(document.querySelectorAll('audio'))"
                                    ".every(a => a.src.startsWith('data:audio/ogg;base64,'))"), True)
        first = b.evaluate("document.querySelector('audio.answer').title")
        task = int(re.search(r"zadanie (\d+)", first).group(1))
        length = sum(end - start for start, end in spans[task][0])
        # Its length as the browser reads it from the sound inside the page, then played to its end.
        duration = self.in_page(b, "new Promise(function (done) { var a = document.querySelector('audio.answer');"
                                   " a.onloadedmetadata = function () { done(a.duration); };"
                                   " a.onerror = function () { done(-1); }; a.load(); })")
        self.assertAlmostEqual(duration, length, delta=TOLERANCE)
        played = self.in_page(b, "new Promise(function (done) { var a = document.querySelector('audio.answer');"
                                 " a.muted = true; a.onended = function () { done(a.currentTime); };"
                                 " a.onerror = function () { done(-1); };"
                                 " a.play().catch(function (e) { done(String(e)); }); })")
        self.assertAlmostEqual(played, duration, delta=0.1)

    @staticmethod
    def in_page(browser, promise):
        """What a promise in the page comes to (the browser's own wait, bounded by its timeout)."""
        result = browser.call("Runtime.evaluate", {"expression": promise, "awaitPromise": True,
                                                   "returnByValue": True, "userGesture": True})
        if "exceptionDetails" in result:
            raise RuntimeError(result["exceptionDetails"])
        return result["result"].get("value")


if __name__ == "__main__":
    unittest.main()
