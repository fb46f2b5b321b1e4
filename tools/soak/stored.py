"""The trainings the host stored in its SQLite database, as the host hands them back: each a
history record with its task rows ("tasks") and the therapist's note ("note") put back from their
tables, and the patient as named now. Used by the soak's checks and the end-to-end tests."""

import json
import os
import sqlite3

# A task row's member in a record and its column in task_rows, as the host keeps them.
TASK_COLUMNS = (("number", "number"), ("block", "block"), ("level", "level"), ("categorySet", "category_set"),
                ("setName", "set_name"), ("word", "word"), ("photo", "photo"), ("recordings", "recordings"),
                ("kind", "kind"), ("hint", "hint"), ("plays", "plays"), ("verdict", "verdict"),
                ("answerMs", "answer_ms"), ("drawnAt", "drawn_at"))

ALL = object()  # every training, of every patient and of none


def stored_records(database, patient=ALL):
    """The records of the patient's trainings (a name; None: under no patient; ALL: all),
    oldest first; none when there is no database."""
    if not os.path.exists(database):
        return []
    con = sqlite3.connect(database)
    try:
        where, args = "", ()
        if patient is None:
            where = " WHERE t.patient_id IS NULL"
        elif patient is not ALL:
            where, args = " WHERE p.name = ?", (patient,)
        rows = con.execute("SELECT t.id, t.record, p.id, p.name FROM trainings t"
                           " LEFT JOIN patients p ON p.id = t.patient_id" + where + " ORDER BY t.id", args).fetchall()
        columns = ", ".join("r." + c for _, c in TASK_COLUMNS)
        tasks = con.execute("SELECT r.training_id, " + columns + " FROM task_rows r ORDER BY r.training_id, r.place")
        tasks = tasks.fetchall()
        notes = dict(con.execute("SELECT training_id, text FROM notes").fetchall())
    finally:
        con.close()
    records, at = [], {}
    for training, record, pid, name in rows:
        r = json.loads(record)
        if pid is not None:
            r["patient"], r["patientId"] = name, pid
        if training in notes:
            r["note"] = notes[training]
        at[training] = r
        records.append(r)
    for row in tasks:
        if row[0] in at:
            at[row[0]].setdefault("tasks", []).append(
                {member: value for (member, _), value in zip(TASK_COLUMNS, row[1:]) if value is not None})
    return records


def saved_page(database, patient):
    """The settings page the patient's last training left (control name to value), or None."""
    if not os.path.exists(database):
        return None
    con = sqlite3.connect(database)
    try:
        row = con.execute("SELECT s.state FROM page_states s JOIN patients p ON p.id = s.patient_id"
                          " WHERE p.name = ? AND s.module = 'Nomiga'", (patient,)).fetchone()
    finally:
        con.close()
    return json.loads(row[0]) if row else None


def patient_names(database):
    """The patients' names in the order they were made."""
    if not os.path.exists(database):
        return []
    con = sqlite3.connect(database)
    try:
        return [name for (name,) in con.execute("SELECT name FROM patients ORDER BY id")]
    finally:
        con.close()
