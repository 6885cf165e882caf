#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

"""Reads how a text stands out in a region of a screenshot, as readability
guidelines measure contrast (1 to 21).

contrast.py IMAGE CROP reads LEAST
    prints "#text on #background: N:1" and succeeds when N is LEAST or more;
    the region's commonest colour is its background, the text's core the
    colour that stands out most from it (antialiased pixels lie in between);
contrast.py IMAGE CROP dark
    prints the background and succeeds when it is dark (lightness under 25 %);
contrast.py IMAGE CROP red
    succeeds when a red text shows in the region (50 pixels or more whose red
    is at least twice their green and their blue).
"""
import collections
import subprocess
import sys


def luminance(p):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in p)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def main(image, crop, mode, least=None):
    data = subprocess.run(["convert", image, "-crop", crop, "+repage", "-depth", "8", "rgb:-"],
                          check=True, capture_output=True).stdout
    pixels = collections.Counter(tuple(data[i:i + 3]) for i in range(0, len(data) - 2, 3))
    background = pixels.most_common(1)[0][0]
    if mode == "red":
        red = sum(n for (r, g, b), n in pixels.items() if r >= 128 and r >= 2 * max(g, b))
        print("%d red pixels" % red)
        return red >= 50
    if mode == "dark":
        print("background #%02x%02x%02x" % background)
        return (max(background) + min(background)) / 2 < 0.25 * 255
    # A stray pixel or two is no text.
    text = max((p for p, n in pixels.items() if n >= 3), key=lambda p: contrast(p, background))
    ratio = contrast(text, background)
    print("#%02x%02x%02x on #%02x%02x%02x: %.2f:1" % (*text, *background, ratio))
    return ratio >= float(least)


if __name__ == "__main__":
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    sys.exit(0 if main(*sys.argv[1:]) else 1)
