"""However a training ends, what the therapist judged and the level the patient earned are kept:
Escape within a verdict and within a reveal, the window's close and SIGTERM during a training
(recorded as broken off), and a level earned just before Escape (the page, the record, the
patient's saved page and the next training at the new level). Checked through the printed
records, the dumps, the module's log, the history and the saved page."""

import json
import os
import signal
import unittest

from orvanta import HELD_TRAINING, RUNNER, HeldHost, HostTest, find, saved_page, stored_trainings

START = "start\ntick 6\n"


def caption(dump, name):
    control = find(dump["forms"], name)
    return control["caption"] if control and control["showing"] else None


def bar_verdict(dump):
    """The verdict the control bar shows (its one label of its own), or None."""
    def bar(controls):
        for c in controls:
            found = c if c["class"] == "ControlPanel" else bar(c.get("controls", []))
            if found:
                return found
        return None
    labels = [c for c in bar(dump["forms"])["controls"] if c["class"] == "TLabel" and c["showing"]]
    return labels[0]["caption"].strip() or None if labels else None


class JudgedAnswersTest(HostTest):

    def dump(self, run, name):
        with open(run.file(name), encoding="utf-8") as f:
            return json.load(f)

    def test_escape_within_the_verdict_and_within_the_reveal(self):
        # Three correct and two wrong judged; Escape while the last verdict is on the screen.
        # Then a training judged once and ended while its answer is revealed.
        run = self.run_host(START + "key Enter\ntick 10\nkey N\ntick 10\n" * 2 +
                            "key T\ntick 3\ndump verdict.json\nkey Escape\ntick 10\n" +
                            START + "key N\ntick 6\ndump reveal.json\nkey Escape\ntick 10\n",
                            home=self.sample_home())
        self.assertEqual(run.status, 0, run.stderr)
        verdict, reveal = self.dump(run, "verdict.json"), self.dump(run, "reveal.json")
        self.assertEqual(caption(verdict, "LDobrzeZle"), "DOBRZE!")
        self.assertIsNone(caption(reveal, "LDobrzeZle"), "the verdict is over, the answer revealed")
        self.assertEqual(bar_verdict(reveal), "ŹLE")

        counts = [(r["Correct"], r["Incorrect"], r["Total"], r["UsrBreak"]) for r in run.records]
        self.assertEqual(counts, [(3, 2, 5, 1), (0, 1, 1, 1)])
        log = run.log_lines()
        self.assertIn("Ustawienia: LevelStart=1;LevelStop=1;Correct=3;Incorrect=2;Total=5;TimeExp=0;", log)
        self.assertIn("Ustawienia: LevelStart=1;LevelStop=1;Correct=0;Incorrect=1;Total=1;TimeExp=0;", log)
        self.assertEqual([h["Total"] for h in run.history()], [5, 1])

    def test_closed_by_the_window_manager_or_sigterm_is_broken_off(self):
        # The window's close during a verdict; SIGTERM during the next training's reveal, with
        # the rest of the script never played.
        run = self.run_host(START + "key T\ntick 3\nclose\n" + START + "key Enter\ntick 10\nkey N\ntick 6\n"
                            "terminate\nstart\n", home=self.sample_home())
        self.assertEqual(run.status, 0, run.stderr)
        counts = [(r["Correct"], r["Incorrect"], r["Total"], r["UsrBreak"]) for r in run.records]
        self.assertEqual(counts, [(1, 0, 1, 1), (1, 1, 2, 1)])
        self.assertEqual([e["result"] for e in run.events("end")], [0, 0])
        self.assertEqual(len(run.events("start")), 2, "nothing after the request to end")
        self.assertEqual([(h["Total"], h["UsrBreak"]) for h in run.history()], [(1, 1), (2, 1)])
        closing = [line for line in run.log_lines() if line.startswith("Zamknięcie: ")]
        self.assertEqual(len(closing), 2)
        self.assertTrue(all(";UsrBreak=1;" in line for line in closing), closing)

    def test_ctrl_c_or_the_terminal_closed_during_a_training_keeps_it(self):
        # Ctrl+C in the terminal the host was started from, or the terminal closed, while the
        # host is in the middle of a training with answers judged: broken off, stored, status 0.
        if RUNNER:
            self.skipTest("the host is held by the size of its output pipe, a Linux pipe's")
        script = os.path.join(self.folder, "held.txt")
        with open(script, "w", encoding="utf-8") as f:
            f.write(HELD_TRAINING + "start\n")
        for n, sig in enumerate((signal.SIGINT, signal.SIGHUP)):
            patient = "Pacjent %d" % n
            self.assertEqual(self.run_host("", args=["--new-patient", patient]).status, 0)
            host = HeldHost(["--script", script, "--home", self.sample_home(), "--patient", patient], self.folder,
                            self.env())
            host.read_until("answer", 3)  # the first task judged, the second opened
            host.process.send_signal(sig)
            status, rest, err = host.finish()
            self.assertEqual(status, 0, err)
            self.assertIn('"event":"stored"', rest)
            self.assertEqual(rest.count('"event":"start"'), 0, "nothing after the request to end")
            history = stored_trainings(os.path.join(self.folder, "data", "orvanta", "orvanta.sqlite"), patient)
            self.assertEqual(len(history), 1, sig)
            self.assertEqual(history[0]["UsrBreak"], 1)
            self.assertGreaterEqual(history[0]["Total"], 1, "the answers judged before are kept")

    def test_a_training_that_ended_by_itself_is_not_broken_off_by_the_close(self):
        run = self.run_host("type ECzasTreningu 5\n" + START + "tick 290\nkey T\ntick 9\ndump over.json\nclose\n",
                            home=self.sample_home())
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual(caption(self.dump(run, "over.json"), "messageLine1"), "MINĄŁ CZAS TRENINGU")
        r = run.records[0]
        self.assertEqual((r["Correct"], r["Total"], r["UsrBreak"]), (1, 1, 0))
        self.assertTrue(any(line.startswith("Zamknięcie: ") and ";UsrBreak=0;" in line for line in run.log_lines()))


class EarnedLevelTest(HostTest):

    def test_a_level_earned_then_escape_is_kept(self):
        # Three correct answers raise the level when the fourth task is drawn; Escape during it.
        home = self.small_archive(3)
        run = self.run_host(START + "key Enter\ntick 15\n" * 3 + "dump raised.json\nkey Escape\ntick 10\n"
                            "dump after.json\n" + START + "key Escape\ntick 10\n",
                            home=home, args=["--new-patient", "Anna"])
        self.assertEqual(run.status, 0, run.stderr)
        with open(run.file("raised.json"), encoding="utf-8") as f:
            raised = json.load(f)
        self.assertEqual(caption(raised, "LabelLevelNumber"), "2", "the status line shows the new level")
        first, second = run.records
        self.assertEqual((first["Total"], first["LevelStart"], first["LevelStop"]), (3, 1, 2))
        self.assertIn("NomigaEPoziom=2; ", first["Props"])
        self.assertIn("NomigaUDPoziom=2; ", first["Props"])
        with open(run.file("after.json"), encoding="utf-8") as f:
            self.assertEqual(find(json.load(f)["forms"], "NomigaEPoziom")["text"], "2")
        # The next training starts at 2, in the same run and after a restart with the patient.
        self.assertIn("NomigaEPoziom=2; ", second["Props"])
        self.assertEqual(saved_page(run.database(), "Anna")["NomigaEPoziom"], "2")
        again = self.run_host(START + "key Escape\ntick 10\n", home=home, args=["--patient", "Anna"])
        self.assertEqual(again.status, 0, again.stderr)
        started = [line for line in again.log_lines() if line.startswith("Właściwości: ")]
        self.assertEqual(len(started), 3)
        self.assertTrue(all(line.startswith("Właściwości: Poziom=2;") for line in started[1:]), started)


if __name__ == "__main__":
    unittest.main()
