"""The stargazing level (checkpoints 8 and 2008): its layout (telescope places, the search panel
with the viewfinder, joystick, zoom slider and arrows, the final panel), the star map
"Ccs/Checkpoint/Stargazing/AllStarLayer.csb", tool rows 101 to 103, row 1 of
"GameData/Stargazing.csv" and the four rows of "GameData/StargazingInfo.csv".

The star map (960 x 1440) starts at (-160, -360) inside the viewfinder and can only be moved
left and down from there, so every star lies right of and above the first view."""
from gen_checkpoint_assets import ARROW, FUNCTION_HEADER, H, W, button, layout, node, png, replace_rows, sprite, \
    write_csv, write_json

ZXZ = "Images/ui/zxz/"
ICON = "Images/ui/zxz/icon/zxz_icon_%d_%s.png"
BAR = "Images/ui/common/framework/bar_bg.png"
PLACEHOLDERS = (801, 803)  # the generic rows this level's real ones replace
MAP = (960, 1440)
STARS = {1: (400, 500), 2: (700, 900), 3: (300, 1000), 4: (600, 640)}
PLACES = {101: (100, 300), 102: (160, 300), 103: (220, 300)}


def tool_rows():
    return [[tid, BAR if tid == 101 else "", ICON % (tid, "n"), ICON % (tid, "t"), ICON % (tid, "d"), 1, 0, "Panel",
             "jia_%d" % (tid - 100), "", "", "0.8", "", "drag", "jia_%d" % (tid - 100), 0]
            for tid in sorted(PLACES)]


def build_layout(out):
    finder = sprite("zxz", ZXZ + "camping_zxz_jt_1.png", (160, 300), children=[
        sprite("child", ZXZ + "camping_zxz_child.png", (100, 100))])
    search = [finder,
              sprite("findStarArrow_1", ARROW % 1, (160, 430)),
              sprite("findStarArrow_2", ARROW % 1, (160, 430)),
              sprite("fx_bg", ZXZ + "camping_zxz_fx_bg.png", (60, 130), children=[
                  sprite("fx_hong", ZXZ + "camping_zxz_fx_hong.png", (40, 40))]),
              node("Slider", "Slider", image=ZXZ + "camping_zxz_slider.png", ballImage=ZXZ + "camping_zxz_ball.png",
                   percent=50, position=[220, 130])]
    search += [sprite("bz_%d" % k, ZXZ + "camping_zxz_bz.png", (40 + 80 * (k - 1), 180)) for k in range(1, 5)]
    children = [
        sprite("Bg", ZXZ + "camping_zxz_bg.png", (W / 2, H / 2)),
        node("Panel", "Panel", size=[W, H], position=[0, 0], children=[
            sprite("jia_%d" % (tid - 100), ZXZ + "camping_zxz_jia_%d.png" % (tid - 100), pos, visible=False)
            for tid, pos in sorted(PLACES.items())]),
        button("nextButton", "Images/ui/common/button/ui_xr_next.png", (260, 440), visible=False),
        node("Panel", "FindStar", size=[W, H], position=[0, 0], visible=False, children=search),
        node("Panel", "FinishPanel", size=[W, H], position=[0, 0], visible=False, children=[
            sprite("finish_xx_%d" % k, ZXZ + "camping_zxz_finish.png", (40 + 80 * (k - 1), 300))
            for k in range(1, 5)]),
        node("Panel", "ChangePanel", size=[W, H], position=[0, 0], visible=False),
    ]
    write_json(out, "Ccs/Checkpoint/Stargazing/StargazingLayer.csb",
               layout("StargazingLayerReader", "StargazingLayer", children))
    stars = [sprite(str(k), ZXZ + "star_%d_1.png" % k, pos, visible=k == 1) for k, pos in sorted(STARS.items())]
    write_json(out, "Ccs/Checkpoint/Stargazing/AllStarLayer.csb",
               {"type": "Layout", "version": 1,
                "root": {"type": "Node", "name": "AllStarLayer", "size": list(MAP), "children": stars}})


def pictures(out):
    png(out, ZXZ + "camping_zxz_bg.png", W, H, (20, 30, 70, 255))
    for name, size in [("camping_zxz_jt_1", (200, 200)), ("camping_zxz_jt_2", (200, 200)),
                       ("camping_zxz_child", (120, 120)), ("camping_zxz_fx_bg", (80, 80)),
                       ("camping_zxz_fx_hong", (30, 30)), ("camping_zxz_slider", (160, 20)),
                       ("camping_zxz_ball", (24, 24)), ("camping_zxz_bz", (40, 40)), ("camping_zxz_finish", (60, 60))] + \
            [("camping_zxz_jia_%d" % k, (50, 50)) for k in (1, 2, 3)]:
        png(out, ZXZ + name + ".png", size[0], size[1], (200, 200, 240, 255))
    for k in STARS:
        for part in ("star_%d_1", "star_%d_2", "line_%d", "name_%d"):
            png(out, ZXZ + (part % k) + ".png", 20, 20, (255, 240, 120, 255))
    for tid in PLACES:
        for state in "ntd":
            png(out, ICON % (tid, state), 48, 48, (100, 100 + 30 * (tid - 100), 200, 255))


def write(out, lang):
    replace_rows(out, "Function.csv", PLACEHOLDERS[0], PLACEHOLDERS[1], FUNCTION_HEADER, [])
    replace_rows(out, "Function.csv", 101, 199, FUNCTION_HEADER, tool_rows())
    write_csv(out, "Stargazing.csv", ["ID", "sceneBackground", "barBackground", "toolsEnterType", "toolsLevelType",
                                      "functionList", "screenList"],
              [[1, ZXZ + "camping_zxz_bg.png", BAR, 1, 0, "/".join(str(t) for t in sorted(PLACES)), ""]])
    write_csv(out, "StargazingInfo.csv", ["ID", "PathInfo_1", "PathInfo_2", "PathInfo_3", "PathInfo_4"],
              [[k, ZXZ + "star_%d_1.png" % k, ZXZ + "star_%d_2.png" % k, ZXZ + "line_%d.png" % k,
                ZXZ + "name_%d.png" % k] for k in sorted(STARS)])
    build_layout(out)
    pictures(out)
    return set()
