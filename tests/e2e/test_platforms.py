"""The Windows build's host under wine against the Linux build's: the same scripts on the same
archive give the same results records, trace, log, history and dumps, byte for byte, and the
same screenshots to one level in 255 of a colour channel (the two builds' font libraries round
the edges of a few glyph pixels differently; ImageMagick's compare measures it). Runs in the
Windows build when the Linux build's orvanta is there (LINUX_ORVANTA)."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

from orvanta import ORVANTA, RUNNER, SAMPLE_DAT, stored_records, windows_path

LINUX_ORVANTA = os.environ.get("LINUX_ORVANTA", "")

SCRIPTS = {
    "two_trainings": """
        shot settings.png
        start 1 2
        tick 6
        shot task.png
        key Enter
        tick 10
        dump judged.json
        key Escape
        tick 6
        start -3 2147483647
        tick 6
        key Enter
        tick 10
        key N
        tick 10
        key Escape
        tick 6
    """,
    "settings_page": """
        select CBSzybkosc 2
        updown UDPoziom up
        click CkCzasReakcji
        type ECzasReakcji 45
        click CkZestawy
        select CBKategoria 20
        click RBPowtarzanie
        dump settings.json
        start
        tick 40
        shot late.png
        key Escape
        tick 6
    """,
    "error_dialog": "type EPoziom 99\nshot dialog.png\nclick Anuluj\ntick\n",
    # A judged answer within its verdict, then Escape; the window's close in a reveal; SIGTERM.
    "ends": """
        start
        tick 6
        key N
        tick 3
        key Escape
        tick 8
        start
        tick 6
        key T
        tick 6
        close
        start
        tick 6
        key T
        tick 2
        terminate
    """,
}


def peak_channel_difference(a, b):
    """The largest difference of one colour channel between two pictures, in levels of 255."""
    out = subprocess.run(["compare", "-metric", "PAE", a, b, "null:"], capture_output=True, text=True)
    found = re.search(r"\(([0-9.eE+-]+)\)", out.stderr)
    if not found:
        raise AssertionError(f"compare could not measure {a}: {out.stderr}")
    return float(found.group(1)) * 255


class SameBytesAsLinuxTest(unittest.TestCase):

    def setUp(self):
        if not RUNNER or not ORVANTA:
            self.skipTest("not the Windows build")
        if not LINUX_ORVANTA or not os.path.exists(LINUX_ORVANTA):
            self.skipTest("no Linux build to compare with (LINUX_ORVANTA)")
        self.folder = tempfile.mkdtemp(prefix="kwz-e2e-")
        self.addCleanup(shutil.rmtree, self.folder, True)

    def run_build(self, windows, name, script):
        """Runs the script in a folder of its own; every path given is relative to it."""
        folder = os.path.join(self.folder, ("windows-" if windows else "linux-") + name)
        data = os.path.join(folder, "data")
        os.makedirs(data)
        with open(os.path.join(folder, "script.txt"), "w", encoding="utf-8") as f:
            f.write(script)
        env = dict(os.environ)
        env.pop("APPDATA", None)
        env["HOME"] = folder
        env["XDG_DATA_HOME"] = data
        args = ["--headless", "--script", "script.txt", "--trace", "trace.jsonl",
                "--home", os.path.dirname(SAMPLE_DAT)]
        if windows:
            env["APPDATA"] = windows_path(data)
            cmd = RUNNER + [ORVANTA] + args
        else:
            cmd = [LINUX_ORVANTA] + args
        proc = subprocess.run(cmd, cwd=folder, env=env, capture_output=True, timeout=300)
        with open(os.path.join(folder, "stdout"), "wb") as f:
            f.write(proc.stdout)
        return folder, proc.returncode

    def test_same_bytes(self):
        for name, script in SCRIPTS.items():
            with self.subTest(name):
                linux, linux_status = self.run_build(False, name, script)
                windows, windows_status = self.run_build(True, name, script)
                self.assertEqual(windows_status, linux_status)
                files = sorted(os.path.relpath(os.path.join(d, f), linux)
                               for d, _, names in os.walk(linux) for f in names)
                self.assertIn("stdout", files)
                self.assertTrue(any(f.endswith(".log") for f in files), files)
                for rel in files:
                    if ".sqlite" in rel:
                        continue  # a database file's bytes are its engine's; its records are compared
                    with open(os.path.join(linux, rel), "rb") as a:
                        expected = a.read()
                    other = os.path.join(windows, rel)
                    self.assertTrue(os.path.exists(other), rel)
                    with open(other, "rb") as b:
                        actual = b.read()
                    if rel.endswith("trace.jsonl"):
                        # A stored training's uid is random: the same in neither two runs nor two builds.
                        expected, actual = (re.sub(rb'"uid":"[0-9a-f]{32}"', b'"uid":"-"', t) for t in (expected, actual))
                    if rel.endswith(".png") and actual != expected and shutil.which("compare"):
                        self.assertLessEqual(peak_channel_difference(os.path.join(linux, rel), other), 1.0001,
                                             f"{name}: {rel}")
                    else:
                        self.assertEqual(actual, expected, f"{name}: {rel} differs")
                database = os.path.join("data", "orvanta", "orvanta.sqlite")
                self.assertEqual(stored_records(os.path.join(windows, database)),
                                 stored_records(os.path.join(linux, database)), f"{name}: the stored records")


if __name__ == "__main__":
    unittest.main()
