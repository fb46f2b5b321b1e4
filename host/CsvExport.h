#pragma once
// The trainings, and their tasks, as CSV for a spreadsheet set to Polish: UTF-8 with a byte-order
// mark (so that a double click opens it with the right letters), ";" between fields, decimal
// commas, CR LF line ends, a heading row. Texts that hold ";", quotes or line ends are quoted; a
// text that a spreadsheet would take for a formula gets a leading apostrophe.

#include <string>
#include <vector>

#include "host/TrainingRows.h"

// One row a training, dated "YYYY-MM-DD HH:MM". A training without tasks has empty cells where
// the record keeps its placeholders (the levels, the share and the times of answers, the
// score); the record's MeanTime is under a heading that says how it is made; the therapist's
// note is the last column.
std::string TrainingsCsv(const std::vector<TrainingRow>& rows);
// One row a task, in the trainings' order: Data (when the task was drawn, "YYYY-MM-DD
// HH:MM:SS"); Trening (the training's place in the history, from 1); Poziom (empty in set
// work); Zestaw; Słowo; Zadanie (nazywanie, powtarzanie, skojarzenie, odmiana); Podpowiedź
// (brak, pierwsza litera, pierwsza sylaba, podpis); Odsłuchania; Ocena (dobrze, źle, po czasie
// for an answer after the answer time ran out, whether judged correct or not, pominięte,
// przerwane); Czas odpowiedzi [s] (empty without an answer).
std::string TasksCsv(const std::vector<TrainingRow>& rows);
