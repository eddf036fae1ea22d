#!/usr/bin/env python3
"""Writes the sample assets of the checkpoint framework and the build-tent level under
assets/: the checkpoint scene, tool tray, top bar, rating and congratulation layouts (our JSON
layout format at the ".csb" paths the game asks for), the win and count-down skeleton, the
build-tent layout with its pictures, and the build-tent rows of "GameData/Function.csv" and
"GameData/BuildTent.csv".

Called by tools/gen_assets.py after its tool tables (write(out, lang)); run alone after it:
python3 tools/gen_checkpoint_assets.py [--out DIR]. The output is deterministic.

The build-tent layout is laid out so that the level can be won by dragging each tool onto
its target: every target has its own place in the upper part of the screen, away from the
tray along the bottom.
"""
import argparse
import csv
import importlib
import io
import json
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
W, H = 320, 480
# The template's celebration layer, embedded by the result screens as "FileNode_celebrate".
CELEBRATE_LAYOUT = "Ccs/Extension/UICommon/CelebrateParticlesLayer/CelebrateParticlesLayer.csb"
TENT = "Images/ui/dzp/tool/"
ARROW = "Images/ui/common/framework/jiantou/ui_comon_framework_jiantou_%d.png"
SPINE_NAMES = ["frogcrossriver", "buildtent", "catchearthworm", "makehammock", "catchfruits", "stargazing",
               "preparefood", "washbucket", "belost", "preparefishing", "harvestcarrots", "fightmosquitoes",
               "takethestove", "washcar", "fishing", "bbq", "carrepairing"]
FUNCTION_HEADER = ["ID", "iconBG", "normalIcon", "touchedIcon", "disableIcon", "matchType", "isDynamicRoot",
                   "endNodeRoot", "endNode", "arrowList", "arrowNode", "arrowScale", "soundPath", "actionType",
                   "extraParam", "extraParam1"]
LANGUAGE = {"Tap_Continue": ("Tap to continue", "点击继续", "タップして続ける")}


def write_bytes(out, rel, data):
    path = os.path.join(out, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def png(out, rel, width, height, rgba=(200, 200, 200, 255)):
    raw = b"".join(b"\x00" + bytes(rgba) * width for _ in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    write_bytes(out, rel, b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write_json(out, rel, doc):
    write_bytes(out, rel, (json.dumps(doc, indent=1, sort_keys=True, ensure_ascii=False) + "\n").encode("utf-8"))


def node(kind, name, **props):
    n = {"type": kind, "name": name}
    n.update(props)
    return n


def sprite(name, image, pos, **props):
    return node("Sprite", name, image=image, position=list(pos), **props)


def button(name, image, pos, callback=None, **props):
    b = node("Button", name, image=image, pressedImage=image, position=list(pos), **props)
    if callback:
        b["callbackType"] = "Click"
        b["callbackName"] = callback
    return b


def layout(reader, name, children, size=(W, H), **top):
    doc = {"type": "Layout", "version": 1,
           "root": {"type": "Layer", "customClass": reader, "name": name, "size": list(size), "children": children}}
    doc.update(top)
    return doc


def read_csv(out, name):
    path = os.path.join(out, "GameData", name)
    if not os.path.exists(path):
        return None, []
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f))
    return (rows[0], rows[1:]) if rows else (None, [])


def write_csv(out, name, header, rows):
    buf = io.StringIO()
    w = csv.writer(buf, lineterminator="\n")
    w.writerow(header)
    for r in rows:
        w.writerow(r)
    write_bytes(out, os.path.join("GameData", name), buf.getvalue().encode("utf-8"))


# ---- the build-tent level

# Where each target sits in the level layout (centre, 40 x 40 pictures unless stated).
def tent_targets():
    t = {}
    for k, tid in enumerate((2, 3, 4, 5)):
        t[tid] = ("PanelHocker", "SpriteHocker%d" % tid, (60 + 66 * k, 380))
    for k, tid in enumerate(range(13, 17)):
        t[tid] = ("PanelLine", "SpritePart%d" % tid, (40 + 80 * k, 440))
    for k, tid in enumerate(range(17, 21)):
        t[tid] = ("PanelLine", "SpritePart%d" % tid, (40 + 80 * k, 330))
    for k, tid in enumerate(range(23, 26)):
        t[tid] = ("PanelLine", "SpritePart%d" % tid, (60 + 100 * k, 150))
    for k, tid in enumerate(range(27, 30)):
        t[tid] = ("PanelLine", "SpritePart%d" % tid, (60 + 100 * k, 200))
    return t


NAILS = [("SpriteNail%d" % k, (40 + 80 * (k - 1), 140)) for k in range(1, 5)]
NAILS_OUT = [("SpriteNailOut%d" % k, (60 + 100 * (k - 1), 100)) for k in range(1, 4)]
STONES = [("SpriteStone%d" % k, (40 + 80 * (k - 1), 270)) for k in range(1, 5)]
STEPS = [(1, [1]), (2, [2, 3, 4, 5]), (3, [6, 7, 8]), (4, [9, 10, 11]), (5, [21]), (9, [12]),
         (6, [13, 14, 15, 16]), (7, [17, 18, 19, 20]), (8, [22]), (10, [23, 24, 25]), (11, [26]),
         (12, [27, 28, 29])]


def tent_tool_rows():
    rows = []
    targets = tent_targets()
    for tid in range(1, 30):
        icon = "Images/ui/dzp/icon/dzp_icon_%d.png" % tid
        root, ends, extra, match = "BuildTentLayer", "", "", 1
        if tid == 1:
            ends = "SpriteTent"
        elif tid in targets:
            root, ends = targets[tid][0], targets[tid][1]
        elif 6 <= tid <= 11:
            # two names: the stick grows in place, so it gets no silhouette
            ends, extra = "SpriteStick/SpriteStickHint", TENT + "gan/dzp_tool_gan_%d.png" % (tid - 5)
        elif tid == 12:
            ends = "SpriteBag"
        elif tid == 21:
            root, ends = "PanelNail", "/".join(n for n, _ in NAILS)
        elif tid == 26:
            root, ends = "PanelNailOutSide", "/".join(n for n, _ in NAILS_OUT)
        elif tid == 22:
            ends = "SpriteTent"
        rows.append([str(tid), "Images/ui/common/framework/tool_bg.png" if tid == 1 else "", icon, icon, icon,
                     str(match), "0", root, ends, "", "", "0.8", "sound/touch.mp3", "drag", extra, "0"])
    return rows


def build_tent_layout(out):
    targets = tent_targets()
    hocker = [sprite(name, TENT + "part.png", pos, visible=False)
              for tid, (panel, name, pos) in sorted(targets.items()) if panel == "PanelHocker"]
    line = [sprite(name, TENT + "part.png", pos, visible=False)
            for tid, (panel, name, pos) in sorted(targets.items()) if panel == "PanelLine"]
    stones = [sprite(name, TENT + "stone.png", pos, children=[
        button("ButtonStone%d" % k, TENT + "stone.png", (20, 20), visible=False, children=[
            sprite("SpriteJT", ARROW % 1, (20, 40))])]) for k, (name, pos) in enumerate(STONES, 1)]
    stones.append(node("Node", "NodeBackPos", position=[300, 240]))
    children = [
        sprite("SpriteBG", "Images/ui/dzp/dzp_bg.png", (160, 240)),
        sprite("SpriteTentShadow", TENT + "yingzi/dzp_tool_yz1.png", (160, 250)),
        sprite("SpriteTent", TENT + "zhangpeng/dzp_tool_zp_1.png", (160, 260), visible=False),
        sprite("SpriteBag", TENT + "daizi/dzp_tool_dz1.png", (280, 420), visible=False),
        node("Panel", "PanelHocker", size=[W, H], position=[0, 0], children=hocker),
        sprite("SpriteStickHint", TENT + "gan/dzp_tool_gan_0.png", (160, 200), visible=False, children=[
            sprite("SpriteStick", TENT + "gan/dzp_tool_gan_0.png", (20, 20), visible=False)]),
        node("Panel", "PanelNail", size=[W, H], position=[0, 0],
             children=[sprite(n, TENT + "dingzi/dzp_tool_dz1_1.png", p) for n, p in NAILS]),
        node("Panel", "PanelNailOutSide", size=[W, H], position=[0, 0],
             children=[sprite(n, TENT + "dingzi/dzp_tool_dz5_1.png", p) for n, p in NAILS_OUT]),
        node("Panel", "PanelLine", size=[W, H], position=[0, 0], children=line),
        node("Panel", "PanelStone", size=[W, H], position=[0, 0], children=stones),
        sprite("SpriteStoneBackBG", TENT + "stone_bg.png", (300, 240), visible=False,
               children=[sprite("SpriteStoneBack%d" % k, TENT + "stone.png", (20, 10 + 20 * k), visible=False)
                         for k in range(1, 5)]),
        button("ButtonCenter", TENT + "center.png", (160, 260), visible=False, children=[
            sprite("SpriteJT", ARROW % 1, (20, 40))]),
    ]
    write_json(out, "Ccs/Checkpoint/BuildTent/BuildTentLayer.csb",
               layout("BuildTentLayerReader", "BuildTentLayer", children))
    png(out, "Images/ui/dzp/dzp_bg.png", W, H, (120, 190, 110, 255))
    for rel in ["part.png", "stone.png", "center.png", "yingzi/dzp_tool_yz1.png", "yingzi/dzp_tool_yz2.png"]:
        png(out, TENT + rel, 40, 40, (150, 120, 80, 255))
    png(out, TENT + "stone_bg.png", 40, 100, (90, 90, 90, 255))
    for k in range(1, 9):
        png(out, TENT + "zhangpeng/dzp_tool_zp_%d.png" % k, 120, 90, (230, 120, 40, 255))
    for k in range(1, 4):
        png(out, TENT + "daizi/dzp_tool_dz%d.png" % k, 40, 40, (160, 100, 60, 255))
        png(out, TENT + "dzp_xzl_czi_dz%d.png" % k, 48, 48, (120, 120, 140, 255))
    png(out, "Images/ui/dzp/xzl/dzp_xzl_czi.png", 48, 48, (120, 120, 140, 255))
    for k in range(0, 7):
        png(out, TENT + "gan/dzp_tool_gan_%d.png" % k, 40, 40, (200, 180, 90, 255))
    for k in range(1, 8):
        for state in (1, 2):
            png(out, TENT + "dingzi/dzp_tool_dz%d_%d.png" % (k, state), 30, 30, (100, 100, 100, 255))
    for tid in range(1, 30):
        png(out, "Images/ui/dzp/icon/dzp_icon_%d.png" % tid, 48, 48, (40 + 7 * tid, 140, 200 - 5 * tid, 255))


def tables(out):
    header, rows = read_csv(out, "Function.csv")
    header = header or FUNCTION_HEADER
    kept = [r for r in rows if r and not (1 <= int(r[0]) <= 29)]
    write_csv(out, "Function.csv", header, tent_tool_rows() + kept)
    write_csv(out, "BuildTent.csv", ["ID", "functionList"],
              [[str(step), ",".join(str(t) for t in tools)] for step, tools in sorted(STEPS)])


def language(out, lang):
    if lang is not None:
        for key, (en, cn, jp) in sorted(LANGUAGE.items()):
            lang.key(key, en, cn, jp)
        return
    header, rows = read_csv(out, "Language.csv")
    if header is None:
        return
    known = {r[0] for r in rows if r}
    for key, (en, cn, jp) in sorted(LANGUAGE.items()):
        if key not in known:
            rows.append([key, en, cn, jp])
    write_csv(out, "Language.csv", header, sorted(rows))


# ---- the framework's screens

def win_skeleton(out):
    folder = "animation_camping_win"
    base = "spine/%s/%s" % (folder, folder)
    anims = {}
    for prefix in ("", "cn_", "jp_"):
        anims[prefix + "gameover_dad_in"] = {"duration": 1.5}
        for name in SPINE_NAMES:
            anims[prefix + "win_%s_in" % name] = {"duration": 1.5}
    for name in SPINE_NAMES:
        anims["start_%s" % name] = {"duration": 3.0}
    doc = {"skeleton": {"spine": "3.6"}, "bones": [{"name": "root"}],
           "slots": [{"name": "board", "bone": "root", "attachment": "board"}],
           "skins": {"default": {"board": {"board": {"width": 200, "height": 120}}}},
           "animations": anims}
    write_json(out, base + ".json", doc)
    atlas = ("%s.png\nsize: 200,120\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
             "board\n  rotate: false\n  xy: 0, 0\n  size: 200, 120\n  orig: 200, 120\n  offset: 0, 0\n  index: -1\n"
             % folder)
    write_bytes(out, base + ".atlas", atlas.encode())
    png(out, base + ".png", 200, 120, (250, 210, 80, 255))


def checkpoint_scene(out):
    children = [
        node("Panel", "PanelBlack", size=[W, 60], position=[0, H]),
        node("Panel", "MainPanel", size=[W, H], position=[0, 0]),
        node("Node", "UICommonNode", file="Ccs/CommonUI/NewCommonUILayer.csb"),
        node("Node", "CongratulationLayer", file="Ccs/CommonUI/CongratulationLayer.csb"),
        node("Node", "LabelTask", file="Ccs/CommonUI/LabelTaskIntroLayer.csb"),
        node("Panel", "StartGameLayer", size=[W, H], position=[0, 0], children=[
            node("Panel", "BgPanel", size=[W, H], position=[0, 0]),
            sprite("SpriteStart", "Images/ui/common/framework/start.png", (160, 240))]),
    ]
    write_json(out, "Ccs/Checkpoint/CheckpointBaseScene.csb",
               layout("CheckpointBaseReader", "CheckpointBase", children, fps=60,
                      animations=[{"name": "ShowUI", "start": 0, "end": 20}],
                      tracks=[{"node": "MainPanel", "property": "opacity",
                               "keys": [{"frame": 0, "value": [0]}, {"frame": 20, "value": [255]}]}]))
    png(out, "Images/ui/common/framework/start.png", 160, 80, (255, 255, 255, 255))


def tools_bar(out):
    children = [
        sprite("SpriteBarBG", "Images/ui/common/framework/bar_bg.png", (160, 0), visible=False, anchor=[0.5, 0]),
        node("Node", "MainPanel", size=[W, H], position=[0, 0]),
        node("Node", "WorldPanel", size=[W, H], position=[0, 0], visible=False),
        node("Node", "ArrowPanel", size=[W, H], position=[0, 0]),
    ]
    write_json(out, "Ccs/CommonUI/CommonToolsBarLayer.csb", layout("ToolsBarLayerReader", "ToolsBarLayer", children))
    write_bytes(out, "Particles/sanguang.plist",
                (json.dumps({"duration": 0.3, "particleLifespan": 0.2, "particleLifespanVariance": 0.1}) + "\n").encode())


def top_bar(out):
    ui = "Images/ui/common/button/"
    children = [
        node("Panel", "TopPanel", size=[W, 0], anchor=[0, 1], position=[0, H]),
        node("Panel", "TopPanel2", size=[W, 0], anchor=[0, 1], position=[0, H]),
        node("Panel", "TopPanel3", size=[W, 0], anchor=[0, 1], position=[0, H]),
        button("nextButton", ui + "ui_button_done.png", (290, 440), visible=False),
        button("miniButton", ui + "ui_minigame.png", (30, 380), "miniGameCallback"),
        button("moreButton", ui + "ui_more.png", (30, 440), "moreCallback"),
        button("closeButton", ui + "ui_close.png", (290, 380), visible=False),
        button("skipButton", ui + "ui_skip.png", (250, 440), visible=False),
        node("Panel", "TopCenterPanel", size=[160, 40], anchor=[0.5, 1], position=[160, H], children=[
            node("Node", "creatDiamondPos", position=[80, 0]),
            sprite("diamondBg", ui + "ui_diamond_bg.png", (80, 20), children=[
                sprite("ui_zsd_10", ui + "ui_zsd_10.png", (12, 12))]),
            node("Text", "diamondValue", text="0", position=[96, 20]),
            button("addButton", ui + "ui_add.png", (150, 20), "buyDiamondCallback"),
        ]),
    ]
    write_json(out, "Ccs/CommonUI/NewCommonUILayer.csb",
               layout("NewCommonUILayerReader", "NewCommonUILayer", children, fps=60,
                      animations=[{"name": "showAnimation", "start": 0, "end": 20},
                                  {"name": "hideWithoutAnimation", "start": 21, "end": 22}],
                      tracks=[{"node": "TopCenterPanel", "property": "visible",
                               "keys": [{"frame": 0, "value": True}, {"frame": 21, "value": False}]}]))
    write_json(out, "Ccs/Extension/UICommon/NewCommonUILayer/FlyDiamondNode.csb",
               {"type": "Layout", "version": 1,
                "root": {"type": "Node", "name": "FlyDiamondNode", "children": [
                    sprite("diamond", ui + "ui_zsd_10.png", (0, 0))]},
                "fps": 60, "animations": [{"name": "rotate", "start": 0, "end": 30, "loop": True}],
                "tracks": [{"node": "diamond", "property": "rotation",
                            "keys": [{"frame": 0, "value": [0]}, {"frame": 30, "value": [360]}]}]})
    for name, size in [("ui_button_done.png", (60, 40)), ("ui_xr_done_cn.png", (60, 40)), ("ui_xr_done_jp.png", (60, 40)),
                       ("ui_minigame.png", (44, 44)), ("ui_more.png", (44, 44)), ("ui_close.png", (44, 44)),
                       ("ui_skip.png", (44, 44)), ("ui_diamond_bg.png", (120, 30)), ("ui_zsd_10.png", (20, 20)),
                       ("ui_add.png", (24, 24))]:
        png(out, ui + name, size[0], size[1], (90, 160, 220, 255))


def rating(out):
    tck = "Images/ui/common/tck/"
    children = [
        node("Panel", "BgPanel", size=[W, H], position=[0, 0]),
        sprite("SpriteLogo", tck + "ui_tck_eng.png", (160, 380)),
        sprite("SpriteContent", tck + "ui_tck_z_e_1.png", (160, 320)),
        sprite("SpirteHint", tck + "ui_tck_z_e_2.png", (160, 200)),
        button("ButtonClose", tck + "ui_tck_close.png", (160, 120)),
        button("ButtonCheck", tck + "ui_tck_check.png", (60, 160), children=[
            sprite("SpriteClick", tck + "ui_tck_click.png", (12, 12), visible=False)]),
    ] + [button("ButtonStar%d" % k, tck + "ui_tck_xx_2.png", (40 + 60 * (k - 1), 260)) for k in range(1, 6)]
    write_json(out, "Ccs/CommonUI/RatingLayer.csb", layout("RatingLayerReader", "RatingLayer", children))
    for lang in ("ch", "jp", "eng"):
        png(out, tck + "ui_tck_%s.png" % lang, 200, 60)
    for lang in ("c", "j", "e"):
        for k in (1, 2):
            png(out, tck + "ui_tck_z_%s_%d.png" % (lang, k), 200, 40)
    for name in ("ui_tck_close.png", "ui_tck_check.png", "ui_tck_click.png", "ui_tck_xx_1.png", "ui_tck_xx_2.png"):
        png(out, tck + name, 40, 40, (240, 200, 60, 255))


def congratulation(out):
    ui = "Images/ui/common/button/"
    children = [
        node("Panel", "shadowPanel", size=[W, H], position=[0, 0], visible=False),
        button("Button_next", ui + "ui_tap_continue.png", (160, 240), "nextCallback", size=[W, H]),
        sprite("greenLight", ui + "ui_green_light.png", (160, 120), visible=False, children=[
            node("Text", "Title", text="", position=[100, 20])]),
        node("Node", "BtnNode", position=[160, 170], visible=False, children=[
            button("spineNext", ui + "win_button_next.png", (121, 0)),
            button("spineRetry", ui + "win_button_retry.png", (-121, 0)),
            button("Button_post", ui + "win_button_share.png", (0, -70), "shareCallback"),
        ]),
        button("Button_box", ui + "ui_more.png", (30, 440), "moreCallback"),
        button("Button_adplay", ui + "ui_4488q.png", (290, 440), "t4488qCallback", visible=False),
        node("Node", "FileNode_celebrate", file=CELEBRATE_LAYOUT, position=[160, 400], visible=False),
    ]
    write_json(out, "Ccs/CommonUI/CongratulationLayer.csb",
               layout("CongratulationLayerReader", "CongratulationLayer", children, fps=60,
                      animations=[{"name": "DisplayAct", "start": 0, "end": 30}],
                      tracks=[{"node": "greenLight", "property": "scale",
                               "keys": [{"frame": 0, "value": [0.5]}, {"frame": 30, "value": [1]}]}]))
    for name, size in [("ui_tap_continue.png", (W, H)), ("ui_green_light.png", (200, 40)),
                       ("win_button_next.png", (90, 50)), ("win_button_retry.png", (90, 50)),
                       ("win_button_share.png", (60, 40)), ("ui_4488q.png", (44, 44))]:
        png(out, ui + name, size[0], size[1], (250, 230, 120, 255))
    for lang in ("cn", "jp"):
        png(out, ui + "win_button_next_%s.png" % lang, 90, 50)
        png(out, ui + "win_button_retry_%s.png" % lang, 90, 50)


def display_interface(out):
    ui = "Images/ui/common/button/"
    children = [
        button("Button_next", ui + "ui_nextbtn.png", (160, 120)),
        button("Button_next_top", ui + "ui_nextbtn.png", (260, 430)),
        button("Button_post", ui + "win_button_share.png", (60, 120), "shareCallback"),
        button("Button_box", ui + "ui_more.png", (30, 440), "moreCallback"),
        button("Button_adplay", ui + "ui_4488q.png", (290, 380), "t4488qCallback", visible=False),
        node("Panel", "AdPanel", size=[280, 180], position=[20, 160]),
        node("Node", "FileNode_celebrate", file=CELEBRATE_LAYOUT, position=[160, 400], visible=False),
    ]
    write_json(out, "Ccs/CommonUI/DisplayInterface.csb",
               layout("DisplayInterfaceReader", "DisplayInterface", children, fps=60,
                      animations=[{"name": "DisplayAct", "start": 0, "end": 30},
                                  {"name": "next_top", "start": 31, "end": 60}]))
    for name in ("ui_nextbtn.png", "ui_nextbtn_cn.png", "ui_nextbtn_jp.png"):
        png(out, ui + name, 90, 50, (120, 200, 90, 255))


def replace_rows(out, name, first_id, last_id, header, rows):
    """Rewrites one level's id range of a shared table, keeping every other row."""
    old_header, old_rows = read_csv(out, name)
    header = old_header or header
    kept = [r for r in old_rows if r and not (first_id <= int(r[0]) <= last_id)]
    merged = sorted(kept + [[str(v) for v in r] for r in rows], key=lambda r: int(r[0]))
    write_csv(out, name, header, merged)


def level_modules():
    """The per-level generators in tools/levels/, in name order; each has write(out, lang)."""
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "levels")
    if not os.path.isdir(folder):
        return []
    if os.path.dirname(folder) not in sys.path:
        sys.path.insert(0, os.path.dirname(folder))
    names = sorted(f[:-3] for f in os.listdir(folder) if f.endswith(".py") and not f.startswith("_"))
    return [importlib.import_module("levels." + n) for n in names]


def write(out, lang=None):
    """Writes every checkpoint asset; returns the set of tool icons it names."""
    tables(out)
    language(out, lang)
    build_tent_layout(out)
    win_skeleton(out)
    checkpoint_scene(out)
    tools_bar(out)
    top_bar(out)
    rating(out)
    congratulation(out)
    display_interface(out)
    icons = set()
    for module in level_modules():
        icons |= module.write(out, lang) or set()
    return icons


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--out", default=os.path.join(ROOT, "assets"))
    write(ap.parse_args().out)


if __name__ == "__main__":
    main()
