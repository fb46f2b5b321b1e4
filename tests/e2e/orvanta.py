"""Runs the host program headless, as the end-to-end tests drive it.

Every run gets its own HOME and XDG_DATA_HOME in a fresh temporary folder and no APPDATA, so the
host sets APPDATA to that data folder and the module's log lands below it. The paths of the
built programs come from the environment that CTest sets:

    ORVANTA               the host program
    KWZ_SAMPLE_DAT        the sample archive
    KWZ_SAMPLE_CONTENT    its entries as files (entry names as relative paths)
    RESDAT                the archive tool
    KWZ_RUNNER            the Windows build's: the command that runs its programs under wine,
                          its words separated by "|"; the data folder is then given to the
                          host as APPDATA, which is where it keeps its data on Windows

With KWZ_E2E_KEEP set to a folder, every run's output is kept there for comparing two builds
(`diff -r`): KEEP/<test>/<run number>/ holds the records and messages the host printed and the
files of its folder (trace, data folder with log and history, screenshots, dumps), the
temporary folder's path replaced by "<run>" in text files. Archives are left out.
"""

import json
import os
import random
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "soak"))
from stored import ALL, patient_names, saved_page, stored_records  # noqa: E402,F401 (for the tests)
from task_rows import task_row_problems  # noqa: E402

ORVANTA = os.environ.get("ORVANTA", "")
SAMPLE_DAT = os.environ.get("KWZ_SAMPLE_DAT", "")
SAMPLE_CONTENT = os.environ.get("KWZ_SAMPLE_CONTENT", "")
RESDAT = os.environ.get("RESDAT", "")
RUNNER = [word for word in os.environ.get("KWZ_RUNNER", "").split("|") if word]
KEEP = os.environ.get("KWZ_E2E_KEEP", "")
TEXT_SUFFIXES = (".jsonl", ".json", ".txt", ".log", ".csv", ".html", ".svg")


def command(program, *args):
    """The command line that runs one of the built programs (through wine for Windows ones)."""
    return RUNNER + [program, *args]


def find(controls, name):
    """The control of that name in a control dump's tree (depth first), or None."""
    for c in controls:
        if c.get("name") == name:
            return c
        found = find(c.get("controls", []), name)
        if found:
            return found
    return None


def windows_path(path):
    """A path of this machine as wine's programs name it (the whole file system is Z:)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def link_or_copy(source, target):
    """A hard link where the file system allows one (the temporary folder may be elsewhere)."""
    try:
        os.link(source, target)
    except OSError:
        shutil.copy2(source, target)


def keep_run(folder, proc, test_id, number):
    """Copies what one run printed and wrote to KEEP/<test_id>/<number>/ (see the module's text)."""
    target = os.path.join(KEEP, test_id, "%03d" % number)
    os.makedirs(target, exist_ok=True)
    marker = folder.encode()

    def store(name, data):
        path = os.path.join(target, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if name.endswith(TEXT_SUFFIXES + (".out", ".err")):
            data = data.replace(marker, b"<run>")
        with open(path, "wb") as f:
            f.write(data)

    store("host.out", proc.stdout.encode())
    store("host.err", proc.stderr.encode())
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            if name.endswith(".dat") or os.path.islink(path) or not os.path.isfile(path):
                continue
            with open(path, "rb") as f:
                store(os.path.join("files", os.path.relpath(path, folder)), f.read())


# A training whose trace before its results (some 6 KB of answer events, answers of 2 s) is more than the pipe
# of a HeldHost holds: however much of the pipe's page is taken when the test stops reading, the
# host is held before it has its results, let alone stores them.
HELD_TRAINING = "start\ntick 6\n" + "tick 2\nkey Enter\ntick 12\n" * 40 + "key Escape\ntick 10\n"


class HeldHost:
    """A headless host whose trace goes to its standard output, into a pipe of one page: when the
    test stops reading, the host waits at its next write, in the middle of whatever it does."""

    F_SETPIPE_SZ = 1031

    def __init__(self, args, cwd, env):
        import fcntl  # a POSIX pipe's size
        read, write = os.pipe()
        fcntl.fcntl(write, self.F_SETPIPE_SZ, 4096)
        self.process = subprocess.Popen([ORVANTA, "--headless", "--trace", "/dev/stdout", *args], cwd=cwd, env=env,
                                        stdout=write, stderr=subprocess.PIPE, text=True)
        os.close(write)
        self.out = read

    def read_until(self, event, count=1):
        """Reads the trace until the count-th line of the event (or the end). A byte at a time:
        a buffered reader would take more of the pipe than the lines it hands back, as much as
        happened to be there, and the host would be held at a place that depends on timing."""
        seen = 0
        while seen < count:
            line = bytearray()
            while not line.endswith(b"\n"):
                byte = os.read(self.out, 1)
                if not byte:
                    return
                line += byte
            seen += ('"event":"%s"' % event).encode() in line

    def finish(self):
        """Lets the host go on to its end: (exit status, the rest of its output, its standard error)."""
        chunks = []
        while chunk := os.read(self.out, 65536):
            chunks.append(chunk)
        _, err = self.process.communicate(timeout=300)
        os.close(self.out)
        return self.process.returncode, b"".join(chunks).decode("utf-8"), err


def stored_trainings(database, patient=None):
    """The history records of the patient's trainings (by name; None: under no patient) in the
    host's database, as the host hands them back."""
    return stored_records(database, patient)


class Run:
    """One finished run: exit status, the results records printed, the trace, the log."""

    def __init__(self, folder, proc):
        self.folder = folder
        self.status = proc.returncode
        self.stderr = proc.stderr
        self.records = [json.loads(line) for line in proc.stdout.splitlines() if line.strip()]
        trace = os.path.join(folder, "trace.jsonl")
        self.trace = []
        if os.path.exists(trace):
            with open(trace, encoding="utf-8") as f:
                self.trace = [json.loads(line) for line in f if line.strip()]
        self.data = os.path.join(folder, "data")

    def events(self, kind):
        return [e for e in self.trace if e["event"] == kind]

    def log_lines(self):
        """The module's log of the run's (virtual) day, as text lines without the time."""
        folder = os.path.join(self.data, "Vostrel", "Orvanta", "Log", "kwz_Nomiga")
        lines = []
        for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
            with open(os.path.join(folder, name), "rb") as f:
                raw = f.read()
            lines += [line.split(" > ", 1)[1] for line in raw.decode("cp1250").split("\r\n") if " > " in line]
        return lines

    def database(self):
        return os.path.join(self.data, "orvanta", "orvanta.sqlite")

    def history(self, patient=None):
        """The trainings stored under the patient (by name; None: under no patient), oldest first."""
        return stored_trainings(self.database(), patient)

    def file(self, name):
        return os.path.join(self.folder, name)


class HostTest(unittest.TestCase):
    """Base of the end-to-end tests: a temporary folder per test, runs of orvanta in it."""

    def setUp(self):
        if not ORVANTA or not os.path.exists(ORVANTA):
            self.skipTest("orvanta was not built")
        self.folder = tempfile.mkdtemp(prefix="kwz-e2e-")
        self.addCleanup(shutil.rmtree, self.folder, True)

    def env(self):
        env = dict(os.environ)
        env.pop("APPDATA", None)
        env["HOME"] = self.folder
        env["XDG_DATA_HOME"] = os.path.join(self.folder, "data")
        if RUNNER:
            env["APPDATA"] = windows_path(env["XDG_DATA_HOME"])
        return env

    def run_host(self, script, home=None, args=(), timeout=300, env=None):
        path = os.path.join(self.folder, "script.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write(script)
        cmd = command(ORVANTA, "--headless", "--script", path, "--trace", os.path.join(self.folder, "trace.jsonl"))
        if home is not None:
            cmd += ["--home", home]
        cmd += list(args)
        proc = subprocess.run(cmd, cwd=self.folder, env=dict(self.env(), **(env or {})), capture_output=True, text=True,
                              timeout=timeout)
        if KEEP:
            self.kept_runs = getattr(self, "kept_runs", 0) + 1
            keep_run(self.folder, proc, self.id(), self.kept_runs)
        run = Run(self.folder, proc)
        self.check_task_rows(run)
        return run

    def check_task_rows(self, run):
        """Every training the run's host stored has task rows that agree with its record."""
        try:
            records = stored_records(run.database(), ALL)
        except sqlite3.DatabaseError:
            return  # a database some tests plant on purpose
        for number, record in enumerate(records, 1):
            self.assertEqual(task_row_problems(record), [], f"{run.database()}: training {number}")

    def killed_run(self, args, seed):
        """Runs a headless host and kills it (kill -9) after a random number of its trace lines,
        read from a pipe as they come; returns the uids it reported as stored before it died."""
        moment = random.Random(seed).randrange(1, 100)
        p = subprocess.Popen([ORVANTA, "--headless", "--trace", "/dev/stdout", *args], cwd=self.folder,
                             env=self.env(), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        lines = []
        while len(lines) < moment:
            line = p.stdout.readline()
            if not line:
                break
            lines.append(line)
        p.kill()
        rest, _ = p.communicate(timeout=60)
        lines += rest.splitlines(keepends=True)
        return {json.loads(line)["uid"] for line in lines if line.endswith("\n") and '"event":"stored"' in line}

    def sample_home(self):
        return os.path.dirname(SAMPLE_DAT)

    def small_archive(self, items_per_block):
        """A folder with a kwz_Nomiga.dat of the sample's media whose every block keeps only
        its first `items_per_block` items."""
        return small_archive(self.folder, items_per_block)


def small_archive(folder, items_per_block):
    """Makes FOLDER/home/kwz_Nomiga.dat of the sample's media, every block cut to its first
    `items_per_block` items (FOLDER/content holds its entries); returns FOLDER/home."""
    home = os.path.join(folder, "home")
    content = os.path.join(folder, "content")
    shutil.copytree(SAMPLE_CONTENT, content, copy_function=link_or_copy)
    scenario = os.path.join(content, "kwz_Nomiga.txt")
    kept, count = [], 0
    with open(scenario, encoding="cp1250", newline="") as f:
        for line in f:
            if line.startswith(("POZIOM", "ZESTAWY")):
                count = 0
            elif line.strip():
                count += 1
                if count > items_per_block:
                    continue
            kept.append(line)
    os.unlink(scenario)  # a link to the sample's: replaced, not written through
    with open(scenario, "wb") as f:
        f.write("".join(kept).encode("cp1250"))
    os.makedirs(home)
    subprocess.run(command(RESDAT, "pack", os.path.join(home, "kwz_Nomiga.dat"), content), check=True,
                   capture_output=True)
    return home
