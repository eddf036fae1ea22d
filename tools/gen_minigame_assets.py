#!/usr/bin/env python3
"""Writes the sample assets of the mini-game shell and its games under assets/: the three
mini-game tables ("GameData/MiniGameInfo.csv", "GameData/MiniGameUpgradeInfo.csv",
"GameData/MiniLevelInfo.csv"), the common pictures of "MiniGames/UICommon/" (menu, reminder,
count-down, heads-up display, pause, game over, result, medals, pop-ups), the particle files,
the tips, pause and over panels of "Ccs/Extension/UICommon/MiniGameNode/" with their
"baseplate" and "nativePanel" nodes, and the card memory pictures.

Called by tools/gen_assets.py (write(out)); run alone: python3 tools/gen_minigame_assets.py
[--out DIR]. The output is deterministic.
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_assets import write_csv as table  # noqa: E402
from gen_story_assets import jpeg_header, node, png, write_bytes, write_json  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
COMMON = "MiniGames/UICommon/"
CARDS = "MiniGames/CardMemory/"
PANELS = "Ccs/Extension/UICommon/MiniGameNode/"
# gameId: 1 odd picture out, 2 card memory, 3 sorting, 4 whack, 5 tilt jump, 6 bird flight,
# 7 fishing, 8 brick breaker, 11 jump ladder; 12 (kart runner) is not in the menu.
ORDER = [2, 1, 3, 4, 5, 6, 7, 8, 11, 12]
# Card memory starts at 60 and pays the whole cap at 60.
MAX_SCORE = {2: 60}


def tables(out):
    rows = [{"order": i + 1, "gameId": g, "needLevel": 1, "maxDiamond": 5, "maxGold": 100,
             "targetScore": 20 + 10 * i, "firstRewardBonus": 3, "firstRewardTarget": 10,
             "visible": 0 if g == 12 else 1, "maxScore": MAX_SCORE.get(g, 9999), "dayFirstRewardDivided": "1.0"}
            for i, g in enumerate(ORDER)]
    table(out, "MiniGameInfo.csv", ["order", "gameId", "needLevel", "maxDiamond", "maxGold", "targetScore",
                                    "firstRewardBonus", "firstRewardTarget", "visible", "maxScore",
                                    "dayFirstRewardDivided"], rows)
    # Medal thresholds 10, 30, 60, 100 (a round pays at most 5).
    totals = [10, 30, 60, 100]
    table(out, "MiniGameUpgradeInfo.csv", ["modalLevel", "exp", "expTotal"],
          [{"modalLevel": i + 1, "exp": t - (totals[i - 1] if i else 0), "expTotal": t} for i, t in enumerate(totals)])
    table(out, "MiniLevelInfo.csv", ["level", "gameId", "target"],
          [{"level": lv, "gameId": g, "target": 10 * lv} for lv, g in enumerate([2, 1, 3, 4, 2, 5], 1)])


def common_images(out):
    def pic(name, w, h, rgba=(200, 200, 200, 255)):
        png(out, COMMON + name, w, h, rgba)

    for gid in range(1, 13):
        pic("game%d.png" % gid, 120, 120, (60 + gid * 15, 120, 200, 255))
        pic("name%d.png" % gid, 140, 40, (250, 250, 250, 255))
        pic("remind%d.png" % gid, 240, 200, (230, 220, 180, 255))
    for prefix, w, h in (("score_", 16, 22), ("time_", 18, 24), ("hs_", 14, 20), ("whiteNumber_", 18, 24),
                         ("mini_lv_", 12, 16), ("mini_ui_xsz_", 12, 16)):
        for d in range(10):
            pic("%s%d.png" % (prefix, d), w, h, (255, 255, 255, 255))
    sizes = {
        # menu
        "gbar1.png": (150, 150), "gbar2.png": (150, 150), "gbar3.png": (150, 150), "bar1.png": (320, 60),
        "goldbar.png": (140, 40), "guanbi1.png": (50, 50), "hua2.png": (120, 40), "mg_ui_zs_1.png": (24, 24),
        "mg_ui_jb_1.png": (24, 24), "gem1.png": (30, 30), "gem2.png": (30, 30), "bg.png": (320, 480),
        "mini_ui_lvdx.png": (60, 30), "mini_ui_newbq.png": (70, 30),
        # reminder and count-down
        "gamenamebar.png": (180, 50), "start.png": (90, 50), "ui_fst.png": (200, 80),
        "daojishi_3.png": (120, 150), "daojishi_2.png": (120, 150), "daojishi_1.png": (120, 150),
        "GO.png": (160, 150), "shouzhi1.png": (60, 80), "shouzhi2.png": (60, 80),
        # heads-up display and pause
        "ui_ad.png": (320, 10), "ui_add.png": (320, 20), "gamebar1.png": (320, 60), "pause1.png": (44, 44),
        "pause2.png": (44, 44), "clock.png": (36, 36), "levelwz.png": (60, 24), "sc.png": (60, 24),
        "targetbar.png": (120, 30), "dbar.png": (160, 50), "pause.png": (100, 30), "x1.png": (40, 40),
        "x2.png": (40, 40), "re1.png": (120, 50), "re2.png": (120, 50), "quit1.png": (120, 50),
        "quit2.png": (120, 50),
        # game over and result
        "gameOver.png": (200, 60), "newzi.png": (160, 30), "ok1.png": (100, 46), "ok2.png": (100, 46),
        "ui_bg.png": (320, 200), "gfbarnew.png": (260, 320), "hs.png": (80, 24), "ui_jsjd.png": (160, 24),
        "ui_jsjd_1.png": (150, 16), "ui_sgt.png": (140, 140), "ui_ssgt.png": (30, 30), "ui_ic_1.png": (320, 90),
        "ui_ic_2.png": (320, 90), "ui_ic_3.png": (320, 90), "ui_shine_1.png": (300, 80),
        "ui_shine_2.png": (300, 80), "ui_shine_3.png": (300, 80), "ui_playbtn.png": (80, 40),
        # the target panel of the result
        "resultBar.png": (260, 300), "success.png": (180, 50), "failed.png": (180, 50), "score.png": (80, 24),
        "targetscore.png": (120, 24), "rdone1.png": (100, 46), "rdone2.png": (100, 46),
        # box, prop and price pop-ups
        "boxBar.png": (280, 300), "choose.png": (160, 30), "done1.png": (100, 44), "done2.png": (100, 44),
        "congrat.png": (180, 36), "sorry.png": (180, 36), "mb1.png": (260, 220), "win1.png": (110, 44),
        "win2.png": (110, 44), "mb.png": (260, 300), "ZI2.png": (180, 30), "tiao1.png": (200, 36),
        "ZI1.png": (180, 40), "play1.png": (110, 44), "play2.png": (110, 44), "unlock1.png": (110, 44),
        "unlock2.png": (110, 44), "unlock3.png": (110, 44),
    }
    for i in range(1, 6):
        sizes["xz%d.png" % i] = (100, 100)
    for i in range(1, 5):
        sizes["ui_jb_%d.png" % i] = (34, 34)
        sizes["ui_jbb_%d.png" % i] = (90, 90)
    for name, (w, h) in sorted(sizes.items()):
        pic(name, w, h)
    jpeg_header(out, COMMON + "tsbg.jpg", 320, 480)
    jpeg_header(out, COMMON + "gamebg.jpg", 320, 480)
    particles = {"gold.plist": (0.4, 0.4), "PartyString1.plist": (1.0, 0.8)}
    for i in range(2, 6):
        particles["PartyString%d.plist" % i] = (1.0, 0.8)
    for name, (duration, life) in sorted(particles.items()):
        write_bytes(out, COMMON + name, (json.dumps({"duration": duration, "particleLifespan": life,
                                                     "particleLifespanVariance": 0.1}, sort_keys=True)
                                         + "\n").encode("utf-8"))


def panels(out):
    # Each panel: a plate "baseplate" and, in the native forms, an ad frame "nativePanel".
    def panel(name, plate, native):
        children = [node("Sprite", "baseplate", image=COMMON + "gfbarnew.png", position=[0, 0],
                         size=list(plate))]
        if native:
            children.append(node("Panel", "nativePanel", anchor=[0.5, 0.5], position=[0, -plate[1] / 2 - 60],
                                 size=[240, 110]))
        write_json(out, PANELS + name, {"type": "Layout", "version": 1,
                                        "root": node("Node", name[:-4], size=[0, 0], children=children)})

    for kind in ("Tips", "Pause", "Over"):
        plate = (260, 320) if kind == "Tips" else (260, 240)
        panel("MiniGameCommon%sNode.csb" % kind, plate, False)
        panel("MiniGameNative%sNode.csb" % kind, plate, True)


def card_memory(out):
    png(out, CARDS + "p19.png", 56, 76, (40, 90, 160, 255))
    for i in range(1, 19):
        png(out, CARDS + "p%d.png" % i, 56, 76, (120 + i * 7, 200 - i * 5, 90, 255))


def write(out):
    tables(out)
    common_images(out)
    panels(out)
    card_memory(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--out", default=os.path.join(ROOT, "assets"))
    write(ap.parse_args().out)


if __name__ == "__main__":
    main()
