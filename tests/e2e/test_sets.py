"""Trainings in sets mode on a small archive: the category and the level stay within their
ranges, and the page ends on the category the training ended with, so that the next training
starts from it."""

import json
import unittest

import orvanta
from orvanta import HostTest

JUDGE = "key %s\ntick 15\n"


def find(dump_path, name):
    """The control of that name in a control dump."""
    with open(dump_path, encoding="utf-8") as f:
        found = orvanta.find(json.load(f)["forms"], name)
    if found is None:
        raise AssertionError("no control %s in %s" % (name, dump_path))
    return found


def props(record):
    return dict(p.split("=", 1) for p in record["Props"].split("; ") if "=" in p)


class SetsModeTest(HostTest):

    def train(self, level, entry, answers, second=True):
        """Sets mode from the page's level and category entry: the answers judged one a task,
        a dump of the task drawn after them, Escape; then, if asked, a second training with
        one correct answer. The run, the dump's level label and the page's categories."""
        home = self.small_archive(3)
        script = "type EPoziom %d\nclick CkZestawy\nselect CBKategoria %d\nstart\ntick 6\n" % (level, entry)
        script += "".join(JUDGE % a for a in answers) + "dump during.json\nkey Escape\ntick 10\ndump page.json\n"
        if second:
            script += "start\ntick 6\n" + JUDGE % "Enter" + "key Escape\ntick 10\n"
        run = self.run_host(script, home=home)
        self.assertEqual(run.status, 0, run.stderr)
        shown = find(run.file("during.json"), "LabelLevelNumber")["caption"]
        categories = find(run.file("page.json"), "NomigaCBKategoria")["items"]
        return run, shown, categories

    def test_a_fall_at_the_first_set_keeps_it_and_the_page_follows(self):
        # Level 5, the first set: a failed block, then a passed one.
        run, shown, categories = self.train(5, 0, ["N"] * 3 + ["Enter"] * 3)
        first, second = run.records
        # The fall kept the first set and the rise went on to the second; the page shows the
        # set the training ended in, and the next training starts from it.
        self.assertEqual(props(first)["NomigaCBKategoria"], categories[int(shown[len("Kat."):]) - 1])
        self.assertEqual(shown, "Kat.2")
        self.assertEqual(props(second)["NomigaCBKategoria"], categories[1])
        starts = [line for line in run.log_lines() if line.startswith("Właściwości: ")]
        self.assertIn(";Zestawy=1;Kategoria=1;", starts[0])
        self.assertIn(";Zestawy=1;Kategoria=2;", starts[1])

    def test_the_failed_block_at_the_first_set_is_served_from_it_again(self):
        run, shown, categories = self.train(5, 0, ["N"] * 3, second=False)
        self.assertEqual(shown, "Kat.1")
        self.assertEqual(props(run.records[0])["NomigaCBKategoria"], categories[0])

    def test_a_rise_at_the_top_level_keeps_the_level_and_moves_the_set(self):
        # Level 33, the fifth set: a passed block, and a correct answer in the next one.
        run, shown, categories = self.train(33, 4, ["Enter"] * 4)
        first, second = run.records
        self.assertEqual((first["LevelStart"], first["LevelStop"]), (33, 33))
        self.assertEqual(shown, "Kat.6")
        self.assertEqual(props(first)["NomigaEPoziom"], "33")
        self.assertEqual(props(first)["NomigaCBKategoria"], categories[5])
        self.assertEqual((second["LevelStart"], second["LevelStop"]), (33, 33))
        starts = [line for line in run.log_lines() if line.startswith("Właściwości: ")]
        self.assertTrue(starts[1].startswith("Właściwości: Poziom=33;"), starts[1])
        self.assertIn(";Zestawy=1;Kategoria=6;", starts[1])


if __name__ == "__main__":
    unittest.main()
