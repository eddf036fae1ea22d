#!/usr/bin/env python3
"""Writes the sample assets of the story screens under assets/: the layouts of the start
scene, the transitions layer, the mission screen, the drama scene and the two task intros
(our JSON layout format at the ".csb" paths the game asks for), their images, the skeletons
of the transitions and the drama, and the camp-fire particles.

Called by tools/gen_assets.py; run alone: python3 tools/gen_story_assets.py [--out DIR].
The output is deterministic.
"""
import argparse
import json
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
W, H = 320, 480  # layout design size; the loader resizes the root to the screen
MISSIONS = 17


def png(out, rel, width, height, rgba):
    raw = b"".join(b"\x00" + bytes(rgba) * width for _ in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    write_bytes(out, rel, data)


def jpeg_header(out, rel, width, height):
    """The markers a reader needs for the picture's size (start, JFIF, frame header, end)."""
    app0 = b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00"
    sof = struct.pack(">BHHB", 8, height, width, 3) + b"\x01\x11\x00\x02\x11\x00\x03\x11\x00"
    data = (b"\xff\xd8" + b"\xff\xe0" + struct.pack(">H", len(app0) + 2) + app0
            + b"\xff\xc0" + struct.pack(">H", len(sof) + 2) + sof + b"\xff\xd9")
    write_bytes(out, rel, data)


def write_bytes(out, rel, data):
    path = os.path.join(out, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def write_json(out, rel, doc):
    text = json.dumps(doc, indent=1, sort_keys=True, ensure_ascii=False) + "\n"
    write_bytes(out, rel, text.encode("utf-8"))


def node(kind, name, **props):
    n = {"type": kind, "name": name}
    n.update(props)
    return n


def button(name, image, pos, callback=None, **props):
    b = node("Button", name, image=image, pressedImage=image, position=pos, **props)
    if callback:
        b["callbackType"] = "Click"
        b["callbackName"] = callback
    return b


def layout(reader, children, size=(W, H), **top):
    doc = {"type": "Layout", "version": 1,
           "root": {"type": "Layer", "customClass": reader, "name": reader[:-len("Reader")], "size": list(size), "children": children}}
    doc.update(top)
    return doc


def skeleton(out, folder, animations, events=()):
    """A one-bone skeleton with one region; animations: name -> (seconds, [(time, event)])."""
    base = "spine/%s/%s" % (folder, folder)
    anims = {}
    for name, (seconds, evs) in sorted(animations.items()):
        a = {"duration": seconds, "bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0},
                                                                   {"time": seconds, "x": 0, "y": 4}]}}}
        if evs:
            a["events"] = [{"time": t, "name": e} for t, e in evs]
        anims[name] = a
    doc = {"skeleton": {"spine": "3.6"}, "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
           "slots": [{"name": "body", "bone": "body", "attachment": "body"}],
           "skins": {"default": {"body": {"body": {"width": 64, "height": 64}}}},
           "events": {e: {} for e in sorted(set(events))}, "animations": anims}
    write_json(out, base + ".json", doc)
    atlas = ("%s.png\nsize: 64,64\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
             "body\n  rotate: false\n  xy: 0, 0\n  size: 64, 64\n  orig: 64, 64\n  offset: 0, 0\n  index: -1\n"
             % folder)
    write_bytes(out, base + ".atlas", atlas.encode())
    png(out, "spine/%s/%s.png" % (folder, folder), 64, 64, (200, 160, 90, 255))


def start_scene(out):
    for rel, size, colour in [
            ("Images/ui/sy/ui_sy_bg.png", (320, 568), (60, 120, 80, 255)),
            ("Images/ui/sy/ui_sy.png", (240, 100), (250, 200, 60, 255)),
            ("Images/ui/sy/ui_sy_ch.png", (240, 100), (250, 180, 60, 255)),
            ("Images/ui/sy/ui_sy_jp.png", (240, 100), (250, 160, 60, 255)),
            ("Images/ui/sy/ui_start.png", (140, 60), (230, 90, 40, 255)),
            ("Images/ui/sy/ui_start2.png", (150, 70), (255, 240, 180, 255)),
            ("Images/ui/sy/ui_music.png", (44, 44), (90, 90, 200, 255)),
            ("Images/ui/sy/ui_more.png", (44, 44), (90, 200, 90, 255)),
            ("Images/ui/sy/ui_minigame.png", (60, 44), (200, 90, 200, 255)),
            ("Images/ui/sy/ui_privacy.png", (44, 44), (120, 120, 120, 255)),
            ("Images/ui/sy/ui_4488q.png", (60, 60), (255, 120, 0, 255)),
            ("Images/ui/sy/ui_shortcut.png", (60, 44), (20, 160, 220, 255))]:
        png(out, rel, size[0], size[1], colour)
    write_json(out, "Particles/duihuo.plist", {"duration": 3.0, "particleLifespan": 0.8,
                                               "particleLifespanVariance": 0.2})
    children = [
        node("Sprite", "SpriteBG", image="Images/ui/sy/ui_sy_bg.png", position=[160, 240]),
        node("Sprite", "SpriteLogo", image="Images/ui/sy/ui_sy.png", position=[160, 380]),
        node("Node", "NodeParticle", position=[160, 150]),
        button("ButtonStory", "Images/ui/sy/ui_start.png", [160, 220]),
        button("Button4488q", "Images/ui/sy/ui_4488q.png", [40, 440], "4488qCallback"),
        button("ButtonMore", "Images/ui/sy/ui_more.png", [280, 440], "MoreCallback"),
        button("ButtonMiniGame", "Images/ui/sy/ui_minigame.png", [60, 60], "MiniGameCallback"),
        button("ButtonPrivacyPolicy", "Images/ui/sy/ui_privacy.png", [280, 30], "PrivacyPolicyCallback"),
        button("shortcutButton", "Images/ui/sy/ui_shortcut.png", [160, 60], "shortcutCallback"),
        button("ButtonMusic", "Images/ui/sy/ui_music.png", [280, 90], "MusicCallback",
               disabledImage="Images/ui/sy/ui_music.png"),
    ]
    doc = layout("StartSceneReader", children, fps=60,
                 animations=[{"name": "start", "start": 0, "end": 40}],
                 events=[{"frame": 30, "name": "startActionEnd"}, {"frame": 40, "name": "4488qActionEnd"}],
                 tracks=[{"node": "SpriteLogo", "property": "scale",
                          "keys": [{"frame": 0, "value": [0.2]}, {"frame": 30, "value": [1.0]}]}])
    write_json(out, "Ccs/StartScene/StartScene.csb", doc)


def transitions(out):
    for suffix, colour in [("", (60, 200, 90, 255)), ("_cn", (60, 190, 90, 255)), ("_jp", (60, 180, 90, 255))]:
        png(out, "Images/ui/common/button/ui_xr_next%s.png" % suffix, 120, 50, colour)
    png(out, "Images/ui/common/transitions_bg.png", 320, 480, (140, 200, 240, 255))
    skeleton(out, "animation_che_bg", {"animation_che2": (2.0, [])})
    skeleton(out, "animation_che", {"che": (1.0, [])})
    children = [
        node("Panel", "BGPanle", size=[W, H], position=[0, 0], touchEnabled=True,
             children=[node("Sprite", "Background", image="Images/ui/common/transitions_bg.png",
                            position=[160, 240])]),
        node("Node", "Native", size=[280, 140], position=[160, 120]),
        button("NextButton", "Images/ui/common/button/ui_xr_next.png", [250, 60], "ClickNextButton"),
    ]
    write_json(out, "Ccs/CommonUI/TransitionsLayer.csb", layout("TransitionsLayerReader", children))


def mission_screen(out):
    png(out, "Images/ui/rwlb/rwlb_panel_bg.png", 320, 480, (240, 230, 200, 255))
    png(out, "Images/ui/rwlb/rwlb_close.png", 40, 40, (200, 40, 40, 255))
    png(out, "Images/ui/rwlb/rwlb_ad.png", 320, 50, (0, 0, 0, 255))
    png(out, "Images/ui/rwlb/rwlb_hint.png", 60, 60, (255, 255, 0, 255))
    png(out, "Images/ui/rwlb/rwlb_button.png", 120, 40, (255, 255, 255, 40))
    for k in (1, 2, 3):
        png(out, "Images/ui/rwlb/rwlb_unlock%d.png" % k, 40, 48, (90 + 40 * k, 90, 40, 255))
    row = 110
    images = []
    for k in range(1, MISSIONS + 1):
        for variant in ("", "cn_", "jp_"):
            base = "Images/ui/rwlb/rwlb_%sm%02d" % (variant, k)
            png(out, base + ".png", 280, 100, (40 + 12 * k, 150, 100, 255))
            png(out, base + "0.png", 280, 100, (128, 128, 128, 255))  # greyed
        y = row * (MISSIONS - k) + row / 2
        images.append(node("ImageView", "ImageMission%d" % k, image="Images/ui/rwlb/rwlb_m%02d.png" % k,
                           position=[160, y], children=[
                               button("ButtonClick%d" % k, "Images/ui/rwlb/rwlb_button.png", [140, 50]),
                               node("Sprite", "ImageHint", image="Images/ui/rwlb/rwlb_hint.png",
                                    position=[250, 80], visible=False)]))
    children = [
        node("Panel", "BGPanel", size=[W, H], position=[0, 0],
             children=[node("Sprite", "PanelImage", image="Images/ui/rwlb/rwlb_panel_bg.png", position=[160, 240])]),
        node("ScrollView", "ScrollViewMission", size=[W, H], anchor=[0.5, 0], position=[160, 0],
             innerWidth=W, innerHeight=row * MISSIONS, children=images),
        node("ImageView", "adImage", image="Images/ui/rwlb/rwlb_ad.png", anchor=[0.5, 1], position=[160, H],
             visible=False),
        button("ButtonClose", "Images/ui/rwlb/rwlb_close.png", [290, 450]),
    ]
    write_json(out, "Ccs/MissionLayer/MissionLayer.csb", layout("MissionLayerReader", children))


def drama_scene(out):
    jpeg_header(out, "Images/ui/dressup/dressup_bg.jpg", 320, 568)
    for name in ("ui_yes", "ui_no", "ui_xr_skip", "ui_home"):
        for suffix in ("", "_cn", "_jp"):
            png(out, "Images/ui/common/button/%s%s.png" % (name, suffix), 90, 44, (200, 200, 80, 255))
    events = ["all_heikuang_in", "all_heikuang_out", "blink"]
    skeleton(out, "animation_talk", {
        "talk_in": (0.5, [(0.1, "all_heikuang_in")]),
        "talk_left": (0.5, [(0.2, "blink")]),
        "talk_out": (0.4, [(0.1, "all_heikuang_out"), (0.2, "blink")]),
        "talk_loop": (1.0, []),
        "all_heikuang_in": (0.3, []),
        "all_heikuang_out": (0.3, []),
        "blink": (0.2, []),
    }, events)
    skeleton(out, "animation_camp", {"camp_day": (1.5, [])})
    children = [
        node("Sprite", "SpriteBG", image="Images/ui/dressup/dressup_bg.jpg", position=[160, 240]),
        node("Panel", "SpinePanel", size=[W, H], position=[0, 0]),
        node("Panel", "MainPanel", size=[W, H], position=[0, 0], touchEnabled=True),
        node("Text", "TextRole", text="", fontSize=18, position=[160, 130]),
        node("Text", "TextContent", text="", fontSize=16, position=[160, 90]),
        button("ButtonSkip", "Images/ui/common/button/ui_xr_skip.png", [270, 450]),
        button("ButtonHome", "Images/ui/common/button/ui_home.png", [50, 450]),
        button("ButtonJumpYes", "Images/ui/common/button/ui_yes.png", [110, 200]),
        button("ButtonJumpNo", "Images/ui/common/button/ui_no.png", [210, 200]),
        node("Panel", "ADPanel", size=[W, 50], anchor=[0, 1], position=[0, H], visible=False),
    ]
    write_json(out, "Ccs/DramaScene/DramaScene.csb", layout("DramaSceneReader", children))


def task_intros(out):
    for rel, size in [("Images/ui/rwlb/rwlb_intro_bg.png", (320, 480)), ("Images/ui/rwlb/rwlb_top.png", (320, 80)),
                      ("Images/ui/rwlb/_0039_RWSM_dk.png", (260, 200)), ("Images/ui/rwlb/rwlb_item_bg.png", (280, 300)),
                      ("Images/ui/rwlb/rwlb_image.png", (260, 200)), ("Images/ui/rwlb/rwlb_task.png", (100, 40)),
                      ("Images/ui/common/button/ui_back.png", (90, 44)),
                      ("Images/ui/common/button/ui_next.png", (90, 44))]:
        png(out, rel, size[0], size[1], (180, 210, 230, 255))
    for k in (1, 2):
        png(out, "Images/ui/task/role_%d.png" % k, 100, 120, (220, 170, 120, 255))
    for level in range(3, 20):
        png(out, "Images/ui/task/task_%d.png" % level, 120, 90, (100, 180 - 4 * level, 90, 255))
    item = node("Sprite", "SpriteItemBG", image="Images/ui/rwlb/rwlb_item_bg.png", position=[160, -200], children=[
        node("Sprite", "SpriteImage", image="Images/ui/rwlb/rwlb_image.png", position=[140, 180]),
        node("Sprite", "SpriteRole", image="Images/ui/task/role_1.png", position=[60, 180]),
        node("Sprite", "SpriteTask", image="Images/ui/rwlb/rwlb_task.png", position=[140, 270]),
        node("Sprite", "SpriteIcon", image="Images/ui/task/task_3.png", position=[200, 180]),
        node("TextBMFont", "Text", text="", position=[140, 60], scale=0)])
    children = [
        node("Sprite", "SpriteBG", image="Images/ui/rwlb/rwlb_intro_bg.png", position=[160, 240]),
        node("Sprite", "SpriteTopPanel", image="Images/ui/rwlb/rwlb_top.png", anchor=[0.5, 1], position=[160, H]),
        item,
        button("ButtonBack", "Images/ui/common/button/ui_back.png", [80, 50], "BackCallBack", scale=0),
        button("ButtonNext", "Images/ui/common/button/ui_next.png", [240, 50], "NextCallBack", scale=0),
    ]
    write_json(out, "Ccs/CommonUI/TaskIntroLayer.csb", layout("TaskIntroLayerReader", children))
    label_children = [
        node("Panel", "BGPanel", size=[W, H], position=[0, 0]),
        node("Node", "Native", size=[280, 120], position=[160, 140]),
        button("BackButton", "Images/ui/common/button/ui_back.png", [80, 50], "ClickBackButton"),
        button("NextButton", "Images/ui/common/button/ui_next.png", [240, 50], "ClickNextButton"),
    ]
    write_json(out, "Ccs/CommonUI/LabelTaskIntroLayer.csb", layout("LabelTaskIntroLayerReader", label_children))


def shared_dialogs(out):
    for rel, size in [("ImagesExtension/adModule/shortCut/ui_tkt.png", (280, 200)),
                      ("ImagesExtension/adModule/shortCut/ui_gb.png", (36, 36)),
                      ("ImagesExtension/adModule/shortCut/ui_btn_1.png", (140, 50)),
                      ("ImagesExtension/adModule/shortCut/ui_btn_2.png", (140, 50)),
                      ("new/ui/ui_dbj_1.png", (280, 220)), ("new/ui/ui_gb_3.png", (36, 36)),
                      ("new/ui/ui_gb_4.png", (36, 36)), ("new/ui/ui_ok_1.png", (110, 44)),
                      ("new/ui/ui_ok_2.png", (110, 44)), ("new/ui/ui_tkwz_1.png", (160, 60)),
                      ("new/ui/ui_tkwz_2.png", (160, 60)), ("new/ui/ui_tkwz_3.png", (160, 60)),
                      ("new/ui/ui_jbuz_9.png", (160, 60)), ("extensions/commonui/ui_dbj_1.png", (280, 220)),
                      ("extensions/commonui/ui_gb_3.png", (36, 36)), ("extensions/commonui/ui_ok_1.png", (110, 44))]:
        png(out, rel, size[0], size[1], (235, 225, 205, 255))
    for d in range(10):
        png(out, "extensions/adModule/dropPublic/ui_level_%d.png" % d, 18, 26, (250, 250, 250, 255))
    for k in range(1, 5):
        png(out, "Images/ui/common/framework/jiantou/ui_comon_framework_jiantou_%d.png" % k, 40, 30, (255, 80, 0, 255))


def curtain(out):
    """The curtain of the scene switch: closes from the right, opens to the left."""
    folder = "Images/animation/SceneTransition"
    doc = {"skeleton": {"spine": "3.6"}, "bones": [{"name": "root"}],
           "slots": [{"name": "curtain", "bone": "root", "attachment": "curtain"}],
           "skins": {"default": {"curtain": {"curtain": {"width": 320, "height": 568}}}}, "events": {},
           "animations": {"Animation_Right_In": {"duration": 0.8}, "Animation_Left_out": {"duration": 0.8}}}
    write_json(out, folder + "/skeleton.json", doc)
    atlas = ("curtain.png\nsize: 64,64\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
             "curtain\n  rotate: false\n  xy: 0, 0\n  size: 64, 64\n  orig: 64, 64\n  offset: 0, 0\n  index: -1\n")
    write_bytes(out, folder + "/curtain.atlas", atlas.encode())
    png(out, folder + "/curtain.png", 64, 64, (150, 20, 30, 255))


def generate(out):
    curtain(out)
    start_scene(out)
    transitions(out)
    mission_screen(out)
    drama_scene(out)
    task_intros(out)
    shared_dialogs(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--out", default=os.path.join(ROOT, "assets"))
    generate(ap.parse_args().out)


if __name__ == "__main__":
    main()
