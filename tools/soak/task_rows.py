"""The task rows of a history line against its results record: the correct and late rows are
the record's Correct, the wrong and timed-out ones its Incorrect, the late and timed-out ones
its TimeExp, all four its Total, and their plays its Presentations; skipped and broken-off
rows are not in the record. Used by the soak's checks and by every end-to-end run."""

VERDICTS = ("correct", "wrong", "late", "timed-out", "skipped", "broken-off")
KINDS = ("naming", "repetition", "association", "declension")
HINTS = ("none", "first-letter", "first-syllable", "caption")


def task_row_problems(line):
    """What is wrong with the "tasks" of one history line (none for a line without them)."""
    tasks = line.get("tasks")
    if tasks is None:
        return []
    p = []
    count = {v: 0 for v in VERDICTS}
    for n, t in enumerate(tasks, 1):
        if t.get("number") != n:
            p.append(f"task {n} numbered {t.get('number')}")
        if t.get("verdict") not in VERDICTS or t.get("kind") not in KINDS or t.get("hint") not in HINTS:
            p.append(f"task {n}: verdict {t.get('verdict')!r}, kind {t.get('kind')!r}, hint {t.get('hint')!r}")
            continue
        count[t["verdict"]] += 1
        answered = t["verdict"] not in ("skipped", "broken-off")
        if answered and not t.get("answerMs", -1) >= 0:
            p.append(f"task {n}: {t['verdict']} without an answer time")
    counted = [t for t in tasks if t.get("verdict") in VERDICTS[:4]]
    rows = dict(Correct=count["correct"] + count["late"], Incorrect=count["wrong"] + count["timed-out"],
                TimeExp=count["late"] + count["timed-out"], Total=len(counted),
                Presentations=sum(t.get("plays", 0) for t in counted))
    for k, v in rows.items():
        if line.get(k) != v:
            p.append(f"{v} task rows count as {k}, the record says {line.get(k)}")
    return p
