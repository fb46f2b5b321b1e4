"""Histories of many trainings for the progress report's tests and benchmark, written as the host
writes them: one JSON record a line with the results record's fields, the settings in words, the
task rows ("tasks") and the therapist's note. Deterministic for a seed: the patient gets better
over the trainings (more correct answers, fewer hints, quicker answers), the therapist changes a
setting now and then.

    python3 history_maker.py DATA_FOLDER TRAININGS [TASKS] [PATIENT]

writes DATA_FOLDER/orvanta/patients/p0001/ (name.txt, history.jsonl) for `orvanta --report
--patient PATIENT` with XDG_DATA_HOME=DATA_FOLDER.
"""

import datetime
import json
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, "..", "..", "sample", "pictures.tsv")
KINDS = ["naming", "repetition", "association", "declension"]
HINTS = ["none", "first-letter", "first-syllable", "caption"]
HINT_WORDS = {"none": [], "first-letter": ["pierwsza litera"], "first-syllable": ["pierwsza sylaba"],
              "caption": ["podpis"]}


def sample_words():
    """The sample content's picture names, in their order."""
    with open(PICTURES, encoding="utf-8") as f:
        return [line.split("\t")[0] for line in f if line.strip() and not line.startswith("#")]


def settings(level, hint, independent, sets, set_name, up=80, down=60):
    """The page in words as the host keeps it (the groups the report reads, and one more)."""
    return [
        {"group": "Ustawienia podstawowe",
         "items": ["Poziom trudności: " + ("nie (%d)" % level if sets else str(level)), "Czas treningu [min]: 30"]},
        {"group": "Podpowiedzi",
         "items": [w + (": tak" if w in HINT_WORDS[hint] else ": nie")
                   for w in ("pierwsza litera", "pierwsza sylaba", "podpis")]},
        {"group": "Tryb pracy", "items": ["samodzielny" if independent else "nadzorowany"]},
        {"group": "Materiał ćwiczeniowy",
         "items": ["Zestawy: " + ("tak" if sets else "nie"), "Materiał ćwiczeniowy: " + set_name]},
        {"group": "Progi poziomu trudności", "items": ["wyższy: %d" % up, "niższy: %d" % down,
                                                      "aktualny: %d-%d" % (down, up)]},
    ]


def record(date, tasks, level_start, level_stop, settings_words, patient, note="", broken_off=1):
    """A history line's record whose totals agree with its task rows."""
    judged = [t for t in tasks if t["verdict"] in ("correct", "late", "wrong", "timed-out")]
    correct = sum(t["verdict"] in ("correct", "late") for t in judged)
    late = sum(t["verdict"] in ("late", "timed-out") for t in judged)
    in_time = [t["answerMs"] / 1000 for t in judged if t["verdict"] == "correct"]
    times = [t["answerMs"] / 1000 for t in judged if t["verdict"] in ("correct", "wrong")]
    total = len(judged)
    mean = sum(int(s) for s in in_time) / (total - late) if total - late else 0
    score = ((correct / total - 0.5) / (1 + late / total * 0.8) * 200) if total else 0
    work = sum(max(t["answerMs"], 1000) + 4000 for t in tasks) / 1000 / 86400
    r = {"date": date, "module": "Nomiga", "title": "Rzeczowniki - Wyrazka", "patient": patient,
         "patientId": "p0001", "CzasPracy": work, "PauseTime": 0, "HostValue1": 0, "HostValue2": 0,
         "LevelStart": level_start if total else 100, "LevelStop": level_stop if total else 0,
         "Correct": correct, "Incorrect": total - correct, "Total": total, "TimeExp": late, "Pauses": 0,
         "Presentations": sum(t["plays"] for t in judged), "Corrections": 0, "Score": score,
         "MinTime": min((int(s) for s in times), default=60.0), "MaxTime": max((int(s) for s in times), default=0),
         "MeanTime": mean, "Script": "", "Props": "", "Percent": 0, "UsrBreak": broken_off,
         "settings": settings_words, "tasks": tasks}
    if note:
        r["note"] = note
    return r


def trainings(count, tasks_per_training=30, patient="Pacjent", seed=1, start="2023-01-02", per_day=6, step_days=1,
              words=None, notes=None):
    """`count` records, `per_day` trainings on every `step_days`-th day from `start`; `notes`
    maps a training's index to its note."""
    rng = random.Random(seed)
    words = words or sample_words()
    notes = notes or {}
    day = datetime.datetime.fromisoformat(start + " 08:00:00")
    level, hint, independent, sets = 1, "none", False, False
    out = []
    for i in range(count):
        when = day + datetime.timedelta(days=i // per_day * step_days, minutes=75 * (i % per_day))
        skill = min(0.9, 0.35 + 0.55 * i / max(1, count - 1))  # from 35 % to 90 % correct
        if i and i % 40 == 0:
            hint = HINTS[(HINTS.index(hint) + 1) % len(HINTS)]
        if i and i % 97 == 0:
            independent = not independent
        if i and i % 151 == 0:
            sets = not sets
        if i and i % 61 == 0 and not sets:
            level = rng.randint(1, 20)  # set by hand
        start_level = level
        rows = []
        for n in range(tasks_per_training):
            word = words[(i * 7 + n * 13 + rng.randrange(5)) % len(words)]
            roll = rng.random() + 0.025 * (level - 1)  # higher levels are harder
            verdict = ("correct" if roll < skill else "late" if roll < skill + 0.03 else
                       "timed-out" if roll < skill + 0.06 else "wrong")
            if n == tasks_per_training - 1 and i % 9 == 0:
                verdict = rng.choice(["skipped", "broken-off"])
            answer = -1 if verdict in ("skipped", "broken-off") else 30000 + rng.randrange(3000) \
                if verdict == "timed-out" else int(rng.uniform(1500, 9000) * (1.3 - skill / 2))
            rows.append({"number": n + 1, "block": (level - 1) % 44, "level": 0 if sets else level,
                         "categorySet": 3 if sets else 0, "setName": "Jedzenie" if sets else "", "word": word,
                         "photo": "fot\\" + word + ".jpg", "recordings": "wav\\" + word + ".wav",
                         "kind": KINDS[(i // 25) % 2 * 2 if not sets else 0], "hint": hint,
                         "plays": 1 + (n % 3 == 0), "verdict": verdict, "answerMs": answer,
                         "drawnAt": (when + datetime.timedelta(seconds=10 * n)).strftime("%Y-%m-%d %H:%M:%S")})
            if (n + 1) % 10 == 0 and not sets:
                right = sum(r["verdict"] in ("correct", "late") for r in rows[-10:])
                level = max(1, min(33, level + (1 if right >= 8 else -1 if right < 6 else 0)))
        out.append(record(when.strftime("%Y-%m-%d %H:%M:%S"), rows, start_level, level,
                          settings(level, hint, independent, sets, "Jedzenie" if sets else "Ludzie"), patient,
                          notes.get(i, "")))
    return out


def week_of(date):
    """The Monday of a record's date."""
    day = datetime.date.fromisoformat(date[:10])
    return day - datetime.timedelta(days=day.weekday())


def write_patient(data_folder, patient, records):
    """The patient's folder as the host keeps it; the path of its history."""
    folder = os.path.join(data_folder, "orvanta", "patients", "p0001")
    os.makedirs(folder, mode=0o700, exist_ok=True)
    with open(os.path.join(folder, "name.txt"), "w", encoding="utf-8") as f:
        f.write(patient)
    history = os.path.join(folder, "history.jsonl")
    with open(history, "w", encoding="utf-8") as f:
        for r in records:
            f.write(json.dumps(r, ensure_ascii=False) + "\n")
    return history


if __name__ == "__main__":
    data, count = sys.argv[1], int(sys.argv[2])
    tasks = int(sys.argv[3]) if len(sys.argv) > 3 else 30
    name = sys.argv[4] if len(sys.argv) > 4 else "Pacjent"
    print(write_patient(data, name, trainings(count, tasks, name)))
