#!/usr/bin/env python3
"""Writes odd picture out's sample pictures under assets/MiniGames/FindDifferences/: "a1.png" to
"a24.png" (eight pairs of three, one size) and the two pick marks. Called by gen_assets.py."""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_checkpoint_assets import png  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BASE = "MiniGames/FindDifferences/"
SIZE = 50  # a 4 x 4 grid with its gaps fits the 320-point design width


def write(out):
    for n in range(1, 25):
        png(out, BASE + "a%d.png" % n, SIZE, SIZE, (40 + 8 * n, 120 + 4 * (n % 3), 200 - 6 * n, 255))
    png(out, BASE + "select1.png", SIZE + 6, SIZE + 6, (220, 40, 40, 255))
    png(out, BASE + "select2.png", SIZE + 6, SIZE + 6, (40, 200, 60, 255))


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--out", default=os.path.join(ROOT, "assets"))
    write(ap.parse_args().out)


if __name__ == "__main__":
    main()
