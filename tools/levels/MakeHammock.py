"""The make-hammock level (checkpoint 6): its layout (the forest, the tent place, the clearing,
the hook picture, the find bars), the timeline animations, the rows of
"GameData/MakeHammockInfo.csv" laid out by the level's id scheme, tool rows 301 to 317 and the
eleven status rows of "GameData/MakeHammock.csv".

Info row ids: the forest's children in child order get 1 to 16, their find-bar slots 11 to 26
(own id + 10); the tent place's children start at 16 + 11 = 27, the frog first (it is never
found, so the slot row 37 it would name is free for the tent's last thing)."""
from gen_checkpoint_assets import FUNCTION_HEADER, H, W, button, layout, node, png, replace_rows, sprite, write_csv, \
    write_json

DC = "Images/ui/dc/tool/"
ICON = "Images/ui/dc/icon/dc_icon_%d_%s.png"
BAR = "Images/ui/common/framework/bar_bg.png"
PLACEHOLDERS = (601, 603)  # the generic rows this level's real ones replace
ANIMALS = ["rabbit", "frog_1", "frog_2", "raccoon", "owl_1", "owl_2"]
PLANTS = ["vine_%d" % k for k in range(1, 8)] + ["flower_%d" % k for k in range(1, 4)]
TENT_THINGS = ["fish"] + ["zp_%d" % k for k in range(1, 10)]
GROUPS = [(1, 35), (36, 67), (68, 105), (106, 118), (119, 131), (132, 143), (144, 155), (156, 168), (169, 181)]
# Items beyond the groups, last in each clearing tool's list: the clearing ends at 105 and 76
# items with some still lying, so a clearing that asked for more would be seen waiting.
EXTRA_THREE = ["ci_x%d" % k for k in range(1, 6)]
EXTRA_SIX = ["ci_x%d" % k for k in range(6, 10)]
STATUS_TOOLS = {1: [301], 2: [302], 3: [303], 4: [304], 5: [305, 306, 307], 6: [308, 309, 310],
                7: [311, 312, 313], 8: [314, 315], 9: [314, 315], 10: [316, 317], 11: [316, 317]}


def grid(k, columns, x0, y0, dx, dy):
    return (x0 + k % columns * dx, y0 + k // columns * dy)


def info_rows():
    rows = []
    idle = {"frog_1": "qw1", "frog_2": "qw2", "raccoon": "hx", "owl_1": "mty1", "owl_2": "mty2"}
    for i, name in enumerate(ANIMALS + PLANTS, 1):
        if name == "rabbit":
            rows.append([i, DC + "rabbit.png", DC + "dc_tool_sl_dh_tz_", 3, DC + "rabbit.png", "", 0])
        elif name in idle:
            key = idle[name]
            rows.append([i, DC + "dc_tool_sl_dh_%s_normal_1.png" % key, DC + "dc_tool_sl_dh_%s_normal_" % key, 2,
                         DC + "dc_tool_sl_dh_%s_act_1.png" % key, DC + "dc_tool_sl_dh_%s_act_" % key, 2])
        else:
            rows.append(found_row(i, name))
    for i, name in enumerate(PLANTS, 7):
        rows.append([i + 10, "", DC + "slot_", 2, "", "", 0])
    tent_first = len(ANIMALS + PLANTS) + 11
    rows.append([tent_first, DC + "dc_tool_sl_dh_qw1_normal_1.png", DC + "dc_tool_sl_dh_qw1_normal_", 2,
                 DC + "dc_tool_sl_dh_qw1_act_1.png", "", 0])
    for i, name in enumerate(TENT_THINGS, tent_first + 1):
        rows.append(found_row(i, name))
        rows.append([i + 10, "", DC + "slot_", 2, "", "", 0])
    return sorted(rows)


def found_row(i, name):
    return [i, DC + "find_%s.png" % name, DC + "find_tap.png", 0, DC + "find_out_1.png", DC + "find_out_", 2]


def tool_rows():
    ends = {301: ("TM_Three", ["ci%d" % k for k in range(1, 106)] + EXTRA_THREE, "arrow_1/arrow_2/arrow_3", ""),
            302: ("TM_Six", ["ci%d" % k for k in range(106, 182)] + EXTRA_SIX,
                  "/".join("arrow_%d" % k for k in range(4, 10)), ""),
            303: ("ClearPanel", ["xian"], "", DC + "tm_"),
            304: ("Bg_4", ["dc_sz_1", "dc_sz_2"], "", "")}
    for tid in range(305, 314):
        ends[tid] = ("Bg_4", ["dc_t%d" % tid], "", "dc_t%d" % tid)
    for tid in range(314, 318):
        ends[tid] = ("Bg_4", ["dc_t%d" % tid], "", "dc_h%d" % tid)
    return [[tid, BAR if tid == 301 else "", ICON % (tid, "n"), ICON % (tid, "t"), ICON % (tid, "d"), 1, 0, root,
             "/".join(names), arrows, "", "0.8", "", "drag", extra, 0]
            for tid, (root, names, arrows, extra) in sorted(ends.items())]


def forest():
    children = [sprite(name, DC + ("rabbit.png" if name == "rabbit" else "dc_tool_sl_dh_qw1_normal_1.png"),
                       grid(k, 3, 130, 330, 90, 60)) for k, name in enumerate(ANIMALS)]
    children += [sprite(name, DC + "find_%s.png" % name, grid(k, 5, 110, 160, 60, 60)) for k, name in enumerate(PLANTS)]
    return sprite("Bg_1", "Images/ui/dc/dc_bg_1.png", (W / 2, H / 2), children=children)


def tent():
    children = [sprite("frog_zp", DC + "dc_tool_sl_dh_qw1_normal_1.png", (140, 420))]
    children += [sprite(name, DC + "find_%s.png" % name, grid(k, 5, 110, 170, 60, 70))
                 for k, name in enumerate(TENT_THINGS)]
    return sprite("Bg_2", "Images/ui/dc/dc_bg_2.png", (W / 2, H / 2), visible=False, children=children)


def find_bar(name, things, visible):
    return node("Panel", name, size=[W, 40], position=[0, 440], visible=visible,
                children=[sprite("bg_" + thing, DC + "slot_1.png", (16 + 32 * k, 20))
                          for k, thing in enumerate(things)])


def clearing():
    three = [sprite("ci%d" % k, DC + "ci.png", grid(k - 1, 15, 20, 160, 20, 22)) for k in range(1, 106)]
    three += [sprite(name, DC + "ci.png", grid(105 + k, 15, 20, 160, 20, 22)) for k, name in enumerate(EXTRA_THREE)]
    six = [sprite("ci%d" % k, DC + "ci.png", grid(k - 106, 15, 20, 160, 20, 22)) for k in range(106, 182)]
    six += [sprite(name, DC + "ci.png", grid(76 + k, 15, 20, 160, 20, 22)) for k, name in enumerate(EXTRA_SIX)]
    arrows = [node("Node", "arrow_%d" % (g + 1), position=list(grid(g, 3, 60, 330, 100, 0 if g < 3 else 40)))
              for g in range(9)]
    return node("Panel", "ClearPanel", size=[W, H], position=[0, 0], visible=False, children=[
        node("Panel", "TM_Three", size=[W, H], position=[0, 0], children=three),
        node("Panel", "ThreeEndPanel", size=[W, H], position=[0, 0]),
        node("Panel", "TM_Six", size=[W, H], position=[0, 0], visible=False, children=six),
        node("Panel", "SixEndPanel", size=[W, H], position=[0, 0], visible=False),
        sprite("xian", DC + "xian.png", (160, 300), visible=False),
    ] + [sprite("tm_%d" % k, DC + "tm_0_3.png", (60 + 40 * (k - 4), 330)) for k in range(4, 10)] + arrows)


def hooks():
    children = [sprite("dc_sz_1", DC + "sz.png", (60, 380), visible=False),
                sprite("dc_sz_2", DC + "sz.png", (260, 380), visible=False)]
    for k, tid in enumerate(range(305, 318)):
        pos = grid(k, 5, 50, 160, 55, 70)
        children.append(sprite("dc_t%d" % tid, DC + "part.png", pos, visible=False))
        if 308 <= tid <= 310:
            children.append(sprite("dc_t%d_q" % tid, DC + "part.png", (pos[0], pos[1] + 20), visible=False))
        if tid >= 314:
            children.append(sprite("dc_h%d" % tid, DC + "part.png", (pos[0] + 20, pos[1] + 20), visible=False))
    return sprite("Bg_4", "Images/ui/dc/dc_bg_4.png", (W / 2, H / 2), visible=False, children=children)


def build_layout(out):
    children = [
        forest(), tent(),
        sprite("Bg_3", "Images/ui/dc/dc_bg_3.png", (W / 2, H / 2), visible=False),
        clearing(), hooks(),
        find_bar("kuang", PLANTS, True), find_bar("kuang_2", TENT_THINGS, False),
        node("Panel", "BeginPanel", size=[W, H], position=[0, 0], visible=False),
        node("Panel", "NextButtonPanel", size=[W, H], position=[0, 0], visible=False, children=[
            button("NextButton", "Images/ui/common/button/ui_xr_next.png", (160, 300), visible=False)]),
    ]
    anims = [{"name": n, "start": s, "end": s + 20} for n, s in
             [("start", 0), ("startX", 21), ("start2", 42), ("startX2", 63)]]
    write_json(out, "Ccs/Checkpoint/MakeHammock/MakeHammockLayer.csb",
               layout("MakeHammockLayerReader", "MakeHammockLayer", children, fps=60, animations=anims,
                      tracks=[{"node": "kuang", "property": "opacity",
                               "keys": [{"frame": 0, "value": [0]}, {"frame": 20, "value": [255]}]}]))


def pictures(out):
    for k in (1, 2, 3, 4):
        png(out, "Images/ui/dc/dc_bg_%d.png" % k, 480, H, (70 + 20 * k, 130, 80, 255))
    files = ["rabbit.png", "find_tap.png", "ci.png", "sz.png", "part.png"]
    files += ["dc_tool_sl_dh_tz_%d.png" % k for k in (1, 2, 3)]
    for key in ("qw1", "qw2", "hx", "mty1", "mty2"):
        files += ["dc_tool_sl_dh_%s_normal_%d.png" % (key, k) for k in (1, 2)]
        files += ["dc_tool_sl_dh_%s_act_%d.png" % (key, k) for k in (1, 2, 3, 4)]
    files += ["dc_tool_zp_dh_fish_%d.png" % k for k in (1, 2)]
    files += ["find_%s.png" % name for name in PLANTS + TENT_THINGS]
    files += ["find_out_%d.png" % k for k in (1, 2)] + ["slot_%d.png" % k for k in (1, 2)]
    files += ["tm_%d_3.png" % k for k in range(0, 7)]
    for name in files:
        png(out, DC + name, 16 if name == "ci.png" else 36, 16 if name == "ci.png" else 36, (120, 180, 90, 255))
    png(out, DC + "xian.png", 200, 20, (200, 180, 120, 255))
    for lang in ("", "_cn", "_jp"):
        png(out, "Images/ui/common/button/ui_xr_next%s.png" % lang, 90, 40, (120, 200, 90, 255))
    for tid in range(301, 318):
        for state in "ntd":
            png(out, ICON % (tid, state), 40, 40, (40 + 10 * (tid - 300), 150, 120, 255))


def write(out, lang):
    replace_rows(out, "Function.csv", PLACEHOLDERS[0], PLACEHOLDERS[1], FUNCTION_HEADER, [])
    replace_rows(out, "Function.csv", 301, 399, FUNCTION_HEADER, tool_rows())
    write_csv(out, "MakeHammock.csv", ["ID", "sceneBackground", "barBackground", "toolsEnterType",
                                       "toolsLevelType", "functionList", "screenList"],
              [[s, "Images/ui/dc/dc_bg_3.png", BAR, 1, 0, "/".join(str(t) for t in tools), ""]
               for s, tools in sorted(STATUS_TOOLS.items())])
    write_csv(out, "MakeHammockInfo.csv", ["ID", "spritePath_1", "actionPath_1", "count_1", "spritePath_2",
                                           "actionPath_2", "count_2"], info_rows())
    build_layout(out)
    pictures(out)
    return set()
