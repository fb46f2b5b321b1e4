"""Whole trainings on the sample archive, judged, paused, timed out and ended each way,
checked through the printed results, the trace, the module's log and the history."""

import os
import unittest

from orvanta import HostTest, SAMPLE_CONTENT


def fnv1a64(path):
    h = 0xCBF29CE484222325
    with open(path, "rb") as f:
        for b in f.read():
            h = ((h ^ b) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return "%016x" % h


INSTRUCTION = "Proszę powiedzieć, kto lub co to jest.wav"
TIME_OUT = "minął czas.wav"


class TrainingTest(HostTest):

    def test_supervised_training_judged_and_broken_off(self):
        run = self.run_host("""
            click CkInformacjaSluchowa   # auditory feedback: verdict sounds
            start 11 22
            tick 6
            key Enter                    # correct
            tick 10
            key N                        # wrong
            tick 10
            key D                        # correct
            tick 10
            key Escape
            tick 6
        """, home=self.sample_home())
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual(len(run.records), 1)
        r = run.records[0]
        self.assertEqual((r["HostValue1"], r["HostValue2"]), (11, 22))
        self.assertEqual((r["Correct"], r["Incorrect"], r["Total"], r["TimeExp"]), (2, 1, 3, 0))
        self.assertEqual((r["LevelStart"], r["LevelStop"], r["UsrBreak"]), (1, 1, 1))
        self.assertEqual(r["Script"], "")
        self.assertIn("NomigaCkInformacjaSluchowa=1; ", r["Props"])
        self.assertIn("NomigaRBNadzorowany=1; ", r["Props"])
        self.assertEqual(set(r), {"StartTime", "CzasPracy", "PauseTime", "HostValue1", "HostValue2", "LevelStart",
                                  "LevelStop", "Correct", "Incorrect", "Total", "TimeExp", "Pauses", "Presentations",
                                  "Corrections", "Score", "MinTime", "MaxTime", "MeanTime", "Script", "Props",
                                  "Percent", "UsrBreak"})

        # The trace: the instruction at the start, then one synchronous verdict sound a judgement,
        # the same for both correct ones; the record as printed.
        sounds = run.events("sound")
        self.assertEqual(sounds[0]["hash"], fnv1a64(os.path.join(SAMPLE_CONTENT, INSTRUCTION)))
        self.assertFalse(sounds[0]["synchronous"])
        verdicts = [s for s in sounds[1:] if s["synchronous"]]
        self.assertEqual(len(verdicts), 3)
        self.assertEqual(verdicts[0]["hash"], verdicts[2]["hash"])
        self.assertNotEqual(verdicts[0]["hash"], verdicts[1]["hash"])
        results = run.events("results")
        self.assertEqual(len(results), 1)
        self.assertEqual({k: v for k, v in results[0].items() if k not in ("time", "event")}, r)
        self.assertAlmostEqual(r["CzasPracy"] * 86400, run.events("end")[0]["time"] - run.events("start")[0]["time"],
                               delta=1.0)

        # The log below the data folder the host gave as APPDATA, and the history.
        log = run.log_lines()
        self.assertIn("Ładowanie zasobów zakończone pomyślnie.", log)
        close = [line for line in log if line.startswith("Zamknięcie: ")]
        self.assertEqual(len(close), 1)
        self.assertTrue(close[0].startswith("Zamknięcie: Ekranow=2;CzasPracy="), close[0])
        self.assertIn(";Percent=0;UsrBreak=1;Props=", close[0])
        self.assertIn("Ustawienia: LevelStart=1;LevelStop=1;Correct=2;Incorrect=1;Total=3;TimeExp=0;", log)
        history = run.history()
        self.assertEqual(len(history), 1)
        self.assertEqual(history[0]["module"], "Nomiga")
        self.assertEqual(history[0]["Correct"], 2)
        self.assertEqual(history[0]["date"], "2026-12-31 09:00:00")

    def test_independent_work_until_the_training_time_is_over(self):
        moves = "key Enter\ntick 9\n" * 40   # past the five minutes
        run = self.run_host("""
            click RBSamodzielny
            type ECzasTreningu 5
            start
            tick 6
        """ + moves, home=self.sample_home())
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual(len(run.records), 1)
        r = run.records[0]
        self.assertEqual(r["UsrBreak"], 0)
        self.assertGreaterEqual(r["Total"], 20)
        self.assertEqual(r["Correct"], r["Total"])  # moving on counts as correct
        self.assertEqual(r["Incorrect"], 0)
        self.assertGreaterEqual(r["CzasPracy"] * 86400, 300)
        self.assertIn("NomigaRBSamodzielny=1; ", r["Props"])
        self.assertIn("NomigaECzasTreningu=5; ", r["Props"])
        self.assertTrue(any(";UsrBreak=0;" in line for line in run.log_lines()))

    def test_pause_and_time_out(self):
        run = self.run_host("""
            click CkCzasReakcji
            type ECzasReakcji 10
            click CkInformacjaSluchowa
            start
            tick 6
            key Pause
            tick 20
            key Pause
            tick 14                      # the 10 s answer time runs out
            key N                        # revealed, counted wrong
            tick 12
            key Escape
            tick 6
        """, home=self.sample_home())
        self.assertEqual(run.status, 0, run.stderr)
        r = run.records[0]
        self.assertEqual((r["Pauses"], r["TimeExp"], r["Total"], r["Correct"]), (1, 1, 1, 0))
        self.assertGreaterEqual(r["PauseTime"] * 86400, 19.5)
        self.assertIn("NomigaCkCzasReakcji=1; ", r["Props"])
        self.assertIn("NomigaECzasReakcji=10; ", r["Props"])
        timeouts = [s for s in run.events("sound") if s["hash"] == fnv1a64(os.path.join(SAMPLE_CONTENT, TIME_OUT))]
        self.assertEqual(len(timeouts), 1)
        self.assertTrue(timeouts[0]["synchronous"])
        self.assertIn("Ustawienia: LevelStart=1;LevelStop=1;Correct=0;Incorrect=1;Total=1;TimeExp=1;", run.log_lines())


class SmallArchiveTest(HostTest):

    def test_level_rises_and_falls(self):
        home = self.small_archive(3)
        judge = lambda key: ("key %s\ntick 15\n" % key) * 3
        run = self.run_host("click CkInformacjaZmianyPoziomu\nstart\ntick 6\n" + judge("Enter") + judge("N") +
                            "key Escape\ntick 10\n", home=home)
        self.assertEqual(run.status, 0, run.stderr)
        r = run.records[0]
        self.assertEqual((r["Correct"], r["Incorrect"], r["Total"]), (3, 3, 6))
        # Up to 2 after the first block, back to 1 after the second: the training ends at 1.
        self.assertEqual((r["LevelStart"], r["LevelStop"]), (1, 1))
        self.assertIn("NomigaEPoziom=1; ", r["Props"])
        self.assertIn("Ustawienia: LevelStart=1;LevelStop=1;Correct=3;Incorrect=3;Total=6;TimeExp=0;", run.log_lines())

    def test_material_exhausted_at_the_top_level(self):
        home = self.small_archive(2)
        run = self.run_host("type EPoziom 33\nstart\ntick 6\n" + "key Enter\ntick 15\n" * 3, home=home)
        self.assertEqual(run.status, 0, run.stderr)
        r = run.records[0]
        self.assertEqual((r["Correct"], r["Total"], r["UsrBreak"]), (2, 2, 0))
        self.assertEqual((r["LevelStart"], r["LevelStop"]), (33, 33))


if __name__ == "__main__":
    unittest.main()
