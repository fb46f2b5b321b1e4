"""A real X desktop for the host program: a private X server (Xvfb) on a free display, with or
without a window manager (openbox), the host run in it, real pointer and key events (XTest,
through xdotool), the X server's own view of the windows (xwininfo) and screenshots of the
whole display (ImageMagick's import), as raw RGB bytes.

Everything that waits polls for what it waits for in short steps, with a limit.
"""

import os
import re
import shutil
import subprocess
import tempfile
import time

ORVANTA = os.environ.get("ORVANTA", "")
TOOLS = ("Xvfb", "xdotool", "xwininfo", "xprop", "setxkbmap", "import", "convert")


def wm_program(window_manager):
    """The window manager's program: openbox for True, else the one named (icewm has a taskbar)."""
    return "openbox" if window_manager is True else window_manager


def missing_tools(window_manager=False):
    return [t for t in TOOLS + ((wm_program(window_manager),) if window_manager else ()) if not shutil.which(t)]


def skip_unless_ready(window_manager=False):
    """Skips the test (or the class) when CTest has not named the program or a tool is missing."""
    import unittest
    if not ORVANTA:
        raise unittest.SkipTest("ORVANTA is not set (CTest sets it)")
    missing = missing_tools(window_manager)
    if missing:
        raise unittest.SkipTest("missing " + ", ".join(missing) + " (scripts/install-deps.sh installs them)")


class ShotOnFailure:
    """fail_with_shot for a test with a `desktop` and a `host`: fails, saving the display's
    screenshot in the temporary folder and naming it with the host's standard error."""

    def fail_with_shot(self, message):
        fd, path = tempfile.mkstemp(prefix=f"desktop-{type(self).__name__}-", suffix=".png")   # one a failure
        os.close(fd)
        self.desktop.screenshot().save(path)
        self.fail(f"{message}; the display is in {path}; stderr: {self.host.stderr()}")


def poll(what, limit=10.0, step=0.05):
    """what() until it gives something true, every `step` seconds for at most `limit` seconds;
    the last value (None when it never gave one)."""
    end = time.monotonic() + limit
    while True:
        value = what()
        if value:
            return value
        if time.monotonic() >= end:
            return None
        time.sleep(step)


class Image:
    """RGB bytes, row after row."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def crop(self, x, y, w, h):
        rows = [self.data[((y + r) * self.width + x) * 3:((y + r) * self.width + x + w) * 3] for r in range(h)]
        return Image(w, h, b"".join(rows))

    def differing(self, other):
        """How many pixels differ from those of an image of the same size."""
        assert (self.width, self.height) == (other.width, other.height)
        a, b = self.data, other.data
        return sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])

    def save(self, path):
        subprocess.run(["convert", "-size", f"{self.width}x{self.height}", "-depth", "8", "rgb:-", path],
                       input=self.data, check=True)


def read_png(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True, check=True)
    w, h = map(int, size.stdout.split())
    data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return Image(w, h, data)


class Geometry:
    """An X window as the X server has it: the client area's place on the screen and size."""

    def __init__(self, wid, x, y, width, height, name):
        self.id, self.x, self.y, self.width, self.height, self.name = wid, x, y, width, height, name

    def __repr__(self):
        return f"<window {self.id} {self.name!r} {self.width}x{self.height}+{self.x}+{self.y}>"


class Desktop:
    """A private X server of the given size and pixels per inch; with window_manager, openbox
    (True) or the window manager named runs on it."""

    def __init__(self, width, height, window_manager=False, dpi=96):
        self.width, self.height = width, height
        self.folder = tempfile.mkdtemp(prefix="orvanta-desktop-")
        self.procs = []
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24",
                                 "-dpi", str(dpi), "-nolisten", "tcp", "-noreset"],
                                pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        self.procs.append(xvfb)
        with os.fdopen(read) as f:
            number = f.readline().strip()   # written once the server takes connections
        if not number:
            self.close()
            raise RuntimeError("Xvfb did not start")
        self.window_manager = bool(window_manager)
        self.env = dict(os.environ, DISPLAY=":" + number, SDL_VIDEODRIVER="x11")
        self.env.pop("WAYLAND_DISPLAY", None)
        if window_manager:
            program = wm_program(window_manager)
            args = [program, "--sm-disable"] if program == "openbox" else [program]
            self.procs.append(subprocess.Popen(args, env=self.env,
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            if not poll(self.window_manager_running, 10):
                self.close()
                raise RuntimeError(program + " did not start")

    def run(self, *args, check=True):
        return subprocess.run(list(args), env=self.env, capture_output=True, text=True, check=check)

    def window_manager_running(self):
        out = self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False).stdout
        return "window id" in out

    def work_area(self):
        """The part of the screen windows may use (x, y, width, height), as the window manager
        says (the whole screen without one)."""
        out = self.run("xprop", "-root", "_NET_WORKAREA", check=False).stdout
        if "=" not in out:
            return (0, 0, self.width, self.height)
        return tuple(int(v) for v in out.split("=", 1)[1].split(",")[:4])

    def frame_extents(self, wid):
        """The window manager's frame around a window: left, right, top, bottom."""
        out = self.run("xprop", "-id", wid, "_NET_FRAME_EXTENTS", check=False).stdout
        if "=" not in out:
            return (0, 0, 0, 0)
        return tuple(int(v) for v in out.split("=", 1)[1].split(","))

    def close(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        shutil.rmtree(self.folder, ignore_errors=True)

    # --- what the X server shows ---
    def windows(self, name=None):
        """The viewable windows of the host program, by name when given."""
        found = self.run("xdotool", "search", "--onlyvisible", "--class", "orvanta", check=False).stdout.split()
        out = []
        for wid in found:
            info = self.run("xwininfo", "-id", wid, check=False).stdout
            if "IsViewable" not in info:
                continue
            value = {}
            for line in info.splitlines():
                key, _, rest = line.strip().partition(":")
                value[key] = rest.strip()
            title = info.split('"', 2)[1] if info.count('"') >= 2 else ""
            if name is not None and title != name:
                continue
            out.append(Geometry(wid, int(value["Absolute upper-left X"]), int(value["Absolute upper-left Y"]),
                                int(value["Width"]), int(value["Height"]), title))
        return out

    def settled_window(self, name, limit=10.0):
        """The window of that name once it has its place: with its frame (the window manager's,
        when one runs) centred on the work area and inside it, as the program places a window.
        A window manager slow to tell the frame it gives (a busy machine) has the program show
        the window first and place it again once framed, so its first place is not the one it
        keeps. None when it does not come there in time."""
        def settled():
            found = self.windows(name)
            if not found:
                return None
            w = found[0]
            left, right, top, bottom = self.frame_extents(w.id)
            if self.window_manager and not (left or right or top or bottom):
                return None
            ax, ay, aw, ah = self.work_area()

            def centred(start, size, inner, before, after):
                free = size - (inner + before + after)
                at = start + int(free / 2) + before        # halved toward zero, as the program does
                at = max(min(at, start + size - inner - after), start + before)
                return max(min(at, start + size - inner), start)
            at = (centred(ax, aw, w.width, left, right), centred(ay, ah, w.height, top, bottom))
            return w if (w.x, w.y) == at else None
        return poll(settled, limit)

    def top_level(self, wid):
        """The child of the root window that holds the window (its frame under a window manager)."""
        while True:
            out = self.run("xwininfo", "-id", str(wid), "-children").stdout
            root = re.search(r"Root window id: (0x[0-9a-f]+)", out).group(1)
            parent = re.search(r"Parent window id: (0x[0-9a-f]+)", out).group(1)
            if parent == root:
                return int(wid, 0) if isinstance(wid, str) else wid
            wid = int(parent, 16)

    def viewable_above(self, wid):
        """The top-level windows that show (viewable, not input-only) and that the X server
        stacks above the window's own top-level window, each as (id, x, y, width, height)."""
        own = self.top_level(wid)
        out = self.run("xwininfo", "-root", "-children").stdout
        above = []
        # Listed from the top of the stack down.
        for m in re.finditer(r"^\s*(0x[0-9a-f]+) .*?(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+\+(-?\d+)\+(-?\d+)\s*$", out, re.M):
            child = int(m.group(1), 16)
            if child == own:
                return above
            info = self.run("xwininfo", "-id", m.group(1), check=False).stdout
            if "IsViewable" in info and "InputOutput" in info:   # input-only ones draw nothing
                w, h, x, y = (int(v) for v in m.group(2, 3, 4, 5))
                above.append((child, x, y, w, h))
        raise RuntimeError(f"window {wid} is not on the root window")

    def focused(self):
        return self.run("xdotool", "getwindowfocus", check=False).stdout.strip()

    def screenshot(self):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], env=self.env,
                              capture_output=True, check=True).stdout
        return Image(self.width, self.height, data)

    # --- real input through XTest ---
    def click(self, x, y):
        self.run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def key(self, name):
        self.run("xdotool", "key", name)


class Host:
    """The host program in a window of the desktop, with its own HOME and data folder."""

    def __init__(self, desktop, *args, path_before=None):
        self.desktop = desktop
        home = os.path.join(desktop.folder, "home")
        os.makedirs(home, exist_ok=True)
        env = dict(desktop.env, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"))
        if path_before:
            env["PATH"] = path_before + os.pathsep + env.get("PATH", "")
        env.pop("APPDATA", None)
        # SDL's X and GL libraries keep allocations LeakSanitizer cannot attribute.
        env["ASAN_OPTIONS"] = "detect_leaks=0"
        self.out = open(os.path.join(desktop.folder, "stdout.txt"), "w+")
        self.err = open(os.path.join(desktop.folder, "stderr.txt"), "w+")
        self.proc = subprocess.Popen([ORVANTA, *args], env=env, stdout=self.out, stderr=self.err)

    def records(self):
        import json
        self.out.flush()
        with open(self.out.name) as f:
            return [json.loads(line) for line in f if line.startswith("{")]

    def stderr(self):
        with open(self.err.name) as f:
            return f.read()

    def sound_threads(self):
        """The names of the host's threads that SDL's audio runs (its device watcher, a device's
        thread)."""
        names = []
        for tid in os.listdir(f"/proc/{self.proc.pid}/task"):
            try:
                with open(f"/proc/{self.proc.pid}/task/{tid}/comm") as f:
                    names.append(f.read().strip())
            except OSError:
                pass   # the thread ended meanwhile
        return [n for n in names if n.startswith(("SDLHotplug", "SDLAudio"))]

    def zombies(self):
        """The host's children that have ended and were not reaped."""
        found = []
        for pid in os.listdir("/proc"):
            try:
                with open(f"/proc/{pid}/stat") as f:
                    fields = f.read().rsplit(")", 1)[1].split()
            except (OSError, IndexError):
                continue
            if pid.isdigit() and fields[0] == "Z" and int(fields[1]) == self.proc.pid:
                found.append(int(pid))
        return found

    def wait(self, limit=10):
        if poll(lambda: self.proc.poll() is not None, limit) is None:
            return None
        return self.proc.returncode

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.out.close()
        self.err.close()
