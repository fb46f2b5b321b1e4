#!/usr/bin/env python3
"""Writes a history of trainings with their task rows, as the host keeps them, for timing the
exports and the report on a long history:

    make_task_history.py OUT.jsonl [--trainings 10000] [--tasks 30] [--seed 1]

Every line is a whole training as orvanta writes it (the results' fields, the page as Props and
in words, the task rows), its values drawn from a seeded generator, one training a day from
2000-01-01 on."""

import argparse
import datetime
import json
import random

WORDS = ["kot", "pies", "ząb", "nos", "dom", "żółw", "jabłko", "samochód", "łyżka", "krzesło", "telewizor",
         "mydło", "słoń", "ogórek", "pomidor", "szczoteczka do zębów", "autobus", "babcia"]
KINDS = ["naming", "repetition", "association", "declension"]
HINTS = ["none", "first-letter", "first-syllable", "caption"]
VERDICTS = ["correct"] * 6 + ["wrong"] * 2 + ["late", "timed-out", "skipped", "broken-off"]


def training(rng, day, tasks):
    start = datetime.datetime(2000, 1, 1, 10) + datetime.timedelta(days=day)
    rows, moment = [], start
    for n in range(1, tasks + 1):
        word = rng.choice(WORDS)
        verdict = rng.choice(VERDICTS) if n < tasks else "broken-off"
        answered = verdict not in ("skipped", "broken-off")
        rows.append(dict(number=n, block=rng.randint(0, 43), level=rng.randint(1, 33), categorySet=0, setName="",
                         word=word, photo="v:\\%s.jpg" % word, recordings="w:\\%s.wav|w:\\%s ma.wav" % (word, word),
                         kind=rng.choice(KINDS), hint=rng.choice(HINTS), plays=rng.randint(0, 3), verdict=verdict,
                         answerMs=rng.randint(800, 30000) if answered else -1,
                         drawnAt=moment.strftime("%Y-%m-%d %H:%M:%S")))
        moment += datetime.timedelta(seconds=rng.randint(8, 40))
    counted = [r for r in rows if r["verdict"] in ("correct", "wrong", "late", "timed-out")]
    correct = sum(r["verdict"] in ("correct", "late") for r in counted)
    timeouts = sum(r["verdict"] in ("late", "timed-out") for r in counted)
    props = "".join("Nomiga%s=%d; " % (name, rng.randint(0, 1)) for name in
                    ("CkCzasReakcji", "CkCzasTreningu", "CkInformacjaSluchowa", "CkInformacjaWzrokowa", "CkLitera",
                     "CkMysz", "CkPodpis", "CkPoziom", "CkSkojarzenie", "CkSylaba", "CkZestawy", "RBNadzorowany"))
    return dict(date=start.strftime("%Y-%m-%d %H:%M:%S"), module="Nomiga", title="Rzeczowniki - Wyrazka",
                patient="Anna Nowak", patientId="p0001", StartTime=36526 + day + 10 / 24,
                CzasPracy=(moment - start).total_seconds() / 86400, PauseTime=0, HostValue1=0, HostValue2=0,
                LevelStart=1, LevelStop=2, Correct=correct, Incorrect=len(counted) - correct, Total=len(counted),
                TimeExp=timeouts, Pauses=0, Presentations=sum(r["plays"] for r in counted), Corrections=0,
                Score=12.5, MinTime=1, MaxTime=30, MeanTime=4.5, Script="", Props=props, Percent=99, UsrBreak=0,
                settings=[{"group": "Ustawienia podstawowe", "items": ["Poziom trudności: 1", "Czas reakcji [s]: 30"]},
                          {"group": "Podpowiedzi", "items": ["pierwsza litera: tak", "podpis: nie"]}],
                tasks=rows, note="Uwagi %d" % day)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("--trainings", type=int, default=10000)
    parser.add_argument("--tasks", type=int, default=30)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    with open(args.out, "w", encoding="utf-8") as f:
        for day in range(args.trainings):
            f.write(json.dumps(training(rng, day, args.tasks), ensure_ascii=False, separators=(",", ":")) + "\n")


if __name__ == "__main__":
    main()
