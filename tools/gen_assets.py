#!/usr/bin/env python3
"""Writes the small sample packaged assets under assets/ (tables and images).

Run from anywhere: python3 tools/gen_assets.py [--out DIR]. The output is deterministic, so
a second run leaves the committed files unchanged.
"""
import argparse
import csv
import importlib
import json
import sys
import io
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Checkpoint level by id modulo 1000: (class word, English title).
LEVELS = {
    3: ("FrogCrossRiver", "Help the frog cross the river"),
    4: ("BuildTent", "Build the tent"),
    5: ("CatchEarthworm", "Catch earthworms"),
    6: ("MakeHammock", "Make a hammock"),
    7: ("CatchFruits", "Catch the fruits"),
    8: ("Stargazing", "Watch the stars"),
    9: ("PrepareFood", "Prepare the food"),
    10: ("WashBucket", "Wash the bucket"),
    11: ("Belost", "Find the lost map"),
    12: ("PrepareFishing", "Get ready to fish"),
    13: ("HarvestCarrots", "Harvest the carrots"),
    14: ("FightMosquitoes", "Fight the mosquitoes"),
    15: ("TakeTheStove", "Take the stove"),
    16: ("WashCar", "Wash the car"),
    17: ("Fishing", "Go fishing"),
    18: ("BBQ", "Have a barbecue"),
    19: ("CarRepairing", "Repair the car"),
}
STORY = list(range(1003, 1020))   # story checkpoints, one per level
EXTRA_CHECKPOINT = 2008           # the stargazing night of the second role: no rating screen
COUNTDOWN_LEVELS = {5, 7, 14, 17}
TWO_COLUMN_TABLES = ["BBQ", "BuildTent", "PrepareFishing", "PrepareFood", "TakeTheStove", "WashBucket"]
SEVEN_COLUMN_TABLES = ["CarRepairing", "MakeHammock", "Stargazing", "WashCar"]
LEVEL_ID_OF = {word: n for n, (word, _) in LEVELS.items()}


def write_csv(out, name, header, rows):
    buf = io.StringIO()
    w = csv.writer(buf, lineterminator="\n")
    w.writerow(header)
    for r in rows:
        w.writerow([r.get(h, "") for h in header])
    path = os.path.join(out, "GameData", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(buf.getvalue())


def png(path, width, height, rgba):
    """A solid-colour PNG of the given pixel size."""
    raw = b"".join(b"\x00" + bytes(rgba) * width for _ in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


class Lang:
    """Collects the language table while the story tables name their keys."""

    def __init__(self):
        self.rows = {}

    def key(self, key, en, cn=None, jp=None):
        self.rows.setdefault(key, (en, cn or ("中文 " + en), jp or ("日本語 " + en)))
        return key

    def write(self, out):
        rows = [{"LanguageKey": k, "languageType0": v[0], "languageType1": v[1], "languageType9": v[2]}
                for k, v in sorted(self.rows.items())]
        write_csv(out, "Language.csv", ["LanguageKey", "languageType0", "languageType1", "languageType9"], rows)


def story_tables(out, lang):
    # Drama chain: 1 (background) -> 2 (role choice) -> 3, the task intro of the first
    # checkpoint (-1). Each checkpoint then goes on to the talk row that opens the next task
    # intro; after the last one a row offers another app (-3) and the story ends (-2).
    drama = []

    def talk(did, group, nxt, intro=0, content=True, choose=0, other=""):
        drama.append({
            "DramaID": did, "DramaGroupID": group, "SpineFileName": "animation_talk",
            "AnimationShowTextKeyName": "talk_loop", "OpenChooseUserLayer": choose,
            "NextDramaID": nxt, "NextGoTaskIntroID": intro,
            "RoleName": lang.key("DramaScene_RoleName_%d" % did, "Ranger"),
            # an empty cell makes the loader use DramaScene_Content_<id>
            "Content": lang.key("DramaScene_Content_%d" % did, "Story line %d" % did) if content else "",
            "otherAppName": other, "NeedFadeIn": 1 if did == 6 else 0,
            "AnimationBeforeShowText": "talk_in,talk_left", "AnimationAfterShowText": "talk_out",
        })

    drama.append({
        "DramaID": 1, "DramaGroupID": 1, "SpineFileName": "animation_camp",
        "AnimationShowTextKeyName": "", "OpenChooseUserLayer": 0, "NextDramaID": 2,
        "NextGoTaskIntroID": 0, "RoleName": "", "Content": "", "otherAppName": "", "NeedFadeIn": 0,
        "AnimationBeforeShowText": "camp_day", "AnimationAfterShowText": "",
    })
    talk(2, 1, 3, choose=1)
    checkpoints, intros = [], []
    for k, cid in enumerate(STORY):
        did = 3 + k
        intro = k + 1
        if did == 12:
            lang.key("DramaScene_Content_12", "Story line 12")
        talk(did, 2 + k, -1, intro=intro, content=(did != 12))
        level = cid % 1000
        word, title = LEVELS[level]
        checkpoints.append({
            "ID": cid, "GoToDramaID": did + 1, "PreviewDramaID": did, "LevelID": k + 1,
            "StartLayer": 1 if level in (4, 16) else 0,
            "TaskName": lang.key("Checkpoint_TaskName_%d" % cid, title),
            "TaskBewrite": lang.key("Checkpoint_TaskBewrite_%d" % cid, title + ", step by step."),
            "SpineName": word.lower(),
        })
        intros.append({
            "ID": intro, "RoleImage": "Images/ui/task/role_%d.png" % (1 + k % 2),
            "TaskImage": "Images/ui/task/task_%d.png" % level,
            "RoleName": lang.key("TaskIntro_RoleName_%d" % intro, "Ranger"),
            "TaskName": "Checkpoint_TaskName_%d" % cid, "CheckpointID": cid,
        })
    last = 3 + len(STORY)
    talk(last, 30, last + 1, other="com.velmora.camp.ios,com.velmora.camp.friend")
    drama[-1]["NextDramaID"] = -3
    drama[-1]["NextGoTaskIntroID"] = 1
    talk(last + 1, 30, -2)
    checkpoints.append({
        "ID": EXTRA_CHECKPOINT, "GoToDramaID": last, "PreviewDramaID": 0, "LevelID": 18,
        "StartLayer": 0, "TaskName": lang.key("Checkpoint_TaskName_2008", "Stars with a friend"),
        "TaskBewrite": lang.key("Checkpoint_TaskBewrite_2008", "Find the brightest stars."),
        "SpineName": "stargazing",
    })
    intros.append({
        "ID": 18, "RoleImage": "Images/ui/task/role_2.png", "TaskImage": "Images/ui/task/task_8.png",
        "RoleName": "TaskIntro_RoleName_2", "TaskName": "Checkpoint_TaskName_2008",
        "CheckpointID": EXTRA_CHECKPOINT,
    })
    write_csv(out, "Checkpoint.csv", ["ID", "GoToDramaID", "PreviewDramaID", "LevelID", "StartLayer",
                                       "TaskName", "TaskBewrite", "SpineName"], checkpoints)
    write_csv(out, "DramaScene.csv", ["DramaID", "DramaGroupID", "SpineFileName", "AnimationShowTextKeyName",
                                       "OpenChooseUserLayer", "NextDramaID", "NextGoTaskIntroID", "RoleName",
                                       "Content", "otherAppName", "NeedFadeIn", "AnimationBeforeShowText",
                                       "AnimationAfterShowText"], drama)
    write_csv(out, "TaskIntro.csv", ["ID", "RoleImage", "TaskImage", "RoleName", "TaskName", "CheckpointID"],
              intros)

    # Mission 1 opens the story (the drama scene at step 2); mission k opens the checkpoint of
    # the k-th level; mission 6 is the second role's stargazing night (2008). The empty
    # MissionName cells use Mission_MissionName_<id>.
    missions = []
    for k in range(1, 18):
        link = 2 if k == 1 else EXTRA_CHECKPOINT if k == 6 else STORY[k - 1]
        lang.key("Mission_MissionName_%d" % k, "The camping trip" if k == 1 else LEVELS[link % 1000][1])
        missions.append({
            "ID": k, "IconBG": "Images/ui/rwlb/rwlb_bg.png", "Icon": "Images/ui/rwlb/rwlb_%d.png" % k,
            "RoleName": lang.key("Mission_RoleName_%d" % (link // 1000), "Ranger %d" % (link // 1000)),
            "MissionName": "", "LinkTaskID": link, "LinkParam": 0, "OtherAppName": "",
        })
    write_csv(out, "Mission.csv", ["ID", "IconBG", "Icon", "RoleName", "MissionName", "LinkTaskID",
                                    "LinkParam", "OtherAppName"], missions)


def tool_tables(out):
    tools, icons = [], set()

    def tool(tid, word, i):
        icon = "Images/checkpoint/%s/tool_%d.png" % (word.lower(), i)
        icons.add(icon)
        tools.append({
            "ID": tid, "iconBG": "Images/ui/common/framework/tool_bg.png" if i == 1 else "",
            "normalIcon": icon, "touchedIcon": icon, "disableIcon": icon,
            "matchType": i % 2, "isDynamicRoot": 0, "endNodeRoot": "NodeTargets",
            "endNode": "Target%d" % i if i != 2 else "Target2a/Target2b",
            "arrowList": "", "arrowNode": "", "arrowScale": "0.8",
            "soundPath": "sound/touch.mp3", "actionType": "drag", "extraParam": "", "extraParam1": 0,
        })

    step_words = TWO_COLUMN_TABLES + SEVEN_COLUMN_TABLES
    for word in step_words:
        n = LEVEL_ID_OF[word]
        ids = [n * 100 + i for i in range(1, 4)]
        for i, tid in enumerate(ids, 1):
            tool(tid, word, i)
        if word in TWO_COLUMN_TABLES:
            rows = [{"ID": 1, "functionList": "%d,%d" % (ids[0], ids[1])},
                    {"ID": 2, "functionList": "%d" % ids[2]}]
            write_csv(out, word + ".csv", ["ID", "functionList"], rows)
        else:
            rows = [{"ID": s, "sceneBackground": "Images/checkpoint/%s/bg_%d.png" % (word.lower(), s),
                     "barBackground": "Images/ui/common/framework/bar_bg.png", "toolsEnterType": s % 2,
                     "toolsLevelType": 0, "functionList": "/".join(str(t) for t in ids[s - 1:s + 1]),
                     "screenList": "Screen%d" % s} for s in (1, 2)]
            write_csv(out, word + ".csv", ["ID", "sceneBackground", "barBackground", "toolsEnterType",
                                           "toolsLevelType", "functionList", "screenList"], rows)
    write_csv(out, "Function.csv", ["ID", "iconBG", "normalIcon", "touchedIcon", "disableIcon", "matchType",
                                    "isDynamicRoot", "endNodeRoot", "endNode", "arrowList", "arrowNode",
                                    "arrowScale", "soundPath", "actionType", "extraParam", "extraParam1"], tools)
    write_csv(out, "MakeHammockInfo.csv", ["ID", "spritePath_1", "actionPath_1", "count_1", "spritePath_2",
                                           "actionPath_2", "count_2"],
              [{"ID": 1, "spritePath_1": "Images/checkpoint/makehammock/rope_", "actionPath_1": "tie",
                "count_1": 3, "spritePath_2": "Images/checkpoint/makehammock/net_", "actionPath_2": "spread",
                "count_2": 2}])
    write_csv(out, "StargazingInfo.csv", ["ID", "PathInfo_1", "PathInfo_2", "PathInfo_3", "PathInfo_4"],
              [{"ID": i, "PathInfo_1": "Images/checkpoint/stargazing/star_%d_1.png" % i,
                "PathInfo_2": "Images/checkpoint/stargazing/star_%d_2.png" % i,
                "PathInfo_3": "Images/checkpoint/stargazing/line_%d.png" % i,
                "PathInfo_4": "Images/checkpoint/stargazing/name_%d.png" % i} for i in (1, 2)])
    return icons


def images(out, icons):
    for i, icon in enumerate(sorted(icons)):
        png(os.path.join(out, icon), 96, 96, (40 + (i * 37) % 200, 120, 60, 255))
    png(os.path.join(out, "Images/ui/common/framework/tool_bg.png"), 110, 110, (240, 220, 160, 255))
    png(os.path.join(out, "Images/ui/common/framework/bar_bg.png"), 320, 90, (90, 60, 30, 255))


# Fragment shader of outlined sprites (read as "Shaders/example_Outline.fsh").
OUTLINE_SHADER = """// Outline: a pixel that is transparent itself but has enough opaque neighbours within
// u_radius is painted in u_outlineColor.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform vec3 u_outlineColor;
uniform float u_radius;
uniform float u_threshold;

void main()
{
    vec4 self = texture2D(ENG_Texture0, v_texCoord);
    float around = 0.0;
    around += texture2D(ENG_Texture0, v_texCoord + vec2(u_radius, 0.0)).a;
    around += texture2D(ENG_Texture0, v_texCoord + vec2(-u_radius, 0.0)).a;
    around += texture2D(ENG_Texture0, v_texCoord + vec2(0.0, u_radius)).a;
    around += texture2D(ENG_Texture0, v_texCoord + vec2(0.0, -u_radius)).a;
    float edge = step(u_threshold, around) * (1.0 - self.a);
    gl_FragColor = v_fragmentColor * mix(self, vec4(u_outlineColor, 1.0), edge);
}
"""


def shaders(out):
    path = os.path.join(out, "Shaders", "example_Outline.fsh")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(OUTLINE_SHADER)


def write_text(out, relative, text):
    path = os.path.join(out, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


def layout(out, relative, root, **extra):
    """An editor layout in the engine's JSON layout format."""
    doc = {"type": "Layout", "version": 1, "root": root}
    doc.update(extra)
    write_text(out, relative, json.dumps(doc, indent=1, ensure_ascii=False) + "\n")


def instruction_screen(out):
    # The how-to-play screen of the mini-games, with its fireworks.
    art = "Images/ui/instruction/"
    for name, w, h, rgba in (("bg.png", 320, 480, (250, 236, 200, 255)), ("card.png", 280, 280, (255, 255, 255, 255)),
                             ("play.png", 120, 50, (90, 180, 70, 255)), ("close.png", 40, 40, (200, 60, 50, 255))):
        png(os.path.join(out, art + name), w, h, rgba)
    layout(out, "Ccs/UICommon/CommonInstructionScene/CommonInstructionScene.csb", {
        "type": "Layer", "customClass": "CommonInstructionSceneReader", "name": "root", "size": [320, 480],
        "children": [
            {"type": "Sprite", "name": "ui_bsbg_1", "image": art + "bg.png", "position": [160, 240]},
            {"type": "Text", "name": "Text_1", "text": "", "position": [160, 440]},
            {"type": "Panel", "name": "cardPanel", "size": [300, 300], "anchor": [0.5, 0.5], "position": [160, 250],
             "children": [{"type": "Sprite", "name": "ui_smjmbg_0_1", "image": art + "card.png",
                           "position": [150, 150]}]},
            {"type": "Button", "name": "Button_play", "image": art + "play.png", "position": [160, 60],
             "callbackType": "Click", "callbackName": "playCallback"},
            {"type": "Button", "name": "Button_close", "image": art + "close.png", "position": [290, 450],
             "callbackType": "Click", "callbackName": "closeCallback"},
        ]},
        fps=60,
        animations=[{"name": "cardAct", "start": 0, "end": 30}, {"name": "UpperAct", "start": 31, "end": 60}],
        events=[{"frame": 10, "name": "emitter"}, {"frame": 45, "name": "emitter"}],
        tracks=[{"node": "cardPanel", "property": "opacity",
                 "keys": [{"frame": 0, "value": [0]}, {"frame": 30, "value": [255]}]}])
    write_text(out, "Particles/FlowerFirework.plist",
               json.dumps({"duration": 0.5, "particleLifespan": 0.3, "particleLifespanVariance": 0.1}) + "\n")


def companion(name):
    """The generator tools/<name>.py of other screens, when it exists."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    try:
        return importlib.import_module(name)
    except ModuleNotFoundError as e:
        if e.name != name:
            raise
        return None


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--out", default=os.path.join(ROOT, "assets"))
    out = ap.parse_args().out
    lang = Lang()
    story_tables(out, lang)
    icons = tool_tables(out)
    # The checkpoint levels' generator may rewrite level rows and adds the icons it needs.
    checkpoint = companion("gen_checkpoint_assets")
    if checkpoint:
        icons |= checkpoint.write(out, lang) or set()
    lang.write(out)
    # The mini-game shell's tables, pictures and panels.
    minigames = companion("gen_minigame_assets")
    if minigames:
        minigames.write(out)
    images(out, icons)
    shaders(out)
    instruction_screen(out)
    # The story screens' layouts, skeletons and pictures.
    story = companion("gen_story_assets")
    if story:
        story.generate(out)
    # The app template's screens.
    template = companion("gen_template_assets")
    if template:
        template.write(out)
    for name in ("gen_parkour_assets", "gen_minigame_games"):
        game = companion(name)
        if game:
            game.write(out)


if __name__ == "__main__":
    main()
