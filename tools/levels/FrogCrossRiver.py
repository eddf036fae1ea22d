"""The frog-crosses-the-river level (checkpoint 3): the near bank with the frog, four lanes 80
points apart (their start nodes are placed by the level), the far bank within a jump of the
last lane's middle, the hidden leaf template that every leaf is cloned from, and the frog's
parents with their sad and happy faces. The bank, the lanes and the leaves share one parent,
the background, so that their positions compare. The level has no tools and no step table."""
from gen_checkpoint_assets import W, H, button, layout, node, png, sprite, write_json

DIR = "Ccs/Checkpoint/FrogCrossRiver/FrogCrossRiverLayer.csb"
QW = "Images/ui/qwgh/"


def write(out, lang):
    river = [
        node("Node", "NodeBornPosition", position=[160, 40], children=[
            sprite("SpriteFrog", QW + "qwgh_qw_normal_1.png", (0, 0))]),
        sprite("SpriteCircle", QW + "qwgh_fw_1.png", (160, 40), visible=False),
        button("ButtonOriginal", QW + "qwgh_hy_bg.png", (-500, -500), visible=False),
        button("ButtonEnd", QW + "qwgh_end.png", (160, 430)),
        sprite("SpriteFrogParents", QW + "qwgh_parents.png", (270, 440), children=[
            sprite("SpriteHeart", QW + "qwgh_ax_1.png", (20, 50), visible=False),
            sprite("SpriteSad", QW + "qwgh_sad.png", (20, 50), visible=False)]),
    ] + [node("Node", "NodeLine%dStart" % k, position=[0, 30 + 80 * k]) for k in range(1, 5)]
    children = [sprite("SpriteBG", QW + "qwgh_bg.png", (160, 240), children=river)]
    write_json(out, DIR, layout("FrogCrossRiverLayerReader", "FrogCrossRiverLayer", children))
    png(out, QW + "qwgh_bg.png", W, H, (70, 130, 200, 255))
    png(out, QW + "qwgh_hy_bg.png", 60, 40, (60, 170, 70, 255))
    png(out, QW + "qwgh_end.png", 200, 50, (120, 90, 50, 255))
    png(out, QW + "qwgh_parents.png", 40, 40, (90, 160, 60, 255))
    png(out, QW + "qwgh_sad.png", 20, 20, (90, 90, 200, 255))
    for k in (1, 2):
        png(out, QW + "qwgh_qw_jump_%d.png" % k, 30, 30, (40, 160, 40, 255))
    png(out, QW + "qwgh_qw_normal_1.png", 30, 30, (40, 160, 40, 255))
    for k in range(1, 5):
        png(out, QW + "qwgh_fw_%d.png" % k, 60, 60, (250, 250, 250, 120))
        png(out, QW + "qwgh_hy_%d.png" % k, 20, 20, (240, 150, 200, 255))
    for k in range(1, 4):
        png(out, QW + "qwgh_ax_%d.png" % k, 20, 20, (240, 60, 90, 255))
    return set()
