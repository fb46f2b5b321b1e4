"""Golden screens: the key screens of the headless host compared with reference pictures kept in
tests/golden/.

A pixel matches its reference when each of its red, green and blue values is within
TOLERANCE levels of the reference's (font rendering may differ by a few levels between
builds of the same font engine); a screen matches when every pixel does and the sizes agree.
A screen that does not match leaves the new screenshot and a difference picture (reference
dimmed, differing pixels red) in KWZ_GOLDEN_OUT. The references hold only with the font files
they were made with (tests/golden/fonts.txt: the Debian package's version and each file's
SHA-256); other fonts fail the test with that said.

To make the references anew, on purpose: cmake --build build --target update_golden
(KWZ_GOLDEN_UPDATE=1 writes every screenshot over its reference).
"""

import hashlib
import os
import shutil
import struct
import subprocess
import unittest
import zlib

from orvanta import HostTest
from screenshot import read_png

HERE = os.path.dirname(os.path.abspath(__file__))
GOLDEN = os.path.join(os.path.dirname(HERE), "golden")
OUT = os.environ.get("KWZ_GOLDEN_OUT", "")
UPDATE = os.environ.get("KWZ_GOLDEN_UPDATE") == "1"
TOLERANCE = 8
FONT_DIR = os.environ.get("KWZ_FONT_DIR", "/usr/share/fonts/truetype/liberation2")
FONT_PACKAGE = "fonts-liberation2"

# A task of each kind, by the level (from 1) that asks for it: plain naming, the association
# word before the name, the association word after it, declension.
TASK_KINDS = [(1, "naming"), (12, "association-before"), (15, "association-after"), (18, "declension")]


def write_png(path, width, height, rows):
    """An 8-bit RGB PNG of rows of R, G, B bytes."""
    raw = b"".join(b"\x00" + row for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def difference(shot, reference):
    """None when the two pictures match within the tolerance; else (count of differing pixels,
    the difference picture's rows)."""
    w1, h1, a = read_png(shot)
    w2, h2, b = read_png(reference)
    if (w1, h1) != (w2, h2):
        return (max(w1 * h1, w2 * h2), None)
    count, rows = 0, []
    for ra, rb in zip(a, b):
        out = bytearray(len(rb))
        for x in range(0, len(rb), 3):
            if any(abs(ra[x + i] - rb[x + i]) > TOLERANCE for i in range(3)):
                count += 1
                out[x:x + 3] = b"\xff\x00\x00"
            else:
                out[x:x + 3] = bytes(128 + v // 2 for v in rb[x:x + 3])
        rows.append(bytes(out))
    return None if count == 0 else (count, rows)


def font_record():
    """The installed font package's version and its files' digests, as fonts.txt keeps them."""
    version = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", FONT_PACKAGE], capture_output=True,
                             text=True).stdout.strip()
    lines = ["%s %s" % (FONT_PACKAGE, version or "?")]
    for name in sorted(os.listdir(FONT_DIR)) if os.path.isdir(FONT_DIR) else []:
        if name.endswith(".ttf"):
            with open(os.path.join(FONT_DIR, name), "rb") as f:
                lines.append("%s %s" % (hashlib.sha256(f.read()).hexdigest(), name))
    return "\n".join(lines) + "\n"


class GoldenScreensTest(HostTest):

    def check(self, run, names):
        self.assertEqual(run.status, 0, run.stderr)
        for name in names:
            shot, reference = run.file(name), os.path.join(GOLDEN, name)
            self.assertTrue(os.path.exists(shot), "%s was not written" % name)
            if UPDATE:
                shutil.copyfile(shot, reference)
                continue
            with self.subTest(screen=name):
                self.assertTrue(os.path.exists(reference), "no reference %s: make it with the update_golden target"
                                % name)
                with open(shot, "rb") as f, open(reference, "rb") as g:
                    if f.read() == g.read():
                        continue
                found = difference(shot, reference)
                if found and OUT:
                    os.makedirs(OUT, exist_ok=True)
                    shutil.copyfile(shot, os.path.join(OUT, name))
                    if found[1]:
                        w, h, _ = read_png(reference)
                        write_png(os.path.join(OUT, name.replace(".png", "-diff.png")), w, h, found[1])
                self.assertIsNone(found and found[0], "%s: pixels beyond %d levels of the reference (see %s)"
                                  % (name, TOLERANCE, OUT or "KWZ_GOLDEN_OUT"))

    def test_fonts_are_those_of_the_references(self):
        record = os.path.join(GOLDEN, "fonts.txt")
        if UPDATE:
            with open(record, "w", encoding="utf-8") as f:
                f.write(font_record())
            return
        with open(record, encoding="utf-8") as f:
            self.assertEqual(font_record(), f.read(),
                             "the installed fonts are not those the golden screens were made with")

    def test_settings_verdicts_pause_and_end(self):
        names = ["settings.png", "verdict-correct.png", "verdict-wrong.png", "pause.png", "end.png"]
        run = self.run_host("shot settings.png\nclick CkPodpis\nstart 1 0\ntick 6\nkey Enter\ntick 1\n"
                            "shot verdict-correct.png\ntick 8\nkey N\ntick 1\nshot verdict-wrong.png\ntick 8\n"
                            "key Pause\ntick 2\nshot pause.png\nkey Pause\ntick 3\nkey Escape\ntick 1\n"
                            "shot end.png\ntick 10\n", home=self.sample_home())
        self.check(run, names)

    def test_a_task_of_each_kind_answering_and_revealed(self):
        for level, kind in TASK_KINDS:
            with self.subTest(kind=kind):
                self.setUp()
                names = ["%s-open.png" % kind, "%s-revealed.png" % kind]
                run = self.run_host("type EPoziom %d\nstart\ntick 8\nshot %s\nkey Enter\ntick 5\nshot %s\n"
                                    "key Escape\ntick 10\n" % (level, names[0], names[1]), home=self.sample_home())
                self.check(run, names)

    def test_settings_after_a_training_with_a_note(self):
        # The summary and the note's row together, in the usual and in the smaller layout.
        for screen, name in (("1024x768", "settings-after.png"), ("640x520", "settings-small-after.png")):
            with self.subTest(screen=screen):
                self.setUp()
                run = self.run_host("start\ntick 6\nkey Enter\ntick 9\nkey N\ntick 9\nkey Escape\ntick 9\n"
                                    "type EUwagi Zmęczona; dobrze nazywała zwierzęta, jutro wyższy poziom\n"
                                    "shot %s\n" % name, home=self.sample_home(), args=["--screen", screen])
                self.check(run, [name])

    def test_level_message(self):
        # Blocks of three items: the fourth task's end brings the level-up message.
        home = self.small_archive(3)
        run = self.run_host("click CkInformacjaZmianyPoziomu\nstart\ntick 6\n" + "key Enter\ntick 15\n" * 3 +
                            "key Enter\ntick 10\nshot level-up.png\nkey Escape\ntick 10\n", home=home)
        self.check(run, ["level-up.png"])


if __name__ == "__main__":
    unittest.main()
