"""The wash-bucket level (checkpoint 10): its layout with the "EnterBucket" timeline, its
pictures, tool rows 200 to 206 of "GameData/Function.csv" and "GameData/WashBucket.csv".

Laid out so that the level can be won by dragging each tool onto its targets: the leaves and
animals sit in a row across the bucket, the dust below them, the water targets are large
enough to rub over, and the box waits top right, away from the tray along the bottom."""
from levels import _drag_tray
from gen_checkpoint_assets import W, H, ARROW, button, layout, node, png, sprite, write_json

TOOL = "Images/ui/diaoyu/2xitong/tool/"
ICON = "Images/ui/diaoyu/2xitong/icon/xt_icon_%d%s.png"
LEAVES = [("SpriteLeaf%d" % k, (30 + 43 * (k - 1), 360)) for k in range(1, 8)]
LEAF_PLACES = [("NodeLeafPos%d" % k, (20 + 12 * k, 450)) for k in range(1, 8)]
ANIMALS = [("SpriteBucketAnimal%d" % k, (100 + 60 * (k - 1), 300)) for k in range(1, 4)]
DUSTS = [("SpriteDust%d" % k, (100 + 60 * (k - 1), 240)) for k in range(1, 4)]
# tool: (end nodes, touched icon differs)
TARGETS = {
    200: [n for n, _ in LEAVES],
    201: [n for n, _ in ANIMALS],
    202: [n for n, _ in DUSTS],
    203: ["SpriteDustWash"],
    204: ["SpriteWaterIn"],
    205: ["SpriteDustWash"],
    206: ["SpriteDustWash"],
}
STEPS = [(1, [200, 201, 202, 203]), (2, [204, 205, 206])]



def level_layout():
    children = [
        sprite("SpriteBG", "Images/ui/diaoyu/2xitong/xt_bg.png", (W / 2, H / 2)),
        sprite("SpriteBucket", TOOL + "xt_bucket.png", (160, 280)),
        sprite("SpriteDustWash", TOOL + "xt_dust_wash.png", (160, 170)),
        sprite("SpriteWaterIn", TOOL + "xt_water_in.png", (160, 170), opacity=0),
        sprite("SpriteDustWater", TOOL + "xt_water_in.png", (160, 120), visible=False),
    ]
    children += [sprite(n, TOOL + "xt_dust.png", p) for n, p in DUSTS]
    children += [sprite(n, TOOL + "xt_animal_%d.png" % k, p) for k, (n, p) in enumerate(ANIMALS, 1)]
    children += [
        sprite("SpriteBucketFront", TOOL + "xt_bucket_front.png", (160, 200)),
        sprite("SpriteDustShua", TOOL + "xt_dust_shua.png", (160, 240), visible=False),
        sprite("SpriteTollShuazi", TOOL + "xt_shuadonghua1.png", (160, 250), visible=False),
    ]
    children += [sprite(n, TOOL + "xt_leaf.png", p) for n, p in LEAVES]
    children += [node("Node", n, position=list(p)) for n, p in LEAF_PLACES]
    children += [
        sprite("SpriteHand", TOOL + "xt_box.png", (260, 420), visible=False, children=[
            sprite("SpriteAnimal%d" % k, TOOL + "xt_animal_%d.png" % k, (15 + 25 * (k - 1), 30), visible=False, scale=0.5)
            for k in range(1, 4)] + [
            button("ButtonCloseHezi", TOOL + "xt_box_close.png", (40, -10), children=[
                sprite("SpriteHandJT", ARROW % 1, (20, 40))])]),
        sprite("SpriteTool", TOOL + "xt_tool_bg.png", (0, 0), visible=False, children=[
            sprite("SpriteToolItem", TOOL + "xt_animal_1.png", (20, 20))]),
    ]
    return layout("WashBucketLayerReader", "WashBucketLayer", children, fps=60,
                  animations=[{"name": "EnterBucket", "start": 0, "end": 30}],
                  tracks=[{"node": "SpriteBucket", "property": "scale",
                           "keys": [{"frame": 0, "value": [0.8]}, {"frame": 30, "value": [1]}]}])


def pictures(out):
    png(out, "Images/ui/diaoyu/2xitong/xt_bg.png", W, H, (150, 200, 230, 255))
    for rel, size, colour in [
            ("xt_bucket.png", (200, 200), (120, 120, 160, 255)), ("xt_bucket_front.png", (200, 40), (100, 100, 150, 255)),
            ("xt_dust_wash.png", (140, 60), (140, 110, 70, 255)), ("xt_water_in.png", (140, 60), (90, 140, 200, 255)),
            ("xt_dust.png", (40, 30), (130, 100, 60, 255)), ("xt_dust_shua.png", (160, 40), (200, 200, 200, 255)),
            ("xt_leaf.png", (36, 36), (60, 160, 60, 255)), ("xt_box.png", (80, 60), (180, 130, 80, 255)),
            ("xt_box_close.png", (40, 24), (220, 90, 60, 255)), ("xt_tool_bg.png", (40, 40), (0, 0, 0, 0)),
            ("xt_qiuyiheg.png", (80, 60), (160, 110, 60, 255)), ("xt-_shui1_xt-shuizi.png", (140, 60), (110, 170, 230, 255)),
            ("xt-_shui2_xt-zangshui.png", (140, 60), (120, 110, 80, 255))]:
        png(out, TOOL + rel, size[0], size[1], colour)
    for k in (1, 2, 3):
        png(out, TOOL + "xt_animal_%d.png" % k, 40, 40, (200, 80 + 40 * k, 60, 255))
    for k in (1, 2):
        png(out, TOOL + "xt_cs_donghua%d.png" % k, 30, 60, (150, 200, 255, 255))
        png(out, TOOL + "xt_shuadonghua%d.png" % k, 60, 30, (230, 200, 120, 255))
    for tid in TARGETS:
        png(out, ICON % (tid, ""), 48, 48, (60 + 20 * (tid - 200), 120, 200, 255))
        png(out, ICON % (tid, "_2"), 48, 48, (60 + 20 * (tid - 200), 160, 220, 255))


def write(out, lang):
    write_json(out, "Ccs/Checkpoint/WashBucket/WashBucketLayer.csb", level_layout())
    pictures(out)
    _drag_tray.write_tables(out, "WashBucket.csv", 10, _drag_tray.tool_rows(TARGETS, ICON, "WashBucketLayer"), STEPS)
    return set()
