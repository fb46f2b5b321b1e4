"""The builder's reading of a scenario must match the module's, or the archive misses entries."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "sample"))

import scenario as s  # noqa: E402


def in_block(block, *lines):
    """A scenario whose block `block` holds the lines (the blocks before it stay empty)."""
    return "\n".join(["POZIOM"] * (block + 1) + list(lines))


def item(block, line):
    return s.parse(in_block(block, line))[block][0]


class LineFormats(unittest.TestCase):
    def test_naming_line(self):
        it = item(0, "1 Ala_ma_kota pies kot")
        self.assertEqual(it.phrases, ["Ala ma kota"])
        self.assertEqual(it.gap_phrases, ["Ala...   ma...   kota"])
        self.assertEqual(it.names, ["pies"])
        self.assertEqual(it.picture, "v:\\kot.jpg")

    def test_naming_line_of_three_tokens(self):
        it = item(17, "1 pies kot")
        self.assertEqual((it.phrases, it.names, it.picture), ([], ["pies"], "v:\\kot.jpg"))

    def test_text_lines_number_repeated_words(self):
        blocks = s.parse(in_block(14, "1 a dom x", "2 b dom x", "3 c dom x"))
        self.assertEqual([i.texts for i in blocks[14]], [["dom"], ["dom#1"], ["dom#2"]])

    def test_declension_line(self):
        it = item(28, "7 kot kota kotu (kot_01) x")
        self.assertEqual(it.phrases, ["kot", "kota"])
        self.assertEqual(it.gap_phrases, ["kot", "kota"])
        self.assertEqual(it.names, ["kotu"])
        self.assertEqual(it.picture, "v:\\kot_01.jpg")

    def test_declension_line_without_picture_token(self):
        it = item(30, "1 Nie_ma kota")
        self.assertEqual((it.phrases, it.names, it.picture), (["Nie ma"], ["kota"], "v:\\kota.jpg"))

    def test_prefixed_text_line(self):
        it = item(26, "5 *pies ładny_pies *pies01")
        self.assertEqual((it.names, it.texts, it.picture), (["pies"], ["ładny pies"], "v:\\pies01.jpg"))

    def test_headers_are_case_sensitive(self):
        blocks = s.parse("ZESTAWY\n1 a b c\npoziom 1 2\nPOZIOM\n")
        self.assertEqual([len(b) for b in blocks], [2, 0])

    def test_gap_forms(self):
        self.assertEqual(s.gap_form("|kot_Ali"), "...   Ali")
        self.assertEqual(s.gap_form("Ala_|ma"), "Ala...   ")


class ResourceNames(unittest.TestCase):
    def test_recordings_of_a_naming_item(self):
        it = item(0, "1 mały kot kot kot")
        self.assertEqual(it.recordings, ["w:\\kot.wav", "w:\\mały.wav", "w:\\kot.wav", "w:\\mały kot.wav"])

    def test_item_without_phrases_ends_with_empty_recording(self):
        self.assertEqual(item(14, "1 kot miauczy kot").recordings[-1], "w:\\.wav")

    def test_picture_alternative_is_under_fot(self):
        pairs = s.looked_up(0, item(0, "1 |kot_mruczy kot kot"))
        self.assertEqual(pairs[0], ("v:\\kot.jpg", "fot\\kot.jpg"))

    def test_combined_recordings(self):
        self.assertIn(("w:\\czerwony pomidor.wav", "wav\\czerwony pomidor.wav"),
                      s.looked_up(11, item(11, "1 czerwony pomidor pomidor")))
        self.assertIn(("w:\\pies szczeka.wav", "wav\\pies szczeka.wav"),
                      s.looked_up(14, item(14, "1 pies szczeka pies")))

    def test_numbered_text_is_looked_up_without_its_number(self):
        blocks = s.parse(in_block(14, "1 a dom x", "2 b dom x"))
        names = [alt for _, alt in s.looked_up(14, blocks[14][1])]
        self.assertIn("wav\\dom.wav", names)
        self.assertNotIn("wav\\dom#1.wav", names)

    def test_declension_recordings(self):
        it = item(28, "1 Jestem_w domu (dom)")
        self.assertEqual(s.looked_up(28, it)[1:], [
            ("wav\\_odmiana_rzeczownikow\\domu.wav", None),
            ("wav\\_odmiana_rzeczownikow\\Jestem_w.wav", None)])
        self.assertEqual(s.played(28, it), {"wav\\_odmiana_rzeczownikow\\domu.wav",
                                            "wav\\_odmiana_rzeczownikow\\Jestem_w.wav"})
        self.assertEqual(s.speech_text("wav\\_odmiana_rzeczownikow\\Jestem_w.wav"), "Jestem w")

    def test_association_word_and_name_are_played_together(self):
        self.assertIn("wav\\czarny kot.wav", s.played(11, item(11, "1 czarny kot czarny_kot")))
        self.assertIn("wav\\kot miauczy.wav", s.played(14, item(14, "1 kot miauczy kot")))


class ClockTiles(unittest.TestCase):
    def test_table_of_digits(self):
        rows = {  # state: digits of tiles 0..7
            0: [0, 0, 0, 0, 0, 0, 0, 0], 15: [0, 0, 0, 0, 15, 0, 0, 0],
            16: [0, 0, 0, 0, 16, 0, 16, 0], 31: [0, 0, 0, 0, 16, 0, 31, 31],
            46: [0, 0, 0, 0, 16, 46, 31, 46], 50: [0, 0, 0, 0, 16, 50, 31, 49],
            53: [0, 0, 0, 0, 16, 53, 31, 51], 59: [0, 0, 0, 0, 16, 59, 31, 56],
            60: [60, 0, 0, 0, 60, 60, 60, 60],
        }
        for state, digits in rows.items():
            self.assertEqual([s.clock_tile_digits(t, state) for t in range(8)], digits, state)

    def test_names(self):
        names = s.clock_tile_names()
        self.assertIn("std\\clock_4_0A.bmp", names)
        self.assertIn("std\\clock_0_3C.bmp", names)
        self.assertNotIn("std\\clock_7_32.bmp", names)   # state 50 reuses bitmap 49
        self.assertEqual(len(names), 80)


if __name__ == "__main__":
    unittest.main()
