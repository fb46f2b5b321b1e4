"""What a task shows, read from the host's control dump: the pause summary's figures."""

import json
import unittest

from orvanta import HostTest


def controls(dump_path, cls):
    """The controls below the first control of class `cls` in a dump, in child order."""
    with open(dump_path, encoding="utf-8") as f:
        todo = list(json.load(f)["forms"])
    while todo:
        c = todo.pop(0)
        if c["class"] == cls:
            found, below = [], list(c.get("controls", []))
            while below:
                k = below.pop(0)
                found.append(k)
                below[0:0] = k.get("controls", [])
            return found
        todo += c.get("controls", [])
    raise AssertionError("no %s in %s" % (cls, dump_path))


def clock(seconds):
    return "%02d:%02d:%02d" % (seconds // 3600, seconds // 60 % 60, seconds % 60)


class PauseSummaryTest(HostTest):

    def test_the_summary_shows_the_training_so_far_at_the_start_of_a_block(self):
        # A pause of 10 s in the first task, the block of three answered, the level raised, and
        # a pause at the start of the next block.
        home = self.small_archive(3)
        run = self.run_host("start\ntick 6\nkey Pause\ntick 10\nkey Pause\n" + "key Enter\ntick 15\n" * 3 +
                            "key Pause\ndump pause.json\nkey Pause\nkey Escape\ntick 10\n", home=home)
        self.assertEqual(run.status, 0, run.stderr)
        labels = [c["caption"] for c in controls(run.file("pause.json"), "InfoPanel") if c["class"] == "TLabel"]
        value = {labels[i]: labels[i + 1] for i in range(len(labels) - 1)}
        paused_at = round(run.events("dump")[0]["time"] - run.events("start")[0]["time"])
        self.assertEqual(value["Czas treningu"], clock(paused_at - 10))
        self.assertEqual(value["Czas do końca"], clock(30 * 60 - (paused_at - 10)))
        self.assertEqual((value["początkowy"], value["aktualny"]), ("1", "2"))
        self.assertEqual((value["prawidłowe"], value["błędne"], value["opóźnione"]), ("3", "0", "0"))
        # The record handed to the host stays the training's own.
        r = run.records[0]
        self.assertEqual((r["Correct"], r["Total"], r["Pauses"], r["LevelStart"], r["LevelStop"]), (3, 3, 1, 1, 1))


if __name__ == "__main__":
    unittest.main()
