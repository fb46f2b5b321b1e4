"""Checks of one finished soak run: the host's exit, the results records on standard output,
the trace, the control-tree dumps and the module's log."""

import json
import math
import os
import re

from script_gen import SETTINGS_WINDOW, TRAINING_FORM, page_model_for
from stored import stored_records
from task_rows import task_row_problems

MIN_TASKS = 3  # the page has no minimum-tasks row, so the settings keep their default
CLOSE_LINE = "Zamknięcie: ".encode("cp1250")
RESULTS_LINE = "Ustawienia: ".encode("cp1250")
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: UndefinedBehavior",
                   "AddressSanitizer:DEADLYSIGNAL")
REFUSAL = re.compile(r"^orvanta: .*?:(\d+): (.*)$", re.M)


class Outcome:
    def __init__(self):
        self.faults = []
        self.notes = []
        self.trainings = 0
        self.refused_click = False
        self.page_compared = 0
        self.records = []
        self.load_failed = False

    def fault(self, text):
        self.faults.append(text)


def props_of(record):
    """The settings page as the record's Props lists it: name -> value."""
    out = {}
    for pair in record["Props"].split(";"):
        name, eq, value = pair.strip().partition("=")
        if eq:
            out[name] = value
    return out


def _presentation_problems(r):
    """A task presents its recordings at most as often as the page's count allows (the count of
    the association in naming, of the name in repetition). Whether it presents them at all also
    depends on the blocks the training went through, which the record does not tell."""
    props = props_of(r)
    repetition = props.get("NomigaRBPowtarzanie") == "1"
    limit = props.get("NomigaCBLiczbaPowt" if repetition else "NomigaCBLiczbaPowtorzen", "")
    if limit.isdigit() and r["Presentations"] > r["Total"] * int(limit):
        return [f"{r['Presentations']} presentations in {r['Total']} tasks, at most {limit} a task"]
    return []


def record_problems(r, minimum=MIN_TASKS):
    """What is inconsistent in one results record."""
    p = []
    total, correct, incorrect, timeexp = r["Total"], r["Correct"], r["Incorrect"], r["TimeExp"]
    if correct + incorrect != total:
        p.append(f"Correct {correct} + Incorrect {incorrect} != Total {total}")
    if min(correct, incorrect, total, timeexp) < 0:
        p.append("a negative count")
    if timeexp > total:
        p.append(f"TimeExp {timeexp} > Total {total}")
    if r["Corrections"] != 0:
        p.append(f"Corrections {r['Corrections']} (the form never makes one)")
    if r["Pauses"] < 0 or r["Presentations"] < 0:
        p.append("negative Pauses or Presentations")
    lo, hi, mean, score = r["MinTime"], r["MaxTime"], r["MeanTime"], r["Score"]
    if total == 0:
        empty = dict(LevelStart=100, LevelStop=0, MinTime=60, MaxTime=0, MeanTime=0, Score=0, Pauses=0,
                     Presentations=0)
        for k, v in empty.items():
            if r[k] != v:
                p.append(f"training without tasks has {k} {r[k]} (expected {v})")
    else:
        for k in ("LevelStart", "LevelStop"):
            if not 1 <= r[k] <= 33:
                p.append(f"{k} {r[k]} outside 1 to 33")
        if timeexp == total:
            if (lo, hi, mean) != (1.0, 0, 0):
                p.append(f"every task timed out but MinTime/MaxTime/MeanTime are {lo}/{hi}/{mean} (expected 1/0/0)")
        else:
            if not 1 <= lo <= hi:
                p.append(f"MinTime {lo} MaxTime {hi} (expected 1 <= MinTime <= MaxTime)")
            if lo > 60:
                p.append(f"MinTime {lo} above its start value 60")
        if not 0 <= mean <= max(hi, 0) + 1e-3:
            p.append(f"MeanTime {mean} outside 0 to MaxTime {hi}")
        if not -100 - 1e-3 <= score <= 100 + 1e-3 or math.isnan(score):
            p.append(f"Score {score} outside -100 to 100")
    expected_percent = 99.0 if correct >= minimum else 0.0
    if r["Percent"] != expected_percent:
        p.append(f"Percent {r['Percent']} with {correct} correct (expected {expected_percent})")
    if r["UsrBreak"] not in (0, 1):
        p.append(f"UsrBreak {r['UsrBreak']}")
    if r["Script"] != "":
        p.append(f"Script {r['Script']!r} (always empty)")
    if "NomigaCkPoziom=" not in r["Props"]:
        p.append("Props does not list the settings page")
    else:
        p += _presentation_problems(r)
    if r["CzasPracy"] < 0 or r["PauseTime"] < 0 or r["PauseTime"] > r["CzasPracy"] + 1.5 / 86400:
        p.append(f"PauseTime {r['PauseTime']} against CzasPracy {r['CzasPracy']}")
    return p


def _read_jsonl(path):
    out = []
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.strip():
                    out.append(json.loads(line))
    return out


def _dump(folder, name):
    path = os.path.join(folder, name)
    if not name or not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def _page_controls(dump):
    """The module page's controls of a dump, by name without the module prefix."""
    out = {}

    def walk(c):
        name = c.get("name", "")
        if name.startswith("Nomiga"):
            out[name[len("Nomiga"):]] = c
        for child in c.get("controls", []):
            walk(child)

    for form in dump.get("forms", []):
        walk(form)
    return out


def _log_lines(folder):
    """The module's log lines (bytes, without the time), all days in order."""
    log = os.path.join(folder, "appdata", "Vostrel", "Orvanta", "Log", "kwz_Nomiga")
    lines = []
    for name in sorted(os.listdir(log)) if os.path.isdir(log) else []:
        with open(os.path.join(log, name), "rb") as f:
            for raw in f.read().split(b"\r\n"):
                if b" > " in raw:
                    lines.append(raw.split(b" > ", 1)[1])
    return lines


def _check_log(folder, records, out):
    closing = [line for line in _log_lines(folder) if line.startswith((CLOSE_LINE, RESULTS_LINE))]
    pairs = []
    i = 0
    while i < len(closing):
        if closing[i].startswith(CLOSE_LINE) and i + 1 < len(closing) and closing[i + 1].startswith(RESULTS_LINE):
            pairs.append((closing[i], closing[i + 1]))
            i += 2
        else:
            out.fault(f"log: closing line out of order: {closing[i][:80]!r}")
            i += 1
    if len(pairs) != len(records):
        out.fault(f"log: {len(pairs)} pairs of closing lines for {len(records)} trainings")
    for n, ((close, results), r) in enumerate(zip(pairs, records)):
        fields = dict(re.findall(rb"(\w+)=([^;]*);", results[len(RESULTS_LINE):]))
        for k in ("LevelStart", "LevelStop", "Correct", "Incorrect", "Total", "TimeExp"):
            if fields.get(k.encode()) != str(r[k]).encode():
                out.fault(f"log: training {n + 1}: {k}={fields.get(k.encode())!r} in the log, {r[k]} in the record")
        m = re.match(rb"Ekranow=(-?\d+);CzasPracy=[^;]*;Percent=([^;]*);UsrBreak=(\d);", close[len(CLOSE_LINE):])
        if not m:
            out.fault(f"log: training {n + 1}: closing line unreadable: {close[:120]!r}")
        elif (int(m.group(1)), float(m.group(2)), int(m.group(3))) != (r["Correct"], r["Percent"], r["UsrBreak"]):
            out.fault(f"log: training {n + 1}: closing line {close[:80]!r} against the record")


def _find(dump, name):
    """A control of the active form of a dump, by name with or without the module prefix."""
    for form in dump.get("forms", []):
        if form.get("name") != dump.get("activeForm"):
            continue
        stack = [form]
        while stack:
            c = stack.pop()
            if c.get("name") in (name, "Nomiga" + name) or (c.get("class") == "TButton" and c.get("caption") == name):
                return c
            stack.extend(c.get("controls", []))
    return None


END_MESSAGES = ("KONIEC TRENINGU", "MINĄŁ CZAS TRENINGU")


def _end_message(dump):
    """The end-of-training message a dump shows on the training form, if any."""
    c = _find(dump, "messageLine1")
    if c is not None and c.get("showing") and c.get("caption") in END_MESSAGES:
        return c["caption"]
    return None


def _judge_refusal(script, folder, refusal, planned_until, out):
    """A line the host refused. A click on a training's button or in the pace dialog comes
    after a dump of that moment: when the dump shows the control usable, the refusal is the
    host's fault; when the training has ended by itself, it is not."""
    line, message = refusal
    role, k = script.role_of_line(line)
    text = script.lines[line - 1][0] if role else ""
    where = f"line {line} ({text!r}, training {k + 1 if k is not None else '?'})"
    out.refused_click = role in ("train-click", "pace-dialog")
    if role in ("train-click", "pace-dialog") and text.startswith(("click ", "key ")):
        dumps = [t.split()[1] for t, r, j in script.lines[:line - 1] if t.startswith("dump ") and j == k and r == role]
        dump = _dump(folder, dumps[-1]) if dumps else None
        if dump is None:
            out.fault(f"{where} refused ({message}) and no dump of the moment")
            return
        active = dump["activeForm"]
        name = text.split(None, 1)[1]
        control = _find(dump, name)
        if control is not None and control.get("showing") and control.get("enabled"):
            out.fault(f"{where} refused although the dump shows it usable on {active}: {message}")
        elif active == SETTINGS_WINDOW:
            out.notes.append(("ended before the click", f"{where}: the training had ended"))
        elif _end_message(dump):
            out.notes.append(("ended before the click", f"{where}: {_end_message(dump)} on the screen"))
        elif role == "pace-dialog":
            out.notes.append(("pace key without dialog", f"{where}: {active} took the input: {message}"))
        else:
            out.notes.append(("button hidden while a task waited", f"{where}: {message}"))
        return
    if k is None or k >= planned_until:
        out.notes.append(("refused after the plan was left", f"{where}: {message}"))
        return
    out.fault(f"{where} refused while the run went as planned: {message}")


def check_run(script, folder, status, stdout, stderr, timed_out, timeout):
    """Everything that can be checked of a run; returns an Outcome."""
    out = Outcome()
    if timed_out:
        out.fault(f"hang: the host did not finish within {timeout} s")
    for mark in SANITIZER_MARKS:
        if mark in stderr:
            out.fault(f"sanitizer: {mark}")
            break
    if not timed_out and status < 0:
        out.fault(f"crash: the host died of signal {-status}")
    if "did not close after the script ended" in stderr:
        out.fault("hang: the training did not close after the script ended (the host gave up)")

    trace = _read_jsonl(os.path.join(folder, "trace.jsonl"))
    records = []
    for line in stdout.splitlines():
        if line.startswith("{"):
            try:
                records.append(json.loads(line))
            except ValueError:
                out.fault(f"unreadable results line: {line[:100]}")
    out.records = records
    out.load_failed = any(e["event"] == "init" and e.get("result") != 0 for e in trace)
    starts = [e for e in trace if e["event"] == "start"]
    traced = [e for e in trace if e["event"] == "results"]
    ends = [e for e in trace if e["event"] == "end"]
    out.trainings = len(starts)
    if len(records) != len(starts) or len(traced) != len(starts):
        out.fault(f"{len(starts)} trainings started, {len(records)} records printed, {len(traced)} traced")

    # Each record belongs to the last start before it; the host values come back unchanged.
    current, running = None, False
    for e in trace:
        if e["event"] == "start":
            if running:
                out.fault("a training started while another one ran")
            current, running, results_seen = e, True, 0
        elif e["event"] == "results":
            if not running:
                out.fault("results outside a training")
                continue
            results_seen += 1
            if results_seen > 1:
                out.fault("two results records for one training")
            if (e["HostValue1"], e["HostValue2"]) != (current["first"], current["second"]):
                out.fault(f"host values {e['HostValue1']},{e['HostValue2']} came back for "
                          f"{current['first']},{current['second']}")
        elif e["event"] == "end":
            if e.get("result") != 0:
                out.fault(f"ShowExerForm returned {e.get('result')}")
            running = False
        elif e["event"] == "dialog" and running:
            out.fault(f"message box during a training: {e.get('caption')}: {e.get('text')}")
    if len(ends) != len(starts) and not timed_out and status >= 0:
        out.fault(f"{len(starts)} trainings started, {len(ends)} ended")

    for n, r in enumerate(records):
        for problem in record_problems(r):
            out.fault(f"record of training {n + 1}: {problem}")
    if not timed_out and status >= 0:
        _check_log(folder, records, out)
        # The host keeps every record in its database as well.
        history = stored_records(os.path.join(folder, "xdg", "orvanta", "orvanta.sqlite"), None)
        if len(history) != len(records):
            out.fault(f"history: {len(history)} lines for {len(records)} trainings")
        for n, (h, r) in enumerate(zip(history, records)):
            if any(h.get(k) != v for k, v in r.items()):
                out.fault(f"history: training {n + 1} kept otherwise than printed")
            if "tasks" not in h:
                out.fault(f"history: training {n + 1} without its task rows")
            for problem in task_row_problems(h):
                out.fault(f"history: training {n + 1}: {problem}")

    # How far the run went as planned. A training that ended before the script closed it lets
    # the following keys reach the settings window (where Tab and Space may even start another
    # training); a pace dialog left open takes them too. Each planned training is found in the
    # trace as the first start after its page dump.
    planned_until = len(script.trainings)
    at = {e["file"]: i for i, e in enumerate(trace) if e["event"] in ("dump", "shot")}

    def first_after(kind, i):
        return next((j for j in range(i + 1, len(trace)) if trace[j]["event"] == kind), None)

    for k, t in enumerate(script.trainings):
        pre = _dump(folder, t.pre_dump)
        if pre is None or t.pre_dump not in at:
            planned_until = k
            break
        if pre["activeForm"] != SETTINGS_WINDOW:
            planned_until = k
            break
        # Every training before this one went as planned, so the page is as the model says.
        model = page_model_for(script.page_models[k])
        for m in model.mismatches(_page_controls(pre)):
            out.fault(f"settings page before training {k + 1}: {m}")
        out.page_compared += 1
        s_k = first_after("start", at[t.pre_dump])
        e_k = first_after("end", s_k) if s_k is not None else None
        r_k = first_after("results", s_k) if s_k is not None else None
        if s_k is None:
            planned_until = k
            break
        record = trace[r_k] if r_k is not None and (e_k is None or r_k < e_k) else None
        running_at_end = t.closed_by_script and t.end_dump in at and (e_k is None or at[t.end_dump] < e_k)
        if running_at_end and _dump(folder, t.end_dump)["activeForm"] != TRAINING_FORM:
            running_at_end = False  # a pace dialog was open: the Escape closed that instead
            planned_until = k + 1
        if record is not None:
            if running_at_end and record["UsrBreak"] != 1:
                out.fault(f"training {k + 1} was ended with Escape but reports UsrBreak {record['UsrBreak']}")
            # Seen to have ended before the script's closing steps began.
            ended_early = t.end_dump in at and e_k is not None and at[t.end_dump] > e_k
            if ended_early and not t.escape_sent and record["UsrBreak"] != 0:
                out.fault(f"training {k + 1} ended by itself but reports UsrBreak {record['UsrBreak']}")
        if running_at_end and k + 1 < len(script.trainings):
            nxt = script.trainings[k + 1].pre_dump
            if nxt in at and (e_k is None or e_k > at[nxt]):
                out.fault(f"training {k + 1} did not close within 12 ticks of Escape")
        if not running_at_end:
            planned_until = min(planned_until, k + 1)
            break

    refusal = None
    for m in REFUSAL.finditer(stderr):
        refusal = (int(m.group(1)), m.group(2))
    if status == 2 and not timed_out:
        if refusal is None:
            if "did not close" not in stderr:
                out.fault(f"exit status 2 without a refused line: {stderr.strip()[:300]}")
        else:
            _judge_refusal(script, folder, refusal, planned_until, out)
    elif not timed_out and status not in (0, 3) and status >= 0:
        out.fault(f"exit status {status}: {stderr.strip()[:300]}")
    elif status == 3:
        if records and records[-1]["UsrBreak"] != 1:
            out.fault("the script ended during a training, which the host broke off with Escape, "
                      f"but the record reports UsrBreak {records[-1]['UsrBreak']}")
    if status == 3 and planned_until == len(script.trainings) and script.trainings[-1].closed_by_script:
        last_end = script.trainings[-1].end_dump
        if last_end in at and not any(e["event"] == "start" for e in trace[at[last_end]:]):
            out.fault("exit status 3 although the script closed its last training")
    return out
