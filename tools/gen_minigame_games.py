#!/usr/bin/env python3
"""Writes the sample pictures of the mini-games beyond card memory under assets/MiniGames/,
one function per game, sized for the 320 x 480 design frame. Called by gen_assets.py."""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_checkpoint_assets import png  # noqa: E402
from gen_story_assets import jpeg_header  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def find_differences(out):
    base = "MiniGames/FindDifferences/"
    size = 50  # a 4 x 4 grid with its gaps fits the design width
    for n in range(1, 25):
        png(out, base + "a%d.png" % n, size, size, (40 + 8 * n, 120 + 4 * (n % 3), 200 - 6 * n, 255))
    png(out, base + "select1.png", size + 6, size + 6, (220, 40, 40, 255))
    png(out, base + "select2.png", size + 6, size + 6, (40, 200, 60, 255))


def sorting(out):
    base = "MiniGames/Sorting/"
    for n in range(1, 17):
        png(out, base + "d%d.png" % n, 40, 40, (30 + 12 * n, 200 - 10 * n, 90 + 5 * n, 255))
    png(out, base + "kuang.png", 80, 200, (120, 90, 60, 255))
    png(out, base + "xiangzi.png", 70, 60, (160, 110, 60, 255))


def whack(out):
    base = "MiniGames/WhackBoo/"
    png(out, base + "dong2.png", 90, 50, (70, 50, 30, 255))
    png(out, base + "dong1.png", 90, 24, (110, 80, 50, 255))
    items = {"coins1.png": (240, 200, 40), "coinsx2.png": (250, 160, 20), "coins2.png": (120, 180, 240),
             "time.png": (60, 200, 90), "bomb.png": (40, 40, 40), "boom.png": (240, 90, 30)}
    for name, rgb in sorted(items.items()):
        png(out, base + name, 60, 60, rgb + (255,))
    for d in range(10):
        png(out, base + "h_%d.png" % d, 14, 20, (255, 240, 120, 255))
        png(out, base + "%d.png" % d, 14, 20, (255, 255, 255, 255))
    png(out, base + "jia.png", 14, 20, (120, 255, 120, 255))
    png(out, base + "jian.png", 14, 20, (255, 120, 120, 255))
    png(out, base + "s.png", 14, 20, (255, 255, 255, 255))


def brick_breaker(out):
    base = "MiniGames/BreakOut/"
    png(out, base + "bj.png", 320, 480, (30, 40, 70, 255))
    for n in range(1, 6):
        png(out, base + "zhuankuai%d.png" % n, 24, 12, (60 + 35 * n, 200 - 30 * n, 90 + 20 * n, 255))
    png(out, base + "hengtiao.png", 60, 10, (230, 230, 230, 255))
    png(out, base + "tiao.png", 40, 6, (150, 150, 160, 255))
    png(out, base + "qiu.png", 10, 10, (250, 250, 200, 255))
    png(out, base + "daoju3.png", 16, 16, (80, 220, 80, 255))
    png(out, base + "daoju1.png", 16, 16, (220, 80, 80, 255))
    png(out, base + "daoju2.png", 12, 24, (240, 140, 40, 255))


def jump_ladder(out):
    base = "MiniGames/JumpLadder/"
    png(out, base + "beijing.png", 320, 480, (120, 180, 230, 255))
    png(out, base + "zhongjing.png", 320, 200, (90, 160, 90, 255))
    for n in range(1, 6):
        png(out, base + "yun%d.png" % n, 56, 30, (250, 250, 250 - 30 * (n == 5), 255))
    png(out, base + "zd.png", 20, 20, (30, 30, 30, 255))
    for n in range(1, 11):
        png(out, base + "daoju%d.png" % n, 20, 20, (200, 20 * n, 60, 255))
    for n in range(1, 7):
        png(out, base + "beidaoju%d.png" % n, 40, 40, (180, 200, 30 * n, 255))
    for n in range(1, 5):
        png(out, base + "ren%d.png" % n, 30, 40, (220, 120, 40 + 30 * n, 255))
        png(out, base + "anniu%d.png" % n, 80, 50, (60 + 40 * n, 90, 160, 255))
    for n in range(1, 4):
        png(out, base + "baozha_%d.png" % n, 50, 50, (250, 120 + 40 * n, 30, 255))


def bird_fly(out):
    base = "MiniGames/BirdFly/"
    png(out, base + "beijing.png", 320, 480, (130, 190, 240, 255))
    png(out, base + "qianjing.png", 64, 40, (80, 150, 60, 255))
    for n in range(1, 5):
        png(out, base + "n%d.png" % n, 30, 24, (240, 200 - 30 * n, 40, 255))
    png(out, base + "xin.png", 20, 20, (250, 220, 40, 255))
    png(out, base + "qiqiu1.png", 20, 26, (250, 250, 250, 255))
    png(out, base + "qiqiu2.png", 20, 26, (30, 30, 30, 255))
    png(out, base + "xian1.png", 2, 20, (200, 200, 200, 255))
    png(out, base + "xian2.png", 2, 20, (60, 60, 60, 255))
    png(out, base + "wuyun.png", 50, 30, (90, 90, 110, 255))
    for name in ("add1", "add3", "reduce3"):
        png(out, base + name + ".png", 24, 14, (250, 120 if name == "reduce3" else 230, 60, 255))
    png(out, base + "dian1.png", 30, 30, (250, 250, 120, 255))
    png(out, base + "dian2.png", 30, 30, (250, 250, 200, 255))
    for n in range(1, 4):
        png(out, base + "yun%d.png" % n, 60, 30, (245, 245, 250 - 10 * n, 255))
    for n in range(3, 6):
        png(out, base + "bj%d.png" % n, 80, 60, (70 + 20 * n, 140, 80, 255))


def fishing(out):
    base = "MiniGames/Fishing/"
    jpeg_header(out, base + "sea.jpg", 320, 340)
    jpeg_header(out, base + "bg.jpg", 320, 150)
    png(out, base + "chuan.png", 90, 50, (150, 100, 50, 255))
    png(out, base + "xian.png", 2, 4, (240, 240, 240, 255))
    png(out, base + "gou.png", 10, 14, (120, 120, 130, 255))
    for n in range(1, 17):
        w, h = (30, 16) if n <= 5 else (50, 26)  # small fish 1 to 5, big 6 to 16
        png(out, base + "y%d.png" % n, w, h, (60 + 10 * n, 120, 220 - 8 * n, 255))
    for g in (11, 12):
        for k in range(1, 5):
            png(out, base + "y%d_%d.png" % (g, k), 50, 26, (250, 200 + 10 * k, 40, 255))
    for n in range(1, 4):
        png(out, base + "beike%d.png" % n, 30, 20, (230, 180 + 20 * n, 200, 255))
    png(out, base + "pao.png", 12, 12, (200, 230, 250, 255))
    for name in ("j2", "j5", "j10", "j5s"):
        png(out, base + name + ".png", 20, 14, (250, 240, 90, 255))


def tilt_jump(out):
    base = "MiniGames/Jump/"
    for n in range(1, 6):
        png(out, base + "dh%d.png" % n, 24, 30, (230, 90 + 25 * n, 60, 255))
    png(out, base + "d10.png", 30, 8, (120, 80, 40, 255))
    for n in range(1, 17):
        png(out, base + "d%d.png" % n, 30, 8, (100 + 8 * n, 80, 40, 255))
    for n in range(2, 5):
        png(out, base + "yun%d.png" % n, 60, 30, (245, 245, 250, 255))
    png(out, base + "bj1.png", 320, 480, (150, 200, 240, 255))
    png(out, base + "bj3.png", 320, 480, (170, 215, 245, 255))


def write(out):
    find_differences(out)
    sorting(out)
    whack(out)
    brick_breaker(out)
    jump_ladder(out)
    bird_fly(out)
    fishing(out)
    tilt_jump(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--out", default=os.path.join(ROOT, "assets"))
    write(ap.parse_args().out)


if __name__ == "__main__":
    main()
