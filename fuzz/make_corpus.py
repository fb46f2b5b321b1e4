#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>/: small valid examples
of every kind of input and the damaged cases a reader must survive. Pictures are made with
ImageMagick's convert. Run it again after changing a seed; the fuzzers' own findings are added
to the corpora by hand (as damaged-*), not by this script."""

import os
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")


def put(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def cp(text):
    """A Windows-1250 text from Python source."""
    return text.encode("cp1250")


# --- archives -------------------------------------------------------------------------------

def entry(name, offset, size, kind=255, skipped=0):
    return struct.pack("<I", skipped) + name + b"\0" + struct.pack("<Iii", offset, size, kind)


def archive(members, count=None):
    """The count, the directory, then the data of every member in order."""
    directory_size = 4 + sum(len(n) + 17 for n, _ in members)
    out, data, at = [], b"", directory_size
    for name, body in members:
        out.append(entry(name, at, len(body)))
        data += body
        at += len(body)
    n = len(members) if count is None else count
    return struct.pack("<i", n) + b"".join(out) + data


def archives():
    put("archive", "valid-empty", struct.pack("<i", 0))
    put("archive", "valid-one-text", archive([(b"kwz_Nomiga.txt", cp("POZIOM 1\n1 kot kot\n"))]))
    put("archive", "valid-media", archive([
        (cp("std\\_głośnik.bmp"), b"BM" + b"\0" * 20),
        (b"v:\\kot.jpg", b"\xff\xd8\xff\xd9"),
        (b"w:\\kot.wav", b"RIFF\x04\0\0\0WAVE"),
        (cp("STD\\ZEGAR_Ł.BMP"), b"xyz"),
        (b"noextension", b""),
    ]))
    # Names out of order, a prefix pair and a backslash, stored types of every kind.
    body = b"abcdefgh"
    d = [entry(b"abc", 0, 8, 1), entry(b"ab\\c", 2, 3, 4), entry(b"ab", 5, 3, 255), entry(b"X.JPEG", 1, 2, 255),
         entry(b"a.wav", 0, 1, 1)]
    head = struct.pack("<i", len(d)) + b"".join(d)
    fixed = []
    at = len(head)
    for e, (off, size) in zip(d, [(0, 8), (2, 3), (5, 3), (1, 2), (0, 1)]):
        fixed.append(e[:-12] + struct.pack("<Iii", at + off, size, struct.unpack("<i", e[-4:])[0]))
    put("archive", "valid-unsorted-overlapping", struct.pack("<i", len(d)) + b"".join(fixed) + body)
    put("archive", "damaged-negative-count", struct.pack("<i", -5) + entry(b"a.txt", 0, 4))
    put("archive", "damaged-count-too-large", archive([(b"a.txt", b"text")], count=1000))
    put("archive", "damaged-name-unterminated", struct.pack("<i", 1) + b"\0\0\0\0" + b"name-without-end")
    put("archive", "damaged-fields-cut", struct.pack("<i", 1) + b"\0\0\0\0a.txt\0\x10\0\0")
    put("archive", "damaged-data-past-end", struct.pack("<i", 2) + entry(b"a.txt", 40, 1000) +
        entry(b"b.wav", 0xFFFFFFF0, 16) + b"tail")
    put("archive", "damaged-negative-size", struct.pack("<i", 1) + entry(b"a.txt", 0, -1))
    put("archive", "damaged-duplicate-names", archive([(b"Kot.TXT", b"1"), (b"kot.txt", b"22"), (b"KOT.txt", b"333")]))
    put("archive", "damaged-short", b"\x01\0")


# --- scenario texts ---------------------------------------------------------------------------

def scenarios():
    # The sample scenario's first blocks (the whole text is too slow a seed).
    sample = os.path.join(HERE, "..", "sample", "kwz_Nomiga.txt")
    with open(sample, encoding="utf-8") as f:
        put("scenario", "valid-sample-start", cp("".join(f.readlines()[:36])))
    # 44 blocks of one or two items each, every line format in its block.
    lines = []
    for b in range(44):
        lines.append("POZIOM %d" % (b + 1) if b % 2 == 0 else "ZESTAWY %d" % (b + 1))
        if b < 14 or 17 <= b <= 25 or b == 27:
            lines += ["1 |kot_mruczy kot kot"] if b % 3 else ["1 |kot_mruczy kot kot", "2 Ala_ma_kota. pies_|szczeka, pies pies"]
        elif b <= 16:
            lines += ["1 dom dom_babci dom01", "2 dom dom dom02", "3 dom dom dom03"] if b == 14 else ["1 dom dom dom"]
        elif b == 26:
            lines += ["5 *pies ładny_pies *pies01", "6 *kot ładny_pies *kot01"]
        else:
            lines += ["7 kot kota kotu (kot_01) x"] if b % 2 else ["8 pies psa psu psy"]
        lines.append("")
    put("scenario", "valid-every-format", cp("\r\n".join(lines)))
    put("scenario", "damaged-outside-format", cp(
        "1 przed pierwszym blokiem\n"
        "POZIOM\n"
        "1 kot\n"
        "2\t\v\f kot kot\n"
        "3 " + "x" * 45 + " kot kot\n"
        + "1 " * 40 + "\n"
        "poziom 2\n"
        "\0\0\0\n"))
    long_line = "POZIOM\n1 " + "a " * 5000 + "kot\n2 kot kot kot"
    put("scenario", "damaged-long-line", cp(long_line))
    decl = "\n".join(["POZIOM"] * 29) + "\n1 (kot) kota\n2 kot (\n3 ( ) ( )\n4 a b"
    put("scenario", "damaged-declension", cp(decl))
    prefixed = "\n".join(["POZIOM"] * 27) + "\n1 * * *\n2 a b c\n3 a b c d e f\n4 a b c\n4 a b c"
    put("scenario", "damaged-prefixed", cp(prefixed))


# --- word tokens ------------------------------------------------------------------------------

def words():
    sets = {
        "valid-names": "Szafa\nDżem\nChleb\nmama\nkotka\nszkoła\ndzwonek\nauto",
        "valid-gaps": "pies\n|kot_Ali\nAla_|ma\nAla_ma_kota.\nkot Ali\nAla... ma",
        "valid-marks": "Dom.\ndom.\ndom\npies!\nco?\n(a)/b|c,d",
        "valid-capitals": "ŁÓDŹ\nŻABA\nŹDŹBŁO\nĆMA\nŚWIECA\nIĄ\nIĘ\nIÓ",
        "damaged-odd": "xylofon\nQ\n_\n|\n...\n\n  \n_|_|_",
        "damaged-bytes": "\x00a\x00\n\xff\xfe\x80\n" + "_" * 60,
    }
    for name, text in sets.items():
        data = text.encode("cp1250", errors="surrogateescape") if "\xff" not in text else text.encode("latin-1")
        put("words", name, data)


# --- waves ------------------------------------------------------------------------------------

def fmt(tag=1, channels=1, rate=8000, bits=8):
    return struct.pack("<HHIIHH", tag, channels, rate, rate * channels * bits // 8, channels * bits // 8, bits)


def chunk(ident, body, claimed=None):
    n = len(body) if claimed is None else claimed
    return ident + struct.pack("<I", n) + body + (b"\0" if len(body) % 2 else b"")


def riff(*chunks, claimed=None):
    body = b"WAVE" + b"".join(chunks)
    return b"RIFF" + struct.pack("<I", len(body) if claimed is None else claimed) + body


def waves():
    tone8 = bytes(128 + (40 if (i // 8) % 2 else -40) for i in range(200))
    tone16 = b"".join(struct.pack("<hh", 3000 if (i // 8) % 2 else -3000, 0) for i in range(100))
    put("wave", "valid-8bit-mono", riff(chunk(b"fmt ", fmt()), chunk(b"data", tone8)))
    put("wave", "valid-16bit-stereo", riff(chunk(b"fmt ", fmt(channels=2, rate=22050, bits=16)), chunk(b"data", tone16)))
    ext = fmt(0xFFFE, 1, 16000, 16) + struct.pack("<HHI", 22, 16, 4) + struct.pack("<H", 1) + b"\0" * 14
    put("wave", "valid-extensible", riff(chunk(b"fmt ", ext), chunk(b"data", tone16[:64])))
    put("wave", "valid-list-before-fmt", riff(chunk(b"LIST", b"INFOISFT\x03\0\0\0ab\0"), chunk(b"fmt ", fmt()),
                                             chunk(b"data", tone8[:33])))
    put("wave", "valid-data-before-fmt", riff(chunk(b"data", tone8[:20]), chunk(b"fmt ", fmt(rate=11025))))
    put("wave", "damaged-data-too-long", riff(chunk(b"fmt ", fmt()), chunk(b"data", tone8[:50], claimed=100000)))
    put("wave", "damaged-data-unknown-length", riff(chunk(b"fmt ", fmt(bits=16)), chunk(b"data", tone16[:31], claimed=0xFFFFFFFF)))
    put("wave", "damaged-half-frame", riff(chunk(b"fmt ", fmt(channels=2, bits=16)), chunk(b"data", b"\1\2\3")))
    put("wave", "damaged-fmt-cut", riff(chunk(b"fmt ", fmt()[:10])))
    put("wave", "damaged-compressed", riff(chunk(b"fmt ", fmt(tag=2)), chunk(b"data", tone8[:10])))
    put("wave", "damaged-riff-only", b"RIFF\xff\xff\xff\xffWAVE")
    put("wave", "damaged-slow-rate", riff(chunk(b"fmt ", fmt(rate=1)), chunk(b"data", tone8)))


# --- pictures ---------------------------------------------------------------------------------

# A small JPEG writer on libjpeg, for the variants convert does not make (arithmetic coding,
# restart markers, CMYK with the Adobe marker, odd sizes and sampling factors).
JPEG_WRITER = r"""
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <jpeglib.h>
int main(int argc, char** argv)
{
    int w = atoi(argv[1]), h = atoi(argv[2]);
    const char* mode = argv[3];
    struct jpeg_compress_struct c;
    struct jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, stdout);
    c.image_width = w;
    c.image_height = h;
    int cmyk = strcmp(mode, "cmyk") == 0, grey = strcmp(mode, "grey") == 0;
    c.input_components = cmyk ? 4 : grey ? 1 : 3;
    c.in_color_space = cmyk ? JCS_CMYK : grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 75, TRUE);
    if (cmyk)
        jpeg_set_colorspace(&c, JCS_YCCK);
    if (strcmp(mode, "progressive") == 0)
        jpeg_simple_progression(&c);
    if (strcmp(mode, "arithmetic") == 0)
        c.arith_code = TRUE;
    if (strcmp(mode, "restarts") == 0)
        c.restart_interval = 1;
    if (strcmp(mode, "h2v1") == 0) {
        c.comp_info[0].h_samp_factor = 2;
        c.comp_info[0].v_samp_factor = 1;
    }
    if (strcmp(mode, "444") == 0 || strcmp(mode, "restarts") == 0) {
        c.comp_info[0].h_samp_factor = 1;
        c.comp_info[0].v_samp_factor = 1;
    }
    if (strcmp(mode, "optimized") == 0)
        c.optimize_coding = TRUE;
    jpeg_start_compress(&c, TRUE);
    unsigned char* row = malloc((size_t)w * 4);
    while (c.next_scanline < c.image_height) {
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < c.input_components; ++k)
                row[x * c.input_components + k] = (unsigned char)((x * 255 / w + k * 80 + c.next_scanline * 9) & 255);
        JSAMPROW r = row;
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    free(row);
    return 0;
}
"""


def jpeg_writer(tmp):
    source = os.path.join(tmp, "w.c")
    exe = os.path.join(tmp, "w")
    with open(source, "w") as f:
        f.write(JPEG_WRITER)
    subprocess.run(["cc", "-O1", "-o", exe, source, "-ljpeg"], check=True)
    return lambda w, h, mode: subprocess.run([exe, str(w), str(h), mode], check=True, capture_output=True).stdout


def convert_bmp(args, prefix, source="gradient:red-blue", size="16x8"):
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "out.bmp")
        subprocess.run(["convert", "-size", size, source, "-resize", size + "!", "-strip"] + args + [prefix + out],
                       check=True)
        with open(out, "rb") as f:
            return f.read()


def bmp_rle(bits, width, height, pixels):
    """A bitmap of palette indices in RLE4 or RLE8, with escapes of every kind in `pixels`, the
    already encoded stream."""
    colours = 16 if bits == 4 else 256
    palette = b"".join(struct.pack("<BBBB", i * 7 % 256, i * 13 % 256, i * 29 % 256, 0) for i in range(colours))
    offset = 14 + 40 + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 2 if bits == 4 else 1, len(pixels), 2835, 2835,
                       colours, 0)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + palette + pixels


def pictures():
    with tempfile.TemporaryDirectory() as tmp:
        jpeg = jpeg_writer(tmp)
        for mode, (w, h) in {"baseline": (16, 8), "444": (8, 8), "h2v1": (17, 9), "grey": (9, 7),
                             "progressive": (16, 16), "arithmetic": (16, 8), "restarts": (24, 8),
                             "cmyk": (8, 8), "optimized": (33, 3)}.items():
            put("jpeg", "valid-" + mode, jpeg(w, h, mode))
        base = jpeg(16, 8, "baseline")
    put("jpeg", "damaged-truncated", base[: len(base) // 2])
    sof = base.find(b"\xff\xc0")
    for name, (w, h) in {"damaged-huge-size": (0xFFFF, 0xFFFF), "damaged-large-size-little-data": (3000, 3000),
                         "damaged-zero-width": (0, 8)}.items():
        damaged = bytearray(base)
        damaged[sof + 5:sof + 9] = struct.pack(">HH", h, w)
        put("jpeg", name, bytes(damaged))
    put("jpeg", "damaged-markers-only", b"\xff\xd8\xff\xd9")

    bmps = {
        "valid-24bit": ([], "BMP3:"),
        "valid-32bit": (["-alpha", "on"], "BMP:"),
        "valid-4bit-palette": (["-colors", "8", "-type", "Palette"], "BMP3:"),
        "valid-1bit": (["-monochrome"], "BMP3:"),
        "valid-16bit": (["-define", "bmp:subtype=RGB565"], "BMP:"),
        "valid-os2": ([], "BMP2:"),
    }
    for name, (args, prefix) in bmps.items():
        put("bmp", name, convert_bmp(args, prefix))
    put("bmp", "valid-8bit-palette", convert_bmp(["-colors", "200", "-type", "Palette"], "BMP3:", "rose:", "16x10"))
    put("bmp", "valid-rle8", convert_bmp(["-colors", "200", "-type", "Palette", "-compress", "RLE"], "BMP3:",
                                         "rose:", "16x10"))
    # Runs, an absolute run, a delta, ends of lines and the end of the picture.
    put("bmp", "valid-rle8-escapes", bmp_rle(8, 8, 4, bytes([4, 1, 0, 3, 5, 6, 7, 0, 0, 0, 0, 2, 1, 1, 3, 9, 0, 0,
                                                            8, 2, 0, 1])))
    put("bmp", "valid-rle4-escapes", bmp_rle(4, 8, 4, bytes([4, 0x12, 0, 3, 0x34, 0x50, 0, 0, 0, 2, 2, 1, 8, 0xAB,
                                                            0, 1])))
    put("bmp", "damaged-rle8-runs-past-end", bmp_rle(8, 4, 2, bytes([200, 1, 0, 2, 100, 100, 0, 255, 1, 2])))
    base = convert_bmp([], "BMP3:")
    put("bmp", "damaged-truncated", base[: len(base) // 2])
    huge = bytearray(base)
    huge[18:26] = struct.pack("<ii", 30000, 30000)
    put("bmp", "damaged-huge-size", bytes(huge))
    top_down = bytearray(base)
    top_down[22:26] = struct.pack("<i", -8)
    put("bmp", "valid-top-down", bytes(top_down))
    offset = bytearray(base)
    offset[10:14] = struct.pack("<I", 0x7FFFFFFF)
    put("bmp", "damaged-pixel-offset", bytes(offset))
    put("bmp", "damaged-header-only", base[:30])


if __name__ == "__main__":
    which = sys.argv[1:] or ["archive", "scenario", "words", "wave", "pictures"]
    for w in which:
        {"archive": archives, "scenario": scenarios, "words": words, "wave": waves, "pictures": pictures}[w]()
