#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

"""Reads a text from a region of a screenshot with tesseract, as a user reads it.

read_text.py IMAGE CROP LANG expect TEXT
    succeeds when one of the reads is near TEXT (most of its characters, in
    order);
read_text.py IMAGE CROP LANG digits
    prints the digits read most often;
read_text.py IMAGE CROP LANG nearest TITLES EXPECTED
    succeeds when, of the lines of the file TITLES, EXPECTED is among those
    fewest edits away from a read, and some of it was read; a title with
    marks, also when it is nearest one of the reads with its marks weighed
    at half.
Tesseract's reading of CJK text depends on the scale and on how the region is
cut, so each region is read at a few scales, as one line and as one word. It
reads full-width letters and digits as ASCII ones, so texts are compared in
NFKC form.
"""
import collections
import difflib
import subprocess
import sys
import tempfile
import unicodedata


def reads(image, crop, lang, scales=("300%", "100%", "50%"), options=()):
    found = []
    with tempfile.TemporaryDirectory() as tmp:
        for scale in scales:
            png = f"{tmp}/region.png"
            subprocess.run(["convert", image, "-crop", crop, "+repage", "-resize", scale,
                            "-colorspace", "Gray", "-bordercolor", "white", "-border", "30", png],
                           check=True)
            for psm in ("7", "8"):
                out = subprocess.run(["tesseract", png, "-", "-l", lang, "--psm", psm, *options],
                                     capture_output=True, text=True).stdout
                text = fold("".join(out.split()))
                if text:
                    found.append(text)
    return found


def fold(text):
    return unicodedata.normalize("NFKC", text)


def nearness(a, b):
    return difflib.SequenceMatcher(None, a, b).ratio()


def main():
    image, crop, lang, mode = sys.argv[1:5]
    if mode == "digits":
        found = reads(image, crop, lang, ("300%", "200%", "100%"), ("-c", "tessedit_char_whitelist=0123456789"))
        print(f"read {found}", file=sys.stderr)
        if found:
            print(collections.Counter(found).most_common(1)[0][0])
        return 0 if found else 1
    found = reads(image, crop, lang)
    if mode == "expect":
        expected = fold(sys.argv[5])
        best = max(found, key=lambda t: nearness(t, expected), default="")
        print(f"read {found}", file=sys.stderr)
        return 0 if best and nearness(best, expected) >= 0.6 else 1
    titles = [fold(t) for t in open(sys.argv[5], encoding="utf-8").read().split() if t]
    expected = fold(sys.argv[6])
    # A title in ASCII (GOOD!, (^_^)/) is read in English and held to itself,
    # as an expected text is: the Japanese model makes kana of its marks,
    # nearer some short title than to it.
    if lang == "jpn" and expected.isascii():
        found = reads(image, crop, "eng")
        best = max(found, key=lambda t: nearness(t, expected), default="")
        print(f"read {found} in English; the table's {expected!r}", file=sys.stderr)
        return 0 if best and nearness(best, expected) >= 0.6 else 1
    if not found:
        print("read nothing", file=sys.stderr)
        return 1
    print(f"read {found}; the table's {expected!r}", file=sys.stderr)
    if nearest_of(found, expected, titles, edits):
        return 0
    # The Japanese model makes kana of a title's marks and Latin letters
    # (＜吉＞ read as く吉, μ吉 as ん吉), nearer some other title than to it; such
    # a title is held to the one read that matches it best, with those of its
    # characters read wrong or not at all costing half an edit.
    if all(kana_or_kanji(c) for c in expected):
        return 1
    return 0 if any(nearest_of([r], expected, titles, edits_past_marks) for r in found) else 1


def nearest_of(found, expected, titles, distance_of):
    """Whether EXPECTED is among the TITLES nearest the reads, and some of it was read."""
    # A title's distance is its distance from the read nearest it; OCR
    # mistakes a rare character for another, which costs each title alike.
    distance = {t: min(distance_of(r, t) for r in found) for t in titles}
    best = min(distance.values())
    nearest = [t for t in titles if distance[t] == best]
    print(f"  {found}: nearest titles {nearest} ({best} edits)", file=sys.stderr)
    # Some of it was read: fewer edits than it has characters, or, for a
    # title of one character read beside a stray mark, the title itself.
    return expected in nearest and (best < len(expected) or any(expected in r for r in found))


def kana_or_kanji(c):
    return "\u3040" <= c <= "\u30ff" or "\u3400" <= c <= "\u9fff" or c in "々〆"


def edits(a, b):
    return weighted_edits(a, b, [1] * len(b))


def edits_past_marks(read, title):
    return weighted_edits(read, title, [1 if kana_or_kanji(c) else 0.5 for c in title])


def weighted_edits(read, title, weight):
    """Edits from READ to TITLE, a character of the title wrong or missing
    costing its weight, one too many in the read costing one."""
    row = [0.0]
    for w in weight:
        row.append(row[-1] + w)
    for c in read:
        previous, row[0] = row[0], row[0] + 1
        for j, (t, w) in enumerate(zip(title, weight), 1):
            previous, row[j] = row[j], min(row[j] + 1, row[j - 1] + w, previous + (w if c != t else 0))
    return row[-1]


if __name__ == "__main__":
    sys.exit(main())
