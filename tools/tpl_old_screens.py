"""Pictures of the template's older code-built screens: the older daily bonus (badge, watch
button and its three pictures) and the code-built drop node's diamond and coin frames with
their confirmation pictures. Their frames and buttons ("extensions/commonui/") come from the
story assets. Called by tools/gen_template_assets.py; deterministic.
"""
from gen_checkpoint_assets import png

DAILY = "extensions/adModule/dailyBonus/"
DIAMOND = "extensions/adModule/dropDiamond/"
COIN = "extensions/adModule/dropCoin/"


def write(out):
    png(out, "extensions/commonui/map_szq.png", 20, 20, (250, 60, 60, 255))
    png(out, DAILY + "ui_getit.png", 100, 40, (250, 130, 40, 255))
    png(out, DAILY + "ui_fsg.png", 120, 90, (250, 220, 120, 255))
    png(out, DAILY + "ui_jbzs.png", 60, 40, (80, 180, 250, 255))
    png(out, DAILY + "ui_everyday.png", 160, 30, (200, 90, 60, 255))
    for i in range(1, 4):
        png(out, DIAMOND + "ui_zs_%d.png" % i, 36, 36, (80, 180 + 20 * i, 250, 255))
    png(out, DIAMOND + "ui_tkwz_1.png", 160, 60, (80, 180, 250, 255))
    for i in range(1, 7):
        png(out, COIN + "ui_jbt_%d.png" % i, 34, 34, (250, 200 + 8 * i, 60, 255))
    png(out, COIN + "ui_tkwz_1.png", 160, 60, (250, 200, 60, 255))
