"""The prepare-fishing level (checkpoint 12): its layout (the rod with its line points, line
segments and parts as its children), pictures, tool rows 220 to 227 of "GameData/Function.csv"
and "GameData/PrepareFishing.csv".

Laid out so that the level can be won: the first parts sit in a row at the top, the rod panel
opens in the middle of the screen above the tray, and the line runs from the reel up the rod
through four points about 70 points apart."""
from levels import _drag_tray
from gen_checkpoint_assets import W, H, layout, node, png, sprite, write_json

FISH = "Images/ui/diaoyu/1zhunbei/"
ICON = FISH + "icon/zb_icon_%d%s.png"
ROD_SIZE = (280, 180)
REEL = (20, 20)
POINTS = [(80, 60), (140, 100), (200, 140), (260, 170)]
TOP_PARTS = {220 + k: ("SpritePart%d" % (220 + k), (80 + 80 * k, 400)) for k in range(3)}
ROD_PARTS = {224: ("SpritePart224", (60, 150)), 225: ("SpritePart225", (150, 165)), 226: ("SpritePart226", (230, 60))}
TARGETS = {tid: [name] for tid, (name, _) in list(TOP_PARTS.items()) + list(ROD_PARTS.items())}
TARGETS[223] = []
TARGETS[227] = []
EXTRA = {tid: FISH + "zb_piece_%d_on.png" % tid for tid in (220, 221, 222, 224, 225)}
STEPS = [(1, [220, 221, 222, 223]), (2, [224, 225, 226]), (3, [227])]


def tool_rows():
    rows = _drag_tray.tool_rows(TARGETS, ICON, "PrepareFishingLayer", EXTRA)
    for r in rows:
        if r[0] in ROD_PARTS:
            r[7] = "SpriteFishingRod"
    return rows


def level_layout():
    rod = [sprite("SpriteYGControl", FISH + "zb_reel.png", REEL)]
    for k, (x, y) in enumerate(POINTS, 1):
        px, py = POINTS[k - 2] if k > 1 else REEL
        rod.append(sprite("SpriteLine%d" % k, FISH + "zb_line.png", ((x + px) / 2, (y + py) / 2)))
        rod.append(node("Button", "ButtonLine%d" % k, image=FISH + "zb_point.png", pressedImage=FISH + "zb_point.png",
                        position=[x, y]))
    rod += [sprite(name, FISH + "zb_piece.png", pos, visible=False) for _, (name, pos) in sorted(ROD_PARTS.items())]
    rod.append(sprite("SpriteMoveHint", FISH + "zb_finger.png", REEL))
    children = [
        sprite("SpriteBG", FISH + "zb_bg.png", (W / 2, H / 2)),
        node("Panel", "TouchPanel", size=[W, H], position=[0, 0]),
    ]
    children += [sprite(name, FISH + "zb_piece.png", pos, visible=False) for _, (name, pos) in sorted(TOP_PARTS.items())]
    children += [
        sprite("SpriteFrameBG", FISH + "zb_frame.png", (160, 260), visible=False),
        sprite("SpriteFishingRod", FISH + "zb_rod.png", (160, 260), children=rod),
        sprite("SpriteBait", FISH + "zb_bait.png", (160, 330)),
        button("ButtonBait", FISH + "zb_bait_button.png", (160, 400)),
    ]
    return layout("PrepareFishingLayerReader", "PrepareFishingLayer", children)


def button(name, image, pos):
    return node("Button", name, image=image, pressedImage=image, position=list(pos))


def pictures(out):
    for rel, size, colour in [("zb_bg.png", (W, H), (120, 180, 220, 255)), ("zb_piece.png", (40, 30), (160, 160, 170, 255)),
                              ("zb_frame.png", (300, 200), (240, 230, 200, 255)), ("zb_rod.png", ROD_SIZE, (150, 110, 60, 255)),
                              ("zb_reel.png", (24, 24), (80, 80, 90, 255)), ("zb_line.png", (70, 4), (250, 250, 250, 255)),
                              ("zb_point.png", (16, 16), (250, 200, 60, 255)), ("zb_finger.png", (24, 30), (255, 220, 190, 255)),
                              ("zb_bait.png", (20, 20), (200, 90, 120, 255)), ("zb_bait_button.png", (80, 40), (90, 200, 90, 255))]:
        png(out, FISH + rel, size[0], size[1], colour)
    for tid in EXTRA:
        png(out, EXTRA[tid], 40, 30, (120, 200 - 10 * (tid - 220), 120, 255))
    for tid in TARGETS:
        png(out, ICON % (tid, ""), 48, 48, (70, 120 + 10 * (tid - 220), 200, 255))
        png(out, ICON % (tid, "_2"), 48, 48, (90, 140 + 10 * (tid - 220), 220, 255))


def write(out, lang):
    write_json(out, "Ccs/Checkpoint/PrepareFishing/PrepareFishingLayer.csb", level_layout())
    pictures(out)
    _drag_tray.write_tables(out, "PrepareFishing.csv", 12, tool_rows(), STEPS)
    return set()
