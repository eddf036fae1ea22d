"""The wash-car level (checkpoint 16): its layout, pictures, tool rows 501 to 512 and the three
status rows of "GameData/WashCar.csv".

The spot tools count a target only when it lies up and to the right of the held icon (inside
the rectangle the level builds from the icon), so every spot is a 70 x 70 picture: the icon's
anchor lies inside the spot while the spot's centre lies in that rectangle."""
from gen_checkpoint_assets import FUNCTION_HEADER, H, W, layout, node, png, replace_rows, sprite, write_csv, write_json

DIR = "WashCar"
TOOL = "Images/ui/xc/tool/"
ICON = "Images/ui/xc/icon/xc_icon_%d_%s.png"
BG = "Images/ui/common/framework/bar_bg.png"
SPOT = "Images/ui/xc/spot_%s.png"
# Targets of the spot passes: water drops "s", bubbles "pp", red "h" and blue "l" marks, wax "w".
# Each group holds a few more than its passes count (27 drops, 40 and 45 bubbles, 6 red, 12 blue,
# 56 wax), so a pass that asked for more would be seen waiting.
GROUPS = [("s", 30, "water"), ("pp", 48, "foam"), ("h", 8, "red"), ("l", 14, "blue"), ("w", 60, "wax")]
COUNT = {prefix: count for prefix, count, _ in GROUPS}
ROWS = [(1, [501, 502, 503, 504]), (2, [505, 506, 507, 508]), (3, [509, 510, 511, 512])]
PLACEHOLDERS = (1601, 1699)  # the generic rows this level's real ones replace


# Each group's grid: first centre, columns, step. The red and blue marks lie far apart, so
# that the can held over a blue mark touches no red one.
GRIDS = {"s": ((60, 150), 9, (25, 28)), "pp": ((60, 240), 9, (25, 28)), "h": ((30, 430), 8, (36, 0)),
         "l": ((60, 150), 6, (40, 40)), "w": ((60, 150), 8, (28, 36))}


def spots(prefix, count, kind):
    (x0, y0), columns, (dx, dy) = GRIDS[prefix]
    return [sprite("%s%d" % (prefix, k), SPOT % kind, (x0 + (k - 1) % columns * dx, y0 + (k - 1) // columns * dy),
                   visible=prefix in ("h", "l"))
            for k in range(1, count + 1)]


def names(prefix, count):
    return ["%s%d" % (prefix, k) for k in range(1, count + 1)]


def tool_rows():
    ends = {
        501: names("s", COUNT["s"]) + names("pp", COUNT["pp"]), 502: names("pp", COUNT["pp"]),
        503: names("pp", COUNT["pp"]), 504: names("s", COUNT["s"]),
        505: names("h", COUNT["h"]) + names("l", COUNT["l"]), 506: names("w", COUNT["w"]), 507: names("w", COUNT["w"]),
        508: ["luosi1", "luosi2"], 509: ["lianzi_pos"], 510: ["luosi1", "luosi2"],
        511: ["cz_back", "cz_front"], 512: ["newLuntai_back", "newLuntai_front"],
    }
    extra = {503: TOOL + "xc_shuapao.png", 509: "lianzi", 510: "dala"}
    sound = {501: "sound/water.mp3", 502: "sound/foam.mp3", 505: "sound/spray.mp3", 507: "sound/polish.mp3",
             508: "sound/screw.mp3", 510: "sound/screw.mp3", 511: "sound/screw.mp3"}
    rows = []
    for tid in range(501, 513):
        arrow_node = "car" if tid <= 507 else ""
        rows.append([tid, BG if tid in (501, 505, 509) else "", ICON % (tid, "n"), ICON % (tid, "t"),
                     ICON % (tid, "d"), 1, 0, "CarPanel", "/".join(ends[tid]), "", arrow_node, "0.8",
                     sound.get(tid, ""), "drag", extra.get(tid, ""), 0])
    return rows


def build_layout(out):
    car = [
        sprite("car", "Images/ui/xc/car.png", (160, 300)),
        sprite("car_1", "Images/ui/xc/car_1.png", (160, 300)),
        sprite("car_2", "Images/ui/xc/car_2.png", (160, 300), visible=False),
        sprite("huicheng", "Images/ui/xc/huicheng.png", (160, 300)),
        sprite("shuizi", "Images/ui/xc/shuizi.png", (160, 300), visible=False),
        sprite("shuizi_dishang", "Images/ui/xc/shuizi_dishang.png", (160, 130), visible=False),
        sprite("chepeng", "Images/ui/xc/chepeng.png", (150, 420)),
        sprite("dala", "Images/ui/xc/chepeng.png", (150, 420), visible=False),
        sprite("lianzi", "Images/ui/xc/lianzi.png", (250, 420), visible=False),
        sprite("lianzi_pos", "Images/ui/xc/lianzi.png", (250, 420), visible=False),
    ]
    for name in ("cheqi_lan_1", "cheqi_lan_2", "cheqi_hong_1", "cheqi_hong_2", "huicheng_1", "huicheng_2",
                 "zhangshui_1", "zhangshui_2", "pp_1_1", "pp_1_2", "pp_2_1", "pp_2_2"):
        car.append(sprite(name, "Images/ui/xc/part.png", (160, 300), visible=False))
    for prefix, count, kind in GROUPS:
        car += spots(prefix, count, kind)
    for k in (1, 2):
        screw = (90 + 120 * (k - 1), 445)
        car += [sprite("luosi%d" % k, "Images/ui/xc/luosi.png", screw),
                sprite("luosiOut%d" % k, "Images/ui/xc/luosi.png", screw, visible=False),
                sprite("qiang%d" % k, TOOL + "xc_qiang.png", (screw[0] + 20, screw[1] - 20), visible=False)]
    car += [sprite("jiantou_hong%d" % k, "Images/ui/common/framework/jiantou/ui_comon_framework_jiantou_1.png",
                   (100 + 60 * k, 250), visible=False) for k in (1, 2)]
    car += [sprite("jiantou_lan%d" % k, "Images/ui/common/framework/jiantou/ui_comon_framework_jiantou_1.png",
                   (80 + 50 * k, 280), visible=False) for k in (1, 2, 3)]
    car += [sprite("guang%d" % k, "Images/ui/common/framework/guang/ui_dj_s1.png", (90 + 70 * k, 330),
                   visible=False) for k in (1, 2, 3)]
    for side, x in (("back", 70), ("front", 250)):
        car += [sprite("luntai_" + side, "Images/ui/xc/luntai.png", (x, 150)),
                sprite("newLuntai_" + side, "Images/ui/xc/luntai_new.png", (x, 150), visible=False),
                sprite("cz_" + side, "Images/ui/xc/cz.png", (x, 150))]
    car += [sprite("ltq1", TOOL + "xc_ltq.png", (90, 170), visible=False),
            sprite("ltq2", TOOL + "xc_ltq.png", (270, 170), visible=False)]
    children = [
        sprite("Bg_1", "Images/ui/xc/xc_bg.png", (W / 2, H / 2)),
        sprite("deng", "Images/ui/xc/deng.png", (160, 460)),
        sprite("deng_light", "Images/ui/xc/deng_light.png", (160, 460), visible=False),
        node("Panel", "CarPanel", size=[W, H], position=[0, 0], children=car),
        node("Panel", "BlackPanel", size=[W, H], position=[0, 0], visible=False),
    ]
    write_json(out, "Ccs/Checkpoint/%s/%sLayer.csb" % (DIR, DIR), layout("WashCarLayerReader", "WashCarLayer", children))


def pictures(out):
    png(out, "Images/ui/xc/xc_bg.png", W, H, (60, 70, 90, 255))
    for name, size in [("car", (260, 150)), ("car_1", (260, 150)), ("car_2", (260, 150)), ("huicheng", (240, 130)),
                       ("shuizi", (240, 130)), ("shuizi_dishang", (260, 30)), ("chepeng", (120, 40)),
                       ("lianzi", (30, 30)), ("part", (40, 40)), ("luosi", (20, 20)), ("luntai", (60, 60)),
                       ("luntai_new", (60, 60)), ("cz", (30, 30)), ("deng", (40, 30)), ("deng_light", (80, 40))]:
        png(out, "Images/ui/xc/%s.png" % name, size[0], size[1], (150, 150, 170, 255))
    for _, _, kind in GROUPS:
        png(out, SPOT % kind, 70, 70, (220, 220, 255, 160))
    png(out, TOOL + "xc_shuapao.png", 70, 70, (240, 240, 255, 200))  # a scrubbed spot keeps the spot's size
    for name in ["xc_qiang.png", "xc_ltq.png", "xc_pengqi_hong.png", "xc_pengqi_lan.png"] + \
            ["xc_shuqiang_dh_%d.png" % k for k in (1, 2)] + ["xc_pamo_dh_%d.png" % k for k in (1, 2)] + \
            ["xc_dh_feizaoqiang%d.png" % k for k in (1, 2, 3)] + ["xc_paguangji_dh%d.png" % k for k in (1, 2, 3)]:
        png(out, TOOL + name, 40, 40, (90, 170, 230, 255))
    for k in range(1, 5):
        png(out, "Images/ui/common/framework/guang/ui_dj_s%d.png" % k, 40, 40, (255, 250, 200, 255))
    for tid in range(501, 513):
        for state in "ntd":
            png(out, ICON % (tid, state), 48, 48, (40 + 15 * (tid - 500), 120, 200, 255))


def write(out, lang):
    replace_rows(out, "Function.csv", PLACEHOLDERS[0], PLACEHOLDERS[1], FUNCTION_HEADER, [])
    replace_rows(out, "Function.csv", 501, 599, FUNCTION_HEADER, tool_rows())
    write_csv(out, "WashCar.csv", ["ID", "sceneBackground", "barBackground", "toolsEnterType", "toolsLevelType",
                                   "functionList", "screenList"],
              [[step, "Images/ui/xc/xc_bg.png", BG, 1, 0, "/".join(str(t) for t in tools), ""]
               for step, tools in ROWS])
    build_layout(out)
    pictures(out)
    return set()
