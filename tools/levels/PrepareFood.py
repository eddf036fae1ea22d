"""The prepare-food level (checkpoint 9): its layout with the "EnterTool" and "LevelTool"
timelines, the family's talking skeleton, its pictures, tool rows 401 to 408 of
"GameData/Function.csv" and "GameData/PrepareFood.csv" (the two food sets; the level draws
its foods itself and does not read it).

Every food is dropped onto the box, which sits in the middle of the screen above the tray."""
from levels import _drag_tray
from gen_checkpoint_assets import W, H, layout, node, png, sprite, write_bytes, write_json

FOOD = "Images/ui/preparefood/"
ICON = FOOD + "icon/pf_icon_%d%s.png"
TALK = "animation_camping_talk"
MEMBERS = ["dad", "mom", "son", "sister"]
TARGETS = {tid: ["SpriteBoxBG"] for tid in range(401, 409)}
EXTRA = {tid: FOOD + "pf_food_%d.png" % tid for tid in TARGETS}
SETS = [(1, list(range(401, 405))), (2, list(range(405, 409)))]


def level_layout():
    children = [
        sprite("SpriteBG", FOOD + "pf_bg.png", (W / 2, H / 2), children=[
            sprite("fs_b_2", FOOD + "pf_front.png", (160, 60)),
            sprite("SpriteBubble", FOOD + "pf_bubble.png", (240, 390), children=[
                sprite("SpriteHintFood", EXTRA[401], (40, 40), visible=False),
                sprite("SpriteRedBG", FOOD + "pf_badge.png", (75, 65), visible=False, children=[
                    node("TextAtlas", "AtlasLabelNumber", text="1", image=FOOD + "pf_number.png", itemWidth=12,
                         itemHeight=16, startChar="0", position=[10, 10])]),
            ]),
        ]),
        node("Node", "MoveNode1", position=[160, 330]),
        sprite("SpriteBoxBG", FOOD + "pf_box.png", (160, 220)),
        sprite("SpriteBoxCover", FOOD + "pf_box_cover.png", (160, 220), visible=False),
        sprite("SpriteTemp1", EXTRA[401], (60, 150), visible=False),
        sprite("SpriteTemp2", EXTRA[402], (260, 150), visible=False),
    ]
    return layout("PrepareFoodLayerReader", "PrepareFoodLayer", children, fps=60,
                  animations=[{"name": "EnterTool", "start": 0, "end": 30}, {"name": "LevelTool", "start": 31, "end": 60}],
                  tracks=[{"node": "SpriteBoxBG", "property": "scale",
                           "keys": [{"frame": 0, "value": [0.8]}, {"frame": 30, "value": [1]},
                                    {"frame": 31, "value": [1]}, {"frame": 60, "value": [0.9]}]}])


def talk_skeleton(out):
    base = "spine/%s/%s" % (TALK, TALK)
    anims = {}
    for name in MEMBERS:
        anims["fs_%s_right_in" % name] = {"duration": 0.5}
        anims["fs_%s_right_out" % name] = {"duration": 0.5}
    write_json(out, base + ".json", {
        "skeleton": {"spine": "3.6"}, "bones": [{"name": "root"}],
        "slots": [{"name": "member", "bone": "root", "attachment": "member"}],
        "skins": {"default": {"member": {"member": {"width": 80, "height": 160}}}}, "animations": anims})
    atlas = ("%s.png\nsize: 80,160\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
             "member\n  rotate: false\n  xy: 0, 0\n  size: 80, 160\n  orig: 80, 160\n  offset: 0, 0\n  index: -1\n"
             % TALK)
    write_bytes(out, base + ".atlas", atlas.encode())
    png(out, base + ".png", 80, 160, (220, 170, 130, 255))


def pictures(out):
    for rel, size, colour in [("pf_bg.png", (W, H), (230, 210, 160, 255)), ("pf_front.png", (320, 120), (200, 170, 120, 255)),
                              ("pf_bubble.png", (90, 80), (255, 255, 255, 255)), ("pf_badge.png", (24, 24), (230, 40, 40, 255)),
                              ("pf_number.png", (120, 16), (255, 255, 255, 255)), ("pf_box.png", (140, 90), (170, 120, 70, 255)),
                              ("pf_box_cover.png", (140, 90), (150, 100, 60, 255))]:
        png(out, FOOD + rel, size[0], size[1], colour)
    for tid in TARGETS:
        png(out, EXTRA[tid], 40, 40, (90 + 15 * (tid - 401), 180, 90, 255))
        png(out, ICON % (tid, ""), 48, 48, (90 + 15 * (tid - 401), 160, 70, 255))
        png(out, ICON % (tid, "_2"), 48, 48, (110 + 15 * (tid - 401), 180, 90, 255))


def write(out, lang):
    write_json(out, "Ccs/Checkpoint/PrepareFood/PrepareFoodLayer.csb", level_layout())
    talk_skeleton(out)
    pictures(out)
    _drag_tray.write_tables(out, "PrepareFood.csv", 9, _drag_tray.tool_rows(TARGETS, ICON, "PrepareFoodLayer", EXTRA),
                            SETS)
    return set()
