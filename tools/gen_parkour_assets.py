#!/usr/bin/env python3
"""Writes the kart runner's sample assets under assets/MiniGames/Parkour/: five small road
tile maps (layer "MapLayer", object groups "Object1" to "Object6"), the item and number
sprite sheets, and the car and exhaust skeletons. Called by gen_assets.py; deterministic."""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_checkpoint_assets import png, write_bytes, write_json  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BASE = "MiniGames/Parkour/"
TILE = 32                 # tile size; a lane change moves 3 tiles
COLUMNS, ROWS = 10, 30    # 320 x 960 points per segment
MAPS = ["BridgeTile", "CityTile", "BeachTile", "DesertTile", "ForsetTile"]
LANES = [64, 160, 256]    # lane centres across the 320-point design width
ITEM = 30                 # item pictures are 30 x 30

# Six object groups, each laid out in the top third of a segment: (type, lane, height in the
# third). Types: 1-4 obstacles, 11 speed-up, 12 slow-down, 13 magnet, others coins.
GROUPS = [
    [(0, 0, 80), (0, 0, 160), (0, 0, 240)],
    [(0, 1, 80), (0, 1, 160), (0, 1, 240)],
    [(3, 2, 120), (0, 0, 200)],
    [(11, 1, 120), (0, 2, 200)],
    [(12, 0, 120), (13, 2, 160)],
    [(1, 0, 100), (4, 1, 220), (0, 2, 160)],
]


def tile_map(name):
    height = ROWS * TILE
    rows = []
    for _ in range(ROWS):
        # Kerb tiles (gid 2) along both edges are marked "Collide"; road tiles (gid 1) between.
        rows.append(",".join(["2"] + ["1"] * (COLUMNS - 2) + ["2"]))
    groups = []
    next_id = 1
    for g, objects in enumerate(GROUPS, start=1):
        items = []
        for kind, lane, up in objects:
            bottom = height * 2 / 3 + up - ITEM / 2   # from the map's bottom
            top = height - bottom - ITEM               # TMX counts y from the top
            items.append('  <object id="%d" type="%d" x="%d" y="%d" width="%d" height="%d"/>'
                         % (next_id, kind, LANES[lane] - ITEM // 2, top, ITEM, ITEM))
            next_id += 1
        groups.append(' <objectgroup name="Object%d">\n%s\n </objectgroup>' % (g, "\n".join(items)))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<map version="1.0" orientation="orthogonal" width="%d" height="%d" tilewidth="%d" tileheight="%d">\n'
            ' <tileset firstgid="1" name="%s" tilewidth="%d" tileheight="%d">\n'
            '  <image source="road.png" width="%d" height="%d"/>\n'
            '  <tile id="1"><properties><property name="Collide" value="true"/></properties></tile>\n'
            ' </tileset>\n'
            ' <layer name="MapLayer" width="%d" height="%d">\n  <data encoding="csv">\n%s\n</data>\n </layer>\n'
            '%s\n</map>\n'
            % (COLUMNS, ROWS, TILE, TILE, name, TILE, TILE, 2 * TILE, TILE, COLUMNS, ROWS,
               ",\n".join(rows), "\n".join(groups)))


def sheet(frames, texture, width, height):
    """A property-list sheet: frames is a list of (name, x, y, w, h)."""
    entries = "".join(
        "    <key>%s</key><dict><key>frame</key><string>{{%d,%d},{%d,%d}}</string>"
        "<key>rotated</key><false/></dict>\n" % f for f in frames)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict>\n  <key>frames</key><dict>\n'
            '%s  </dict>\n  <key>metadata</key><dict><key>textureFileName</key><string>%s</string>'
            '<key>size</key><string>{%d,%d}</string></dict>\n</dict></plist>\n' % (entries, texture, width, height))


def sheets(out):
    names = ["za_lz.png", "za_mt.png", "za_st.png", "za_mx.png", "za_js.png", "za_jm.png", "za_xts.png"]
    names += ["za_jb_%d.png" % i for i in range(1, 7)]
    frames = [(n, (i % 8) * ITEM, (i // 8) * ITEM, ITEM, ITEM) for i, n in enumerate(names)]
    write_bytes(out, BASE + "prop_default.plist", sheet(frames, "prop_default.png", 8 * ITEM, 2 * ITEM).encode())
    png(out, BASE + "prop_default.png", 8 * ITEM, 2 * ITEM, (230, 190, 60, 255))
    digits = ["dq_%d.png" % n for n in range(1, 10)] + ["dq_0%d.png" % n for n in range(10)]
    frames = [(n, (i % 10) * 20, (i // 10) * 30, 20, 30) for i, n in enumerate(digits)]
    write_bytes(out, BASE + "Num_default.plist", sheet(frames, "Num_default.png", 200, 60).encode())
    png(out, BASE + "Num_default.png", 200, 60, (255, 255, 255, 255))


def skeleton(out, name, atlas_name, picture, size, animations):
    w, h = size
    doc = {"skeleton": {"spine": "3.6"}, "bones": [{"name": "root"}],
           "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
           "skins": {"default": {"body": {"body": {"width": w, "height": h}}}},
           "animations": {a: {"duration": d} for a, d in animations}}
    write_json(out, BASE + "car/" + name, doc)
    atlas = ("%s\nsize: %d,%d\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
             "body\n  rotate: false\n  xy: 0, 0\n  size: %d, %d\n  orig: %d, %d\n  offset: 0, 0\n  index: -1\n"
             % (picture, w, h, w, h, w, h))
    write_bytes(out, BASE + "car/" + atlas_name, atlas.encode())
    png(out, BASE + "car/" + picture, w, h, (200, 60, 60, 255))


def write(out):
    png(out, BASE + "Tile/road.png", 2 * TILE, TILE, (90, 90, 100, 255))
    for name in MAPS:
        write_bytes(out, BASE + "Tile/%s.tmx" % name, tile_map(name).encode())
    sheets(out)
    # The car is drawn at 0.15 of its skeleton: 45 x 60 points.
    skeleton(out, "carboy.json", "car.atlas", "car.png", (300, 400),
             [("Animation_wait", 1.0), ("Animation_run_1", 0.5), ("Animation_run_2", 0.5), ("Animation_run_3", 0.5),
              ("Animation_speedup", 0.4), ("Animation_slowdown", 0.4), ("Animation_turn_left", 0.2),
              ("Animation_turn_right", 0.2), ("Animation_crash_front", 0.8), ("Animation_crash_left_1", 0.3),
              ("Animation_crash_right_1", 0.3)])
    skeleton(out, "exhaustboy.json", "exhaust.atlas", "exhaust.png", (60, 60), [("Animation_stop", 0.6)])


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--out", default=os.path.join(ROOT, "assets"))
    write(ap.parse_args().out)


if __name__ == "__main__":
    main()
