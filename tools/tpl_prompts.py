#!/usr/bin/env python3
"""Sample assets of the template's prompts: the rating dialog's pictures under "rating/", the
friend-game icons and arrival effect under "fgames/", and the charging-boost node's layout
(with its "repeatAnimation" and its "showChargingBoostDialog" button) and battery picture.

Called by tools/gen_template_assets.py; the output is deterministic.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_checkpoint_assets import button, png, write_json  # noqa: E402

BATTERY = "extensions/adModule/chargeBoost/ui_battery_icon.png"
CHARGING_LAYOUT = "Ccs/Extension/AdModule/ChargingBoostNode/ChargingBoostNode.csb"
# Frame pictures per friend-game type (0 and 1: two frames, 2: eight frames).
FRIEND_FRAMES = {0: 2, 1: 2, 2: 8}


def rating(out):
    png(out, "rating/ui_dbt.png", 260, 200, (250, 240, 220, 255))
    png(out, "rating/ui_later_2.png", 90, 36, (160, 160, 160, 255))
    png(out, "rating/ui_vote_1.png", 90, 36, (90, 200, 90, 255))
    png(out, "rating/ui_wz_1.png", 200, 30, (60, 60, 90, 255))
    png(out, "rating/ui_xx.png", 32, 32, (120, 120, 120, 255))
    png(out, "rating/ui_xxx.png", 32, 32, (250, 210, 40, 255))
    for n in range(2, 7):
        png(out, "rating/ui_wz_%d.png" % n, 160, 20, (40 * n, 80, 120, 255))


def friend_games(out):
    for kind, frames in sorted(FRIEND_FRAMES.items()):
        for n in range(1, frames + 1):
            png(out, "fgames/game%d_%d.png" % (kind, n), 64, 64, (60 + 60 * kind, 20 * n, 200, 255))
    for n in range(1, 5):
        png(out, "fgames/effect%d.png" % n, 64, 64, (250, 250, 60 * n, 255))


def charging_boost(out):
    png(out, BATTERY, 40, 56, (80, 220, 120, 255))
    write_json(out, CHARGING_LAYOUT, {
        "type": "Layout", "version": 1,
        "root": {"type": "Node", "customClass": "ChargingBoostNodeReader", "name": "ChargingBoostNode",
                 "size": [40, 56], "children": [
                     button("batteryButton", BATTERY, (20, 28), "showChargingBoostDialog"),
                 ]},
        "fps": 60,
        "animations": [{"name": "repeatAnimation", "start": 0, "end": 60, "loop": True}],
        "tracks": [{"node": "batteryButton", "property": "scale",
                    "keys": [{"frame": 0, "value": [1]}, {"frame": 30, "value": [1.1]},
                             {"frame": 60, "value": [1]}]}],
    })


def write(out):
    rating(out)
    friend_games(out)
    charging_boost(out)
