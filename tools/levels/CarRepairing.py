"""The car-repairing level (checkpoint 19): its layout, pictures, tool rows 701 to 707 and the two
status rows of "GameData/CarRepairing.csv".

The engine bay and the fuel-tank panel start small and hidden: a tap on an arrow opens them.
Every target of a tool has its own place, away from the tray along the bottom."""
from gen_checkpoint_assets import ARROW, FUNCTION_HEADER, H, W, layout, node, png, replace_rows, sprite, write_csv, \
    write_json

TOOL = "Images/ui/xiuqy/tool/"
ICON = "Images/ui/xiuqy/icon/xiu_icon_%d_%s.png"
BAR = "Images/ui/common/framework/bar_bg.png"
ROWS = [(1, [701, 702, 703, 704]), (2, [705, 706, 707])]
PLACEHOLDERS = (1901, 1999)  # the generic rows this level's real ones replace
SCREWS = {1: (60, 390), 2: (260, 390), 3: (60, 200), 4: (260, 200)}


def tool_rows():
    tools = {
        701: ("CheGaiPanel", ["luosi%d" % k for k in range(1, 5)], "", "sound/screw.mp3"),
        702: ("CheGaiPanel", ["xindianchi"], "dianchi_new", ""),
        703: ("CheGaiPanel", ["hongxian", "lanxian"], "", ""),
        704: ("CheGaiPanel", ["loudou", "shuitong"], TOOL + "xiu_shuitong_icon.png", "sound/water.mp3"),
        705: ("YouXiangPanel", ["chegai_close"], "key", ""),
        706: ("YouXiangPanel", ["you_loudou"], "", ""),
        707: ("YouXiangPanel", ["youtong"], "", "sound/fuel.mp3"),
    }
    return [[tid, BAR if tid in (701, 705) else "", ICON % (tid, "n"), ICON % (tid, "t"), ICON % (tid, "d"), 1, 0,
             root, "/".join(ends), "", "", "0.8", sound, "drag", extra, 0]
            for tid, (root, ends, extra, sound) in sorted(tools.items())]


def bay():
    children = [sprite("jiudianchi", "Images/ui/xiuqy/dianchi_old.png", (160, 290)),
                sprite("xindianchi", "Images/ui/xiuqy/dianchi_new.png", (160, 290), visible=False),
                sprite("dianchi_new", "Images/ui/xiuqy/dianchi_new.png", (160, 390), visible=False),
                sprite("hongxian", TOOL + "xiu_dh_dianxian0hong1.png", (100, 300)),
                sprite("lanxian", TOOL + "xiu_dh_dianxianlan1.png", (220, 300)),
                sprite("hongxian_niezi", TOOL + "xiu_1dh_dianxian0hong1.png", (100, 300), visible=False),
                sprite("lanxian_niezi", TOOL + "xiu_1dh_dianxianlan1.png", (220, 300), visible=False),
                sprite("loudou", "Images/ui/xiuqy/loudou.png", (230, 420), visible=False),
                sprite("shuitong", TOOL + "xiu_shuitong1.png", (270, 440), visible=False),
                sprite("liushui", TOOL + "xiu_dh_shui1.png", (240, 400), visible=False)]
    for k, pos in sorted(SCREWS.items()):
        children += [sprite("luosi%d" % k, "Images/ui/xiuqy/luosi.png", pos),
                     sprite("luosi_out%d" % k, "Images/ui/xiuqy/luosi.png", pos, visible=False),
                     sprite("luosi_in%d" % k, "Images/ui/xiuqy/luosi_in.png", pos, visible=False),
                     sprite("qiang_out%d" % k, TOOL + "xiu_qiang.png", (pos[0] + 20, pos[1] + 20), visible=False),
                     sprite("qiang_in%d" % k, TOOL + "xiu_qiang.png", (pos[0] + 20, pos[1] + 20), visible=False)]
    return children


def tank():
    return [sprite("chegai_close", "Images/ui/xiuqy/chegai_close.png", (160, 300)),
            sprite("chegai_zhe", "Images/ui/xiuqy/chegai_zhe.png", (160, 300)),
            sprite("chegai_open", "Images/ui/xiuqy/chegai_open.png", (200, 300), visible=False),
            sprite("yougai_close", "Images/ui/xiuqy/yougai.png", (160, 300), visible=False),
            sprite("yougai_open", "Images/ui/xiuqy/yougai.png", (200, 330), visible=False),
            sprite("you_loudou", "Images/ui/xiuqy/loudou.png", (160, 340), visible=False),
            sprite("youtong", TOOL + "qy_dh_qiyoutong1.png", (220, 400), visible=False),
            sprite("you", TOOL + "qy_dh_qiyoutong1.png", (190, 370), visible=False),
            sprite("key", "Images/ui/xiuqy/tool/qy_key.png", (100, 150), visible=False)]


def build_layout(out):
    arrows = [sprite(name, ARROW % 1, pos, visible=False) for name, pos in
              [("jiantou_kai", (160, 300)), ("jiantou_you", (160, 250)), ("jiantou_yougai", (160, 350)),
               ("jiantou_yougai_kai", (160, 350))]]
    children = [
        sprite("Bg_1", "Images/ui/xiuqy/xiu_bg.png", (W / 2, H / 2)),
        node("Panel", "CheTouPanel", size=[W, H], position=[0, 0], children=[
            sprite("chetou", "Images/ui/xiuqy/chetou.png", (160, 280))]),
        node("Panel", "BlackPanel", size=[W, H], position=[0, 0], visible=False),
        node("Panel", "CheGaiPanel", size=[W, H], position=[0, 0], scale=0.1, visible=False, children=bay()),
        node("Panel", "YouXiangPanel", size=[W, H], position=[0, 0], scale=0.1, visible=False, children=tank()),
    ] + arrows
    write_json(out, "Ccs/Checkpoint/CarRepairing/CarRepairingLayer.csb",
               layout("CarRepairingLayerReader", "CarRepairingLayer", children))


def pictures(out):
    png(out, "Images/ui/xiuqy/xiu_bg.png", W, H, (80, 90, 100, 255))
    for name, size in [("chetou", (240, 160)), ("dianchi_old", (80, 60)), ("dianchi_new", (80, 60)),
                       ("luosi", (24, 24)), ("luosi_in", (24, 24)), ("loudou", (40, 40)), ("chegai_close", (60, 60)),
                       ("chegai_zhe", (60, 60)), ("chegai_open", (60, 60)), ("yougai", (30, 30))]:
        png(out, "Images/ui/xiuqy/%s.png" % name, size[0], size[1], (170, 170, 150, 255))
    frames = ["xiu_dh_dianxian0hong%d.png" % k for k in range(1, 5)] + \
             ["xiu_dh_dianxianlan%d.png" % k for k in range(1, 5)] + \
             ["xiu_1dh_dianxian0hong%d.png" % k for k in range(1, 5)] + \
             ["xiu_1dh_dianxianlan%d.png" % k for k in range(1, 5)] + \
             ["xiu_dh_shui%d.png" % k for k in range(1, 4)] + ["xiu_shuitong%d.png" % k for k in range(1, 5)] + \
             ["qy_dh_qiyoutong%d.png" % k for k in range(1, 4)] + \
             ["xiu_qiang.png", "qy_key.png", "qy_key1.png", "xiu_shuitong_icon.png"]
    for name in frames:
        png(out, TOOL + name, 40, 40, (200, 120, 90, 255))
    for tid in range(701, 708):
        for state in "ntd":
            png(out, ICON % (tid, state), 48, 48, (60 + 20 * (tid - 700), 90, 160, 255))


def write(out, lang):
    replace_rows(out, "Function.csv", PLACEHOLDERS[0], PLACEHOLDERS[1], FUNCTION_HEADER, [])
    replace_rows(out, "Function.csv", 701, 799, FUNCTION_HEADER, tool_rows())
    write_csv(out, "CarRepairing.csv", ["ID", "sceneBackground", "barBackground", "toolsEnterType",
                                        "toolsLevelType", "functionList", "screenList"],
              [[step, "Images/ui/xiuqy/xiu_bg.png", BAR, 1, 0, "/".join(str(t) for t in tools), ""]
               for step, tools in ROWS])
    build_layout(out)
    pictures(out)
    return set()
