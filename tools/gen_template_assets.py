#!/usr/bin/env python3
"""Writes the sample assets of the app template's screens under assets/: the layouts of the
common alert, the daily bonus, the get-diamonds popover, the common top bar and its flying
diamond, the drop-diamond node, the get-bonus button and the handbook (our JSON layout format
at the ".csb" paths the template asks for, with the node names, callback names and animations
those screens use), their pictures and the handbook table "GameData/SubGameInfo.csv".

Called by tools/gen_assets.py; run alone: python3 tools/gen_template_assets.py [--out DIR].
The output is deterministic.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tpl_chest_screens  # noqa: E402
from gen_checkpoint_assets import ROOT, W, H, button, node, png, sprite, write_bytes, write_json  # noqa: E402
import tpl_prompts  # noqa: E402
import tpl_display_popups  # noqa: E402
import tpl_celebrate_brand  # noqa: E402
import tpl_old_screens  # noqa: E402

UI = "Ccs/Extension/UICommon/"
AD = "Ccs/Extension/AdModule/"
PACK = "Ccs/Extension/Pack/"
PIC = "ImagesExtension/template/"
SUB_GAMES = [(1, "Odd One Out", "odd"), (2, "Card Memory", "memory"), (3, "Sorting", "sorting"),
             (4, "Whack", "whack"), (5, "Tilt Jump", "tilt")]


def doc(reader, name, children, size=(W, H), kind="Node", animations=(), tracks=(), **root):
    r = {"type": kind, "customClass": reader, "name": name, "size": list(size), "children": children}
    r.update(root)
    d = {"type": "Layout", "version": 1, "root": r}
    if animations:
        d["fps"] = 60
        d["animations"] = [dict(zip(("name", "start", "end", "loop"), a)) for a in animations]
        d["tracks"] = list(tracks)
    return d


def key(frame, *value):
    return {"frame": frame, "value": list(value)}


def scale_in_out(show, hide):
    """A pop-up's appearing animation (frames 0-20) and its disappearing one (21-36)."""
    return ([(show, 0, 20, False), (hide, 21, 36, False)],
            [{"node": "", "property": "scale", "keys": [key(0, 0), key(20, 1), key(21, 1), key(36, 0)]}])


def text(name, value, pos, size=16):
    return node("Text", name, text=value, fontSize=size, position=list(pos))


def pictures(out):
    for rel, size, rgba in [
            ("frame.png", (240, 200), (250, 240, 220, 255)), ("ok.png", (100, 40), (90, 200, 90, 255)),
            ("close.png", (30, 30), (220, 80, 80, 255)), ("diamond.png", (24, 24), (80, 180, 250, 255)),
            ("panel.png", (W, 50), (60, 60, 90, 255)), ("button.png", (40, 40), (250, 200, 60, 255)),
            ("video.png", (110, 44), (250, 130, 40, 255)), ("play.png", (110, 44), (120, 90, 220, 255)),
            ("getit.png", (60, 60), (240, 90, 160, 255)), ("row.png", (300, 70), (230, 230, 230, 255)),
            ("new.png", (30, 16), (250, 60, 60, 255)), ("bg.png", (W, H), (120, 170, 120, 255))]:
        png(out, PIC + rel, size[0], size[1], rgba)
    png(out, "ImagesExtension/adModule/dailyBonus/map_szq.png", 20, 20, (250, 60, 60, 255))
    png(out, "extensions/adModule/adgetbonus/ui_getit_1.png", 60, 60, (240, 90, 160, 255))
    png(out, "extensions/adModule/adgetbonus/ui_getit.png", 40, 20, (250, 250, 250, 255))
    for _, _, icon in SUB_GAMES:
        png(out, "ImagesExtension/handbook/%s.png" % icon, 60, 60, (100, 150, 200, 255))


def common_alert(out):
    anims, tracks = scale_in_out("showAlert", "hideAlert")
    write_json(out, UI + "CommonAlertNode/CommonAlertNode.csb", doc("CommonAlertNodeReader", "CommonAlertNode", [
        sprite("bg", PIC + "frame.png", (0, 0)),
        text("Text_1", "", (0, 30)),
        button("okButton", PIC + "ok.png", (0, -60)),
        button("closeButton", PIC + "close.png", (105, 85), "closeButton"),
    ], size=(0, 0), animations=anims, tracks=tracks))


def daily_bonus(out):
    anims, tracks = scale_in_out("animation1", "animation2")
    write_json(out, UI + "DailyBonusNode/DailyBonusNode.csb", doc("DailyBonusNodeReader", "DailyBonusNode", [
        sprite("bg", PIC + "frame.png", (0, 0)),
        text("title", "Daily Bonus", (0, 70)),
        button("videoButton", PIC + "video.png", (0, -60), "wathcVideo"),
        button("closeButton", PIC + "close.png", (105, 85), "canceVideo"),
    ], size=(0, 0), animations=anims, tracks=tracks))


def fly_diamond(out):
    write_json(out, UI + "CommonUILayer/FlyDiamondNode.csb", doc("", "FlyDiamondNode", [
        sprite("diamond", PIC + "diamond.png", (0, 0)),
    ], size=(24, 24), animations=[("rotate", 0, 60, True)],
        tracks=[{"node": "", "property": "rotation", "keys": [key(0, 0), key(60, 360)]}]))


def diamond_alert(out):
    anims, tracks = scale_in_out("animation0", "animation1")
    write_json(out, PACK + "IAP/DiamondAlertNode/DiamondAndroidAlertNode.csb", doc(
        "DiamondAndroidAlertNodeReader", "DiamondAndroidAlertNode", [
            sprite("bg", PIC + "frame.png", (0, 0)),
            button("watchButton", PIC + "video.png", (0, 20), "watchButton",
                   children=[sprite("diamond2", PIC + "diamond.png", (90, 22))]),
            button("playButton", PIC + "play.png", (0, -40), "playButton",
                   children=[sprite("diamond1", PIC + "diamond.png", (90, 22))]),
            button("closeButton", PIC + "close.png", (105, 85), "overButton"),
        ], size=(0, 0), animations=anims, tracks=tracks))


def common_ui(out):
    panel = lambda name, x: node("Panel", name, size=[W // 3, 50], position=[x, H - 50])  # noqa: E731
    write_json(out, UI + "CommonUILayer/CommonUILayer.csb", doc("CommonUILayerReader", "CommonUILayer", [
        panel("TopPanel", 0), panel("TopPanel2", W // 3), panel("TopPanel3", 2 * W // 3),
        button("backButton", PIC + "button.png", (25, H - 25)),
        button("nextButton", PIC + "button.png", (W - 25, H - 25)),
        button("closeButton", PIC + "button.png", (W - 70, H - 25)),
        button("skipButton", PIC + "button.png", (W - 115, H - 25)),
        button("miniButton", PIC + "button.png", (25, 25), "miniGameCallback"),
        button("moreButton", PIC + "button.png", (W - 25, 25), "moreCallback"),
        node("Node", "TopCenterPanel", position=[W // 2, H - 25], children=[
            node("Node", "diamondBg", position=[-30, 0], children=[sprite("ui_zsd_10", PIC + "diamond.png", (0, 0))]),
            node("Node", "creatDiamondPos", position=[0, -60]),
            text("diamondValue", "0", (10, 0)),
            button("addButton", PIC + "button.png", (60, 0), "buyDiamondCallback"),
        ]),
    ], kind="Layer", animations=[("showAnimation", 0, 20, False), ("hideWithoutAnimation", 21, 22, False)],
        tracks=[{"node": "TopCenterPanel", "property": "opacity", "keys": [key(0, 0), key(20, 255), key(21, 0)]}]))


def drop_diamond(out):
    write_json(out, AD + "DropDiamondNode/DropDiamondNode.csb", doc("DropDiamondNodeReader", "DropDiamondNode", [
        button("diamondButton", PIC + "diamond.png", (0, 0), "showVideo"),
    ], size=(24, 24), animations=[("rotate", 0, 60, True)],
        tracks=[{"node": "diamondButton", "property": "rotation", "keys": [key(0, -15), key(30, 15), key(60, -15)]}]))


def get_bonus(out):
    write_json(out, AD + "ADGetBonusNode/ADGetBonusNode.csb", doc("ADGetBonusNodeReader", "ADGetBonusNode", [
        sprite("ui_getit", PIC + "getit.png", (0, 0)),
        button("bonusButton", PIC + "getit.png", (0, 0), "showVideo", opacity=0),
    ], size=(60, 60), animations=[("breathe", 0, 120, True)],
        tracks=[{"node": "", "property": "scale", "keys": [key(0, 1), key(60, 1.05), key(120, 0.95)]}]))


def handbook(out):
    write_json(out, PACK + "HandBookScene/HandBookScene.csb", doc("HandBookSceneReader", "HandBookScene", [
        sprite("bg", PIC + "bg.png", (W // 2, H // 2)),
        node("Node", "listHolder", tag=2, children=[
            node("ListView", "ListView", size=[300, 420], position=[W // 2, 10]),
        ]),
        button("closeButton", PIC + "close.png", (W - 20, H - 20), "onCloseButton"),
    ], kind="Layer"))
    write_json(out, PACK + "HandBookScene/HandBookNode.csb", doc("HandBookNodeReader", "HandBookNode", [
        sprite("row", PIC + "row.png", (150, 35)),
        sprite("pic", PIC + "getit.png", (40, 35)),
        text("description", "", (170, 35)),
        sprite("new", PIC + "new.png", (280, 55)),
        button("button", PIC + "row.png", (150, 35), "onPlayButton", opacity=0),
    ], size=(300, 70)))
    rows = ["no,title,icon,introResources,description"]
    for no, title, icon in SUB_GAMES:
        rows.append('%d,%s,ImagesExtension/handbook/%s.png,intro/%s,"%s, a mini-game"' % (no, title, icon, icon, title))
    write_bytes(out, "GameData/SubGameInfo.csv", ("\n".join(rows) + "\n").encode("utf-8"))


def write(out):
    pictures(out)
    common_alert(out)
    daily_bonus(out)
    fly_diamond(out)
    diamond_alert(out)
    common_ui(out)
    drop_diamond(out)
    get_bonus(out)
    handbook(out)
    tpl_prompts.write(out)
    tpl_display_popups.write(out)
    tpl_celebrate_brand.write(out)
    tpl_old_screens.write(out)
    tpl_chest_screens.write(out)


if __name__ == "__main__":
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--out", default=os.path.join(ROOT, "assets"))
    write(ap.parse_args().out)
