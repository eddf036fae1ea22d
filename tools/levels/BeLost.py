"""The lost-map level (checkpoint 11): its layout with the eight pieces and their places, the
"start" animation and its pictures. It has no tools and no step table.

The map frame moves up at game start, so each place ("1" to "8") lies inside the frame and
each piece starts in the lower half, away from every place."""
from gen_checkpoint_assets import W, H, button, layout, node, png, sprite, write_json

ML = "Images/ui/ml/"
FRAME = (160, 100)   # the map frame's size
PLACES = {k: (20 + (k - 1) % 4 * 40, 25 + (k - 1) // 4 * 50) for k in range(1, 9)}   # inside the frame
PIECES = {k: (40 + (k - 1) % 4 * 80, 70 + (k - 1) // 4 * 70) for k in range(1, 9)}   # on the ground


def build_layout(out):
    frame = [node("Node", str(k), position=list(pos), size=[20, 20]) for k, pos in sorted(PLACES.items())]
    children = [
        sprite("SpriteBG", ML + "camping_ml_bg.png", (W / 2, H / 2)),
        sprite("Role", ML + "camping_ml_role.png", (80, 300)),
        sprite("SpriteBottomL", ML + "camping_ml_dhk_l.png", (160, 290), children=[
            sprite("SpriteMuban", ML + "camping_ml_muban.png", (FRAME[0] / 2, FRAME[1] / 2), visible=False,
                   children=[]),
            node("Node", "Places", position=[0, 0], children=frame),
            sprite("CompleteMap", ML + "camping_ml_map.png", (FRAME[0] / 2, FRAME[1] / 2), visible=False)]),
        sprite("SpriteBottomR", ML + "camping_ml_dhk_1.png", (240, 360), opacity=0),
        button("UnlockButton", ML + "camping_ml_unlock.png", (280, 200), visible=False),
    ] + [sprite("SpriteXSP%d" % k, ML + "camping_ml_xsp_%d.png" % k, pos) for k, pos in sorted(PIECES.items())]
    write_json(out, "Ccs/Checkpoint/BeLost/BeLostLayer.csb",
               layout("BelostLayerReader", "BelostLayer", children, fps=60,
                      animations=[{"name": "start", "start": 0, "end": 30}],
                      tracks=[{"node": "Role", "property": "rotation",
                               "keys": [{"frame": 0, "value": [0]}, {"frame": 15, "value": [5]},
                                        {"frame": 30, "value": [0]}]}]))


def pictures(out):
    png(out, ML + "camping_ml_bg.png", W, H, (90, 140, 90, 255))
    for name, size in [("role", (60, 90)), ("dhk_l", FRAME), ("muban", FRAME), ("map", FRAME), ("dhk_1", (100, 60)),
                       ("dhk_2", (100, 60)), ("unlock", (50, 50)), ("ui_nice", (40, 20))]:
        png(out, ML + "camping_ml_%s.png" % name, size[0], size[1], (220, 200, 150, 255))
    for k in range(1, 9):
        png(out, ML + "camping_ml_xsp_%d.png" % k, 36, 36, (150 + 10 * k, 120, 80, 255))
        png(out, ML + "camping_ml_dsp_%d.png" % k, 44, 44, (150 + 10 * k, 120, 80, 255))
    png(out, "Images/ui/bbq/bbq_xzl_ts.png", 40, 40, (255, 230, 200, 255))


def write(out, lang):
    build_layout(out)
    pictures(out)
    return set()
