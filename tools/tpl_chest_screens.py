#!/usr/bin/env python3
"""Writes the sample assets of the template's chest and gift screens under assets/: the
find-the-key layout "Ccs/Extension/AdModule/GiftBox/GiftBoxLayer.csb" (three chests on a
turntable, its buttons, title and animations), the chest pictures, the chest bonus scene's
background, buttons, reward pictures and flying-chest skeleton, and the chest pop-up's
skeletons (chest and diamond) and pictures.

Called by tools/gen_template_assets.py; run alone: python3 tools/tpl_chest_screens.py [--out DIR].
The output is deterministic.
"""
import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_checkpoint_assets import ROOT, W, H, button, node, png, sprite, write_bytes, write_json  # noqa: E402
from gen_story_assets import jpeg_header  # noqa: E402

GIFT = "ImagesExtension/adModule/guestChest/"
FLYBOX = "ImagesExtension/adModule/flybox/"
CHEST = "ImagesExtension/adModule/chest/"
DIAMOND = "ImagesExtension/adModule/chest_diamond/"


def key(frame, *value):
    return {"frame": frame, "value": list(value)}


def gift_box(out):
    for name, rgba in [("xz1", (160, 100, 40, 255)), ("xz2", (200, 150, 90, 255)), ("xz3", (250, 210, 80, 255)),
                       ("key", (250, 240, 120, 255)), ("cover", (120, 70, 30, 255))]:
        png(out, GIFT + name + ".png", 60, 60, rgba)
    for name, rgba in [("close", (220, 80, 80, 255)), ("done", (90, 200, 90, 255)), ("retry", (90, 140, 220, 255))]:
        png(out, GIFT + name + ".png", 100, 40, rgba)
    chests = []
    for tag in (1, 2, 3):
        angle = math.radians(90 + 120 * (tag - 1))
        chests.append(node("Node", "chest%d" % tag, tag=tag,
                           position=[round(80 * math.cos(angle), 2), round(80 * math.sin(angle), 2)], children=[
                               sprite("box", GIFT + "xz1.png", (0, 0)),
                               sprite("key", GIFT + "key.png", (0, 40), visible=False),
                               sprite("cover", GIFT + "cover.png", (0, -10), visible=False),
                           ]))
    retry = button("retryButton", GIFT + "retry.png", (W / 2, 60), "retryCallback", visible=False)
    retry["children"] = [node("Text", "retryTitle", text="Try again", fontSize=16, position=[50, 20])]
    root = {"type": "Layer", "customClass": "GiftBoxLayerReader", "name": "GiftBoxLayer", "size": [W, H],
            "children": [
                node("Panel", "TopPanel", size=[W, 0], anchor=[0, 1], position=[0, H]),
                node("Text", "title", text="Find the key", fontSize=20, position=[W / 2, H - 80]),
                node("Node", "circle", position=[W / 2, H / 2], children=chests),
                button("closeButton", GIFT + "close.png", (W - 40, H - 40), "closeCallback"),
                button("doneButton", GIFT + "done.png", (W / 2, 60), "doneCallback", visible=False),
                retry,
            ]}
    animations = [("show", 0, 20), ("close", 21, 36), ("popDone", 37, 52), ("popRetry", 53, 68)]
    tracks = [
        {"node": "", "property": "scale",
         "keys": [key(0, 0), key(20, 1), key(21, 1), key(36, 0), key(37, 1), key(68, 1)]},
        {"node": "doneButton", "property": "scale", "keys": [key(37, 0), key(52, 1)]},
        {"node": "retryButton", "property": "scale", "keys": [key(53, 0), key(68, 1)]},
    ]
    write_json(out, "Ccs/Extension/AdModule/GiftBox/GiftBoxLayer.csb", {
        "type": "Layout", "version": 1, "root": root, "fps": 60,
        "animations": [{"name": n, "start": s, "end": e, "loop": False} for n, s, e in animations],
        "tracks": tracks})


def skeleton(out, base, slot, attachment, page, size, animations, events=()):
    """A one-slot skeleton with its atlas and page picture; animations by name: duration and
    the events it fires ((name, time), ...)."""
    anims = {}
    for name, duration, fired in animations:
        anim = {"duration": duration}
        if fired:
            anim["events"] = [{"name": e, "time": t} for e, t in fired]
        anims[name] = anim
    doc = {"skeleton": {"spine": "3.6"}, "bones": [{"name": "root"}],
           "slots": [{"name": slot, "bone": "root", "attachment": attachment}],
           "skins": {"default": {slot: {attachment: {"width": size[0], "height": size[1]}}}},
           "animations": anims}
    if events:
        doc["events"] = {e: {} for e in events}
    write_json(out, base + ".json", doc)
    atlas = ("%s\nsize: %d,%d\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
             "%s\n  rotate: false\n  xy: 0, 0\n  size: %d, %d\n  orig: %d, %d\n  offset: 0, 0\n  index: -1\n"
             % (os.path.basename(page), size[0], size[1], attachment, size[0], size[1], size[0], size[1]))
    write_bytes(out, base + ".atlas", atlas.encode())
    png(out, page, size[0], size[1], (250, 200, 90, 255))


def chest_bonus(out):
    jpeg_header(out, FLYBOX + "bg.jpg", 320, 480)
    for name, rgba in [("button_1", (250, 130, 40, 255)), ("button_2", (120, 90, 220, 255)),
                       ("button_3", (90, 200, 90, 255))]:
        png(out, FLYBOX + name + ".png", 140, 50, rgba)
    png(out, FLYBOX + "close.png", 30, 30, (220, 80, 80, 255))
    png(out, FLYBOX + "sz_1.png", 60, 40, (80, 180, 250, 255))
    png(out, FLYBOX + "sz_2.png", 70, 50, (40, 120, 250, 255))
    skeleton(out, FLYBOX + "skeleton", "chest", "chest", FLYBOX + "skeleton.png", (160, 120),
             [("animation1", 1.0, ()), ("animation2", 1.0, ()), ("animation3", 0.8, ()), ("animation4", 1.0, ()),
              ("animation5", 0.8, ()), ("animation6", 1.0, ())])


def chest_popup(out):
    png(out, CHEST + "ui_close.png", 30, 30, (220, 80, 80, 255))
    png(out, CHEST + "ui_button.png", 140, 50, (250, 130, 40, 255))
    png(out, CHEST + "ui_video.png", 24, 18, (250, 250, 250, 255))
    skeleton(out, CHEST + "box", "box", "box", CHEST + "box.png", (160, 140),
             [("chest_appear", 0.5, ()), ("chest_shake", 1.0, [("ChestShake", 0.2)]), ("chest_open", 0.6, ()),
              ("chest_open_repeat", 1.0, ())], events=("ChestShake",))
    skeleton(out, DIAMOND + "diamond", "diamond_1", "key/key", DIAMOND + "diamond.png", (50, 50),
             [("diamon_appear", 0.5, ()), ("diamond_blink", 1.0, ())])


def write(out):
    gift_box(out)
    chest_bonus(out)
    chest_popup(out)


if __name__ == "__main__":
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--out", default=os.path.join(ROOT, "assets"))
    write(ap.parse_args().out)
