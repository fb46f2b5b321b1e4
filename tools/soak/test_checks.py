"""The soak's own checks: a consistent record passes, each kind of inconsistency is caught, and
the settings page model follows the page's rules in the cases that chain handlers."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from checks import record_problems  # noqa: E402
from task_rows import task_row_problems  # noqa: E402
from page_model import PageModel  # noqa: E402

GOOD = dict(StartTime=46387.375, CzasPracy=0.001, PauseTime=0.0002, HostValue1=1, HostValue2=2, LevelStart=3,
            LevelStop=4, Correct=3, Incorrect=2, Total=5, TimeExp=1, Pauses=1, Presentations=2, Corrections=0,
            Score=20.0, MinTime=2.0, MaxTime=9.0, MeanTime=4.5, Script="",
            Props="NomigaCBLiczbaPowtorzen=2; NomigaCkPoziom=1; NomigaCkPrezentacjaSluchowaSkojarzenia=1; "
                  "NomigaCkSkojarzenie=1; NomigaRBPowtarzanie=0; ",
            Percent=99.0, UsrBreak=0)
EMPTY = dict(GOOD, LevelStart=100, LevelStop=0, Correct=0, Incorrect=0, Total=0, TimeExp=0, Pauses=0,
             Presentations=0, Score=0, MinTime=60.0, MaxTime=0, MeanTime=0, Percent=0.0)


class RecordChecks(unittest.TestCase):
    def test_consistent_records_pass(self):
        for r in (GOOD, EMPTY, dict(GOOD, TimeExp=5, MinTime=1.0, MaxTime=0, MeanTime=0)):
            self.assertEqual(record_problems(r), [], r)

    def test_each_inconsistency_is_caught(self):
        cases = [
            dict(Incorrect=3),                    # Correct + Incorrect != Total
            dict(TimeExp=6, Incorrect=3, Total=6),  # more time-outs than tasks
            dict(LevelStart=0),
            dict(LevelStop=34),
            dict(MinTime=10.0),                   # above MaxTime
            dict(MinTime=0.0),
            dict(MeanTime=12.0),                  # above MaxTime
            dict(Score=100.5),
            dict(Percent=0.0),                    # 3 correct reach the minimum of 3
            dict(Correct=2, Incorrect=3),         # ... 2 do not: Percent stays 99
            dict(Corrections=1),
            dict(Script="x"),
            dict(Props=""),
            dict(PauseTime=0.01),                 # longer than the training
            dict(UsrBreak=2),
            dict(Presentations=11),               # more than 2 a task
            dict(Props=GOOD["Props"].replace("RBPowtarzanie=0", "RBPowtarzanie=1; NomigaCBLiczbaPowt=1"),
                 Presentations=6),                # repetition: at most 1 a task
        ]
        for change in cases:
            with self.subTest(change=change):
                self.assertNotEqual(record_problems(dict(GOOD, **change)), [])
        for change in (dict(LevelStart=1), dict(MinTime=1.0), dict(Score=-0.5), dict(Pauses=1)):
            with self.subTest(empty=change):
                self.assertNotEqual(record_problems(dict(EMPTY, **change)), [])


class PageRules(unittest.TestCase):
    def state(self, page):
        (s,) = page.states
        return s

    def test_level_above_eleven_locks_the_association(self):
        page = PageModel()
        page.type("EPoziom", "11")
        page.updown("UDPoziom", True)
        s = self.state(page)
        self.assertEqual((s["ck_skoj"], s["en_skoj"], s["ck_pss"], s["en_pss"], s["en_cbpowtorzen"]),
                         (True, False, False, False, False))
        page.updown("UDPoziom", False)
        s = self.state(page)
        self.assertEqual((s["ck_skoj"], s["en_skoj"], s["ck_pss"], s["en_pss"]), (True, True, False, True))

    def test_sets_and_level_exclude_each_other(self):
        page = PageModel()
        page.click("CkZestawy")
        s = self.state(page)
        self.assertEqual((s["ck_poziom"], s["en_epoziom"], s["en_cbkat"]), (False, False, True))
        page.select("CBKategoria", 12)  # an "Odmiana rzecz." set locks both association boxes ticked
        s = self.state(page)
        self.assertEqual((s["ck_skoj"], s["en_skoj"], s["ck_pss"], s["en_pss"], s["en_cbpowtorzen"]),
                         (True, False, True, False, True))
        page.click("CkPoziom")
        s = self.state(page)
        self.assertEqual((s["ck_poziom"], s["ck_zestawy"], s["en_cbkat"]), (True, False, False))

    def test_repetition_then_the_rules_free_the_association(self):
        page = PageModel()
        page.type("EPoziom", "5")
        page.click("RBPowtarzanie")
        s = self.state(page)
        self.assertEqual((s["ck_skoj"], s["en_skoj"], s["en_cbpowt"], s["en_psn"]), (False, True, True, False))

    def test_last_device_stays_ticked_and_refused_numbers(self):
        page = PageModel()
        page.click("CkKlawiatura")
        page.click("CkMysz")
        self.assertTrue(self.state(page)["ck_mysz"])
        for text, taken in (("45", True), (" 45 ", True), ("045", True), ("", False), ("4a", False),
                            ("-5", False), ("61", False), ("99999999999", False)):
            self.assertEqual(page.type("ECzasTreningu", text), taken, text)

    def test_a_training_leaves_level_and_category_open(self):
        page = PageModel()
        page.click("CkZestawy")
        page.after_training()
        self.assertIsNone(page.known("pos"))
        self.assertIsNone(page.known("cat"))
        self.assertFalse(page.enabled("EPoziom"))
        page.click("CkPoziom")
        page.after_training()
        self.assertIsNone(page.known("cat"))  # still any category from the first training


if __name__ == "__main__":
    unittest.main()


def _task(n, verdict, answer_ms=1000):
    # GOOD's two presentations were played in its first task; the skipped one played one more.
    return dict(number=n, kind="naming", hint="none", verdict=verdict, answerMs=answer_ms,
                plays={1: 2, 6: 1}.get(n, 0))


class TaskRowChecks(unittest.TestCase):
    VERDICTS = ("correct", "late", "correct", "wrong", "wrong", "skipped", "broken-off")  # as GOOD counts

    def line(self, **changes):
        tasks = [_task(n, v, -1 if v in ("skipped", "broken-off") else 1000) for n, v in enumerate(self.VERDICTS, 1)]
        return dict(GOOD, tasks=tasks, **changes)

    def test_rows_that_agree_pass(self):
        self.assertEqual(task_row_problems(self.line()), [])
        self.assertEqual(task_row_problems(dict(EMPTY, tasks=[_task(1, "broken-off", -1)])), [])
        self.assertEqual(task_row_problems(GOOD), [], "older history has no rows to check")

    def test_each_disagreement_is_caught(self):
        line = self.line()
        cases = [dict(line, Correct=3, Incorrect=3, Total=6), dict(line, TimeExp=2), dict(line, Total=7),
                 dict(line, Presentations=3),
                 dict(line, tasks=line["tasks"][1:]), dict(line, tasks=[dict(line["tasks"][0], answerMs=-1)]
                                                           + line["tasks"][1:]),
                 dict(line, tasks=[dict(line["tasks"][0], verdict="good")] + line["tasks"][1:])]
        for c in cases:
            self.assertNotEqual(task_row_problems(c), [], c)
