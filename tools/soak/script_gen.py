"""Random headless scripts for the host: settings on the page, then a training with random keys,
clicks, pauses, pace changes, skips and Escape at random moments; one to three trainings a run.

Every line carries a role, so that a line the host refuses can be judged afterwards: a page
line or a start refused while the run is still as planned is a fault; a click on a training's
button or in the pace dialog may meet a hidden button, as the script cannot know the
training's state at that moment, and only ends the run early.
"""

from dataclasses import dataclass, field

from page_model import COMBOS, EDITS, UPDOWNS, PageModel

# Who the training form and the host's settings window are in the control-tree dump.
TRAINING_FORM = "NomigaFormMain"
SETTINGS_WINDOW = "OrvantaSettings"

PACE_RADIOS = ("RBWolne", "RBNormalne", "RBSzybkie")
INT32 = (-2**31, 2**31 - 1)


@dataclass
class Training:
    first: int
    second: int
    escape_sent: bool = False      # the training phase itself pressed Escape
    escaped: bool = False          # the script broke the training off before its ticks were out
    closed_by_script: bool = False  # the script ends it with Escape after the end dump
    pre_dump: str = ""              # dump of the page just before the start
    end_dump: str = ""              # dump just before the closing Escape


@dataclass
class Script:
    lines: list = field(default_factory=list)   # (text, role, training index)
    trainings: list = field(default_factory=list)
    # The page model's view before each start, for the comparison with the dump.
    page_models: list = field(default_factory=list)
    screen: str = ""  # --screen WxH, or empty for the host's 1024 x 768

    def add(self, text, role, training):
        self.lines.append((text, role, training))

    def text(self):
        return "".join(t + "\n" for t, _, _ in self.lines)

    def role_of_line(self, number):
        """Role and training of a 1-based script line."""
        if 1 <= number <= len(self.lines):
            _, role, training = self.lines[number - 1]
            return role, training
        return None, None


def _weighted(rng, table):
    total = sum(w for _, w in table)
    x = rng.random() * total
    for item, w in table:
        x -= w
        if x < 0:
            return item
    return table[-1][0]


def _number_text(rng, lo, hi):
    """A text for a numeric edit: mostly a valid number, sometimes one the page refuses."""
    kind = _weighted(rng, [("valid", 70), ("zeros", 5), ("blanks", 5), ("empty", 3), ("letters", 4),
                           ("negative", 3), ("low", 3), ("high", 3), ("huge", 2), ("polish", 2)])
    v = rng.randint(lo, hi)
    return {
        "valid": str(v),
        "zeros": "0" + str(v),
        "blanks": " " + str(v) + " ",
        "empty": "",
        "letters": str(v) + rng.choice(["a", "x", ":", ".5", "e1"]),
        "negative": "-" + str(rng.randint(1, 50)),
        "low": str(lo - rng.randint(1, 5)) if lo > 0 else "-1",
        "high": str(hi + rng.randint(1, 100)),
        "huge": "9" * rng.randint(10, 25),
        "polish": rng.choice(["źle", "dwa", "3ść"]),
    }[kind]


def _settings_phase(rng, page, script, k, focus_bias):
    """Random actions on the settings page, only on controls the page has enabled."""
    count = _weighted(rng, [(0, 15), (rng.randint(1, 4), 45), (rng.randint(5, 12), 30), (rng.randint(13, 30), 10)])
    for _ in range(count):
        what = _weighted(rng, [("click", 45), ("type", 20), ("select", 20), ("updown", 15)])
        if what == "click":
            choices = [
                ("CkPoziom", 6), ("CkZestawy", 6), ("CkLitera", 3), ("CkSylaba", 3), ("CkPodpis", 3),
                ("RBNadzorowany", 5), ("RBSamodzielny", 5), ("RBNazywanie", 4), ("RBPowtarzanie", 4),
                ("CkSkojarzenie", 4), ("CkPrezentacjaSluchowaSkojarzenia", 5), ("CkPrezentacjaSluchowaNazwy", 5),
                ("CkCzasReakcji", 5), ("CkInformacjaWzrokowa", 3), ("CkInformacjaSluchowa", 5),
                ("CkInformacjaZmianyPoziomu", 5), ("CkKlawiatura", 2), ("CkPanel", 2), ("CkMysz", 2),
                ("CkEkran", 2),
            ]
            name = _weighted(rng, choices)
            if not page.enabled(name):
                continue
            script.add(f"click {name}", "page", k)
            page.click(name)
        elif what == "type":
            name = _weighted(rng, [("EPoziom", 4), ("ECzasTreningu", 4 + focus_bias), ("ECzasReakcji", 3),
                                   ("EPoziomWyzszy", 2), ("EPoziomNizszy", 2)])
            if name == "ECzasReakcji" and not page.all("en_ereakcja"):
                continue
            if not page.enabled(name):
                continue
            _, lo, hi = EDITS[name]
            text = _number_text(rng, lo, hi)
            if name == "ECzasTreningu" and focus_bias and rng.random() < 0.7:
                text = str(rng.randint(5, 7))  # short trainings, to reach the end of the training time
            script.add(f"type {name} {text}", "page", k)
            if not page.type(name, text):
                # The page shows an error box; it is closed as a user would.
                close = _weighted(rng, [("key Escape", 4), ("key Enter", 3), ("click Anuluj", 3)])
                script.add(close, "page", k)
        elif what == "select":
            name = rng.choice(list(COMBOS))
            items, _ = COMBOS[name]
            if not page.enabled(name):
                continue
            index = rng.randrange(items)
            script.add(f"select {name} {index}", "page", k)
            page.select(name, index)
        else:
            name = rng.choice(list(UPDOWNS))
            if not page.enabled(name):
                continue
            up = rng.random() < 0.5
            for _ in range(_weighted(rng, [(1, 70), (rng.randint(2, 6), 30)])):
                script.add(f"updown {name} {'up' if up else 'down'}", "page", k)
                page.updown(name, up)


def _start_values(rng):
    return _weighted(rng, [((0, 0), 30), ((rng.randint(-100, 100), rng.randint(-100, 100)), 40),
                           ((rng.randint(*INT32), rng.randint(*INT32)), 20),
                           ((INT32[0], INT32[1]), 5), ((INT32[1], INT32[0]), 5)])


def _tick_budget(rng, page):
    """How many ticks the training phase lasts: mostly short, sometimes past the training time."""
    tt = page.known("tt")
    short_time = tt is not None and tt * 60 < 700
    kind = _weighted(rng, [("short", 25), ("medium", 50), ("long", 60 if short_time else 15)])
    if kind == "short":
        return rng.randint(3, 60)
    if kind == "medium":
        return rng.randint(60, 300)
    if short_time:
        return tt * 60 + rng.randint(20, 250)
    return rng.randint(300, 700)


# Ticks after the last input that moves a task on, after which the training is surely back in
# the answering state of a task (verdict, presentation of the answer, level message and the
# opening of the next task all counted at the slowest pace).
QUIET_TICKS = 50


def _training_phase(rng, page, script, k, training):
    supervised = page.known("supervised")
    keys_on = page.known("ck_klaw") is True or page.known("ck_panel") is True
    timed = page.known("ck_reakcja") is True and page.known("rt") is not None
    budget = _tick_budget(rng, page)
    ticks = 0
    # While the training's state is known, a quiet stretch means a task waits for its answer,
    # with its judging buttons on the bar: a click then is sure to find them. An Escape or a
    # Pause that may have been ignored makes the state unknown for the rest of the training.
    controlled, quiet, since_timing = True, 0, 0
    eager = rng.random()  # some trainings mostly wait, some answer at once

    def settled():
        return controlled and quiet >= QUIET_TICKS

    def wait(n, role="training"):
        nonlocal ticks, quiet, since_timing
        script.add(f"tick {n}", role, k)
        ticks += n
        quiet += n
        since_timing += n

    def moved():
        nonlocal quiet, since_timing
        quiet = since_timing = 0

    while ticks < budget:
        what = _weighted(rng, [("tick", 30), ("judge", 10 + 30 * eager), ("space", 3), ("pause", 3),
                               ("pace", 2.5), ("skip", 2), ("click", 6), ("other", 2), ("escape", 0.3),
                               ("shot", 0.2), ("dump", 0.2)])
        if what == "tick":
            wait(_weighted(rng, [(1, 30), (2, 15), (3, 15), (rng.randint(4, 10), 25), (rng.randint(11, 40), 15)]))
        elif what == "judge":
            if supervised is False:
                key = _weighted(rng, [("Enter", 6), ("D", 3), ("T", 1), ("N", 1), ("Z", 1), ("M", 1)])
            else:
                key = _weighted(rng, [("T", 5), ("N", 4), ("Enter", 3), ("D", 2), ("Z", 2), ("M", 2)])
            script.add(f"key {key}", "training", k)
            moved()
        elif what == "space":
            script.add("key Space", "training", k)
            since_timing = 0  # a replay starts the answer time again
        elif what == "pause":
            if settled():
                # A pause of a waiting task and its end: both are taken.
                script.add("key Pause", "training", k)
                n = rng.randint(1, 40)
                script.add(f"tick {n}", "training", k)
                ticks += n
                script.add("key Pause", "training", k)
            elif rng.random() < 0.15:
                # Either may be ignored (outside the answering state), so the training may stay
                # paused.
                script.add("key Pause", "training", k)
                wait(rng.randint(1, 6))
                script.add("key Pause", "training", k)
                controlled = False
        elif what == "pace":
            script.add("key Multiply", "training", k)
            if settled() and keys_on:
                # The dialog is open now; the dump before the click shows it.
                if rng.random() < 0.2:
                    wait(rng.randint(1, 5), "pace-dialog")
                name = f"pace_{k}_{len(script.lines)}.json"
                script.add(f"dump {name}", "pace-dialog", k)
                script.add(f"click {rng.choice(PACE_RADIOS)}", "pace-dialog", k)
                script.add(rng.choice(["click OK", "click BOK", "key Enter", "key Escape"]), "pace-dialog", k)
            else:
                # It may or may not be open: a key closes it, or acts on the training.
                script.add(_weighted(rng, [("key Enter", 4), ("key Escape", 1)]), "training", k)
                moved()
        elif what == "skip":
            script.add("key Add", "training", k)
            moved()
        elif what == "click":
            if not settled() or supervised is None:
                continue
            if supervised:
                buttons = [("PDobrze", 4), ("PZle", 4)]
                if timed and since_timing >= page.known("rt") + QUIET_TICKS:
                    buttons.append(("PMinalCzas", 4))
            else:
                buttons = [("PDalej", 1)]
            name = f"click_{k}_{len(script.lines)}.json"
            script.add(f"dump {name}", "train-click", k)
            script.add(f"click {_weighted(rng, buttons)}", "train-click", k)
            moved()
        elif what == "other":
            script.add(f"key {rng.choice(['A', 'X', 'Q', '5', 'Tab', 'Up', 'Left', 'Home', 'Backspace', '120'])}",
                       "training", k)
        elif what == "escape":
            if rng.random() < 0.7:
                # The training is broken off here: the closing steps follow.
                training.escaped = True
                break
            script.add("key Escape", "training", k)
            # A few inputs while "KONIEC TRENINGU" shows: the skip key even starts a task again.
            for _ in range(rng.randint(1, 3)):
                script.add(f"key {rng.choice(['Add', 'T', 'Enter', 'Space', 'Pause', 'Multiply'])}", "training", k)
                if rng.random() < 0.5:
                    wait(1)
            controlled = False
            moved()
            budget = min(budget, ticks + 20)  # it closes soon, unless the skip key started a task
        elif what == "shot":
            script.add(f"shot shot_{k}_{len(script.lines)}.png", "training", k)
        else:
            script.add(f"dump mid_{k}_{len(script.lines)}.json", "training", k)
    # An Escape after the pace key reaches the training when the dialog did not open.
    training.escape_sent = any(text == "key Escape" and role == "training"
                               for text, role, j in script.lines if j == k)


def generate(rng):
    """A whole run's script."""
    script = Script()
    page = PageModel()
    # Other screens make the form lay out its bar, photograph, rows and fonts anew. The
    # host's settings window needs 638 x 564 to show its start button.
    if rng.random() < 0.4:
        script.screen = rng.choice(["640x580", "641x583", "720x600", "800x600", "1024x600", "999x777", "1152x864",
                                    "1280x720", "1280x1024", "1366x768", "1600x900", "1920x1080", "2560x1440"])
    trainings = _weighted(rng, [(1, 45), (2, 35), (3, 20)])
    for k in range(trainings):
        focus_bias = 6 if rng.random() < 0.25 else 0
        _settings_phase(rng, page, script, k, focus_bias)
        if focus_bias:
            # A short training time, for trainings that run into its end.
            text = str(rng.randint(5, 7))
            script.add(f"type ECzasTreningu {text}", "page", k)
            page.type("ECzasTreningu", text)
        first, second = _start_values(rng)
        t = Training(first, second)
        t.pre_dump = f"pre_{k}.json"
        script.add(f"dump {t.pre_dump}", "page", k)
        script.page_models.append([dict(s) for s in page.states])
        script.add(f"start {first} {second}" if (first, second) != (0, 0) or rng.random() < 0.5 else "start",
                   "start", k)
        _training_phase(rng, page, script, k, t)
        last = k == trainings - 1
        if t.escaped or not last or rng.random() < 0.6:
            t.closed_by_script = True
            t.end_dump = f"end_{k}.json"
            script.add(f"dump {t.end_dump}", "end", k)
            script.add("key Escape", "end", k)
            script.add("tick 12", "end", k)
        script.trainings.append(t)
        page.after_training()
    return script


def page_model_for(states):
    """A page model over saved states (for comparing a dump afterwards)."""
    m = PageModel()
    m.states = states
    return m


__all__ = ["generate", "page_model_for", "Script", "Training", "TRAINING_FORM", "SETTINGS_WINDOW"]
