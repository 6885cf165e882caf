#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The omikuji developers
# SPDX-License-Identifier: MIT
"""Reads a text from a region of a screenshot with tesseract, as a user reads it.

read_text.py IMAGE CROP LANG expect TEXT
    succeeds when one of the reads is near TEXT (most of its characters, in
    order);
read_text.py IMAGE CROP LANG nearest TITLES EXPECTED
    succeeds when, of the lines of the file TITLES, EXPECTED is the one
    nearest the best read.
Tesseract's reading of CJK text depends on the scale and on how the region is
cut, so each region is read at a few scales, as one line and as one word.
"""
import difflib
import subprocess
import sys
import tempfile


def reads(image, crop, lang):
    found = []
    with tempfile.TemporaryDirectory() as tmp:
        for scale in ("300%", "100%", "50%"):
            png = f"{tmp}/region.png"
            subprocess.run(["convert", image, "-crop", crop, "+repage", "-resize", scale,
                            "-colorspace", "Gray", "-bordercolor", "white", "-border", "30", png],
                           check=True)
            for psm in ("7", "8"):
                out = subprocess.run(["tesseract", png, "-", "-l", lang, "--psm", psm],
                                     capture_output=True, text=True).stdout
                text = "".join(out.split())
                if text:
                    found.append(text)
    return found


def nearness(a, b):
    return difflib.SequenceMatcher(None, a, b).ratio()


def main():
    image, crop, lang, mode = sys.argv[1:5]
    found = reads(image, crop, lang)
    if mode == "expect":
        expected = sys.argv[5]
        best = max(found, key=lambda t: nearness(t, expected), default="")
        print(f"read {found}", file=sys.stderr)
        return 0 if best and nearness(best, expected) >= 0.6 else 1
    titles = [t for t in open(sys.argv[5], encoding="utf-8").read().split() if t]
    expected = sys.argv[6]
    # The read nearest any title is the one to judge by.
    pairs = [(nearness(r, t), r, t) for r in found for t in titles]
    if not pairs:
        print("read nothing", file=sys.stderr)
        return 1
    score, read, title = max(pairs)
    print(f"read {read!r}: nearest title {title!r} ({score:.2f}); the table's {expected!r}", file=sys.stderr)
    return 0 if score > 0 and nearness(read, expected) == score else 1


if __name__ == "__main__":
    sys.exit(main())
