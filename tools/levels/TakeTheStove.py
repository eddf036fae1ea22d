"""The take-the-stove level (checkpoint 15): its layout, pictures, particle file, tool rows
600 to 612 of "GameData/Function.csv" and "GameData/TakeTheStove.csv".

Laid out so that the level can be won by dragging each tool onto its target: every part has
its own place in a row of its step, the screws sit in a row below, the burner and the lamp
at the top, all away from the tray along the bottom."""
from levels import _drag_tray
from gen_checkpoint_assets import W, H, layout, node, png, sprite, write_bytes, write_json

STOVE = "Images/ui/bbq/stove/"
BBQ_TOOL = "Images/ui/bbq/bbqtool/"
ICON = STOVE + "stove_icon_%d%s.png"
ROOT = "TakeTheStoveLayer"
PARTS = {tid: ("SpriteStovePart%d" % tid, (50 + 73 * k, 380)) for k, tid in enumerate(range(600, 604))}
PARTS.update({tid: ("SpriteStovePart%d" % tid, (60 + 100 * k, 300)) for k, tid in enumerate(range(604, 607))})
PARTS.update({tid: ("SpriteStovePart%d" % tid, (60 + 100 * k, 160)) for k, tid in enumerate(range(608, 611))})
SCREWS = [("Spritels_%d" % k, (80 + 80 * (k - 1), 230)) for k in range(1, 4)]
TARGETS = {tid: [name] for tid, (name, _) in PARTS.items()}
TARGETS[607] = [n for n, _ in SCREWS]
TARGETS[611] = ["SpriteFireHint"]
TARGETS[612] = ["SpriteLamp"]
STEPS = [(1, [600, 601, 602, 603]), (2, [604, 605, 606, 607]), (3, [608, 609, 610, 611]), (4, [612])]


def level_layout():
    children = [sprite("SpriteBG", STOVE + "stove_bg.png", (W / 2, H / 2)),
                sprite("SpriteZZ", STOVE + "stove_stand.png", (160, 270), visible=False)]
    children += [sprite(name, STOVE + "stove_part.png", pos, visible=False) for _, (name, pos) in sorted(PARTS.items())]
    children += [sprite(n, BBQ_TOOL + "bbq_tool_ls_1.png", p) for n, p in SCREWS]
    children += [
        node("Node", "LSQPanel", position=[240, 270], visible=False, children=[
            sprite("SpriteLSQ", STOVE + "stove_wrench.png", (0, 0))]),
        sprite("SpriteFireHint", STOVE + "stove_burner.png", (160, 440)),
        sprite("SpriteTan2", STOVE + "stove_flame.png", (160, 440), opacity=0),
        sprite("SpriteTan3", STOVE + "stove_glow.png", (160, 440), opacity=0),
        sprite("SpriteLamp", STOVE + "stove_lamp.png", (280, 440), visible=False),
        sprite("SpriteLight", STOVE + "stove_light.png", (280, 440), opacity=0),
    ]
    return layout("TakeTheStoveLayerReader", ROOT, children)


def pictures(out):
    png(out, STOVE + "stove_bg.png", W, H, (70, 90, 60, 255))
    for rel, size, colour in [("stove_stand.png", (120, 40), (90, 90, 90, 255)), ("stove_part.png", (50, 40), (170, 170, 180, 255)),
                              ("stove_wrench.png", (30, 40), (200, 200, 210, 255)), ("stove_burner.png", (60, 30), (60, 60, 60, 255)),
                              ("stove_flame.png", (40, 40), (250, 140, 40, 255)), ("stove_glow.png", (80, 60), (250, 200, 80, 128)),
                              ("stove_lamp.png", (40, 40), (230, 230, 120, 255)), ("stove_light.png", (100, 100), (255, 250, 200, 120))]:
        png(out, STOVE + rel, size[0], size[1], colour)
    for k in (1, 2, 3):
        png(out, BBQ_TOOL + "bbq_tool_ls_%d.png" % k, 30, 30, (150, 150, 160, 255))
    for k in (2, 3, 4):
        png(out, BBQ_TOOL + "bbq_tool_hc_%d.png" % k, 16, 24, (250, 120, 30, 255))
    for tid in TARGETS:
        png(out, ICON % (tid, ""), 48, 48, (200, 80 + 10 * (tid - 600), 60, 255))
        png(out, ICON % (tid, "_2"), 48, 48, (220, 100 + 10 * (tid - 600), 80, 255))
    write_bytes(out, "Particles/fire02.plist",
                b'{"duration": 1.5, "particleLifespan": 0.5, "particleLifespanVariance": 0.1}\n')


def write(out, lang):
    write_json(out, "Ccs/Checkpoint/TakeTheStove/TakeTheStoveLayer.csb", level_layout())
    pictures(out)
    _drag_tray.write_tables(out, "TakeTheStove.csv", 15, _drag_tray.tool_rows(TARGETS, ICON, ROOT), STEPS)
    return set()
