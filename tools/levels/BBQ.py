"""The barbecue level (checkpoint 18): its layout, pictures, smoke particle file, tool rows
620 to 633 of "GameData/Function.csv" and "GameData/BBQ.csv".

Laid out so that the level can be won by dragging each tool onto its food on the grill and
each plate onto its family member once they stand in the middle; the timer frame starts
above the top edge, so it slides down before the 40 s begin."""
from levels import _drag_tray
from gen_checkpoint_assets import W, H, layout, node, png, sprite, write_bytes, write_json

BBQ = "Images/ui/bbq/"
TOOL = BBQ + "bbqtool/"
ICON = BBQ + "icon/bbq_icon_%d%s.png"
FOODS = [("SpriteFish", "fish", (90, 250)), ("SpriteMeat", "meat", (160, 250)), ("SpriteSkewer", "skewer", (230, 250))]
ROLES = [("RoleDad", "dad", (-100, 300)), ("RoleSister", "daughter", (420, 300)), ("RoleSon", "son", (-100, 300))]
DEMANDS = ["DadDemand", "SisterDemand", "SonDemand"]
FOOD_OF = {620: 0, 621: 1, 622: 2, 623: 0, 628: 0, 624: 1, 629: 1, 625: 2, 627: 2}
TARGETS = {tid: [FOODS[k][0]] for tid, k in FOOD_OF.items()}
TARGETS[626] = TARGETS[630] = [name for name, _, _ in FOODS]
TARGETS.update({631 + k: [ROLES[k][0]] for k in range(3)})
PLATES = {631 + k: TOOL + "bbq_tool_plate_%d.png" % (k + 1) for k in range(3)}
STEPS = [(1, [620, 621, 622]), (2, [623]), (3, [624]), (4, [625]), (5, [626]), (6, [627]), (7, [628]), (8, [629]),
         (9, [630]), (10, [631, 632, 633])]


def tool_rows():
    rows = _drag_tray.tool_rows(TARGETS, ICON, "BBQLayer", PLATES)
    for r in rows:
        if r[0] <= 630:
            r[7] = "FoodPanel"
    return rows


def level_layout():
    foods = [sprite(name, TOOL + "bbq_tool_%s_1.png" % word, pos, visible=False, children=[
        sprite(name + "Seasoning", TOOL + "bbq_tool_seasoning.png", (25, 20), opacity=0)]) for name, word, pos in FOODS]
    children = [
        sprite("SpriteBG", BBQ + "ui_bbq_bg.png", (W / 2, H / 2)),
        node("Panel", "BBQPanle", size=[W, H], position=[0, 0], children=[
            sprite("SpriteYY", BBQ + "ui_bbq_yy.png", (-200, 200)),
            sprite("OvenPanel", BBQ + "ui_bbq_oven.png", (-200, 220), children=[
                sprite("SpriteTan2", BBQ + "ui_bbq_tan.png", (110, 20))]),
            node("Panel", "FoodPanel", size=[W, H], position=[0, 0], children=foods),
        ]),
        sprite("SpriteTan3", BBQ + "ui_bbq_glow.png", (160, 220), opacity=0),
    ]
    children += [sprite(word.capitalize() + "Tips", TOOL + "bbq_tool_ts_%s_1.png" % word, (pos[0], 310), visible=False)
                 for _, word, pos in FOODS]
    children += [
        sprite("TimerBG", BBQ + "ui_bbq_timer_bg.png", (160, 475), children=[
            node("LoadingBar", "Timer", image=BBQ + "ui_bbq_timer.png", percent=100, position=[100, 10])]),
    ]
    children += [sprite(name, TOOL + "bbq_tool_x_%s_1.png" % word, pos) for name, word, pos in ROLES]
    children += [sprite(name, BBQ + "ui_bbq_demand.png", (220, 390), visible=False) for name in DEMANDS]
    children += [
        sprite("SpriteZB", BBQ + "ui_bbq_table.png", (160, 150), visible=False),
        sprite("SpriteKL", BBQ + "ui_bbq_cup.png", (-100, 170)),
        sprite("SpriteZP", BBQ + "ui_bbq_dish.png", (-100, 190)),
        sprite("CompletePanel", BBQ + "ui_bbq_win_bg.png", (160, 240), visible=False, children=[
            sprite("SpriteWMBG", BBQ + "ui_bbq_win_bg.png", (100, 60)),
            sprite("SpriteWM", BBQ + "ui_bbq_win_1.png", (100, 60))] + [
            sprite("SpriteStar%d" % k, BBQ + "ui_bbq_star.png", (20 + 30 * (k - 1), 100)) for k in range(1, 7)]),
    ]
    return layout("BBQLayerReader", "BBQLayer", children)


def pictures(out):
    for rel, size, colour in [
            ("ui_bbq_bg.png", (W, H), (120, 170, 90, 255)), ("ui_bbq_yy.png", (200, 100), (200, 200, 200, 120)),
            ("ui_bbq_oven.png", (220, 120), (60, 60, 60, 255)), ("ui_bbq_tan.png", (60, 30), (200, 60, 20, 255)),
            ("ui_bbq_glow.png", (120, 60), (250, 160, 60, 120)), ("ui_bbq_timer_bg.png", (200, 20), (40, 40, 40, 255)),
            ("ui_bbq_timer.png", (190, 14), (90, 220, 90, 255)), ("ui_bbq_demand.png", (60, 40), (255, 255, 255, 255)),
            ("ui_bbq_table.png", (200, 80), (150, 100, 60, 255)), ("ui_bbq_cup.png", (30, 30), (220, 220, 255, 255)),
            ("ui_bbq_dish.png", (40, 20), (240, 240, 240, 255)), ("ui_bbq_win_bg.png", (200, 120), (250, 220, 90, 255)),
            ("ui_bbq_win_1.png", (160, 40), (250, 120, 60, 255)), ("ui_bbq_win_1_en.png", (160, 40), (250, 120, 60, 255)),
            ("ui_bbq_win_1_jp.png", (160, 40), (250, 120, 60, 255)), ("ui_bbq_star.png", (24, 24), (255, 230, 60, 255)),
            ("ui_bbq_zz.png", (320, 90), (110, 70, 40, 255)), ("ui_bbq_zz_2.jpg", (320, 40), (110, 70, 40, 255))]:
        png(out, BBQ + rel, size[0], size[1], colour)
    for _, word, _ in FOODS:
        for k in (1, 2, 3):
            png(out, TOOL + "bbq_tool_%s_%d.png" % (word, k), 50, 40, (200 - 50 * (k - 1), 120, 80, 255))
        for k in (1, 2):
            png(out, TOOL + "bbq_tool_ts_%s_%d.png" % (word, k), 40, 30, (255, 255, 255, 255))
    for _, word, _ in ROLES:
        for k in (1, 2):
            png(out, TOOL + "bbq_tool_x_%s_%d.png" % (word, k), 60, 100, (90, 120, 200, 255))
    png(out, TOOL + "bbq_tool_seasoning.png", 40, 30, (240, 230, 200, 255))
    for k in (2, 3, 4):
        png(out, TOOL + "bbq_tool_salt_%d.png" % k, 20, 20, (250, 250, 250, 255))
    for k in (1, 2):
        png(out, TOOL + "bbq_tool_skj_%d.png" % k, 48, 48, (180, 60, 40, 255))
        png(out, TOOL + "bbq_tool_zr_%d.png" % k, 48, 48, (200, 160, 60, 255))
    for k in (1, 2, 3):
        png(out, TOOL + "bbq_tool_plate_%d.png" % k, 30, 20, (230, 180, 120, 255))
    for tid in TARGETS:
        png(out, ICON % (tid, ""), 48, 48, (230, 90 + 8 * (tid - 620), 50, 255))
        png(out, ICON % (tid, "_2"), 48, 48, (240, 110 + 8 * (tid - 620), 70, 255))
    write_bytes(out, "Particles/yan01.plist",
                b'{"duration": 1.0, "particleLifespan": 0.6, "particleLifespanVariance": 0.2}\n')


def write(out, lang):
    write_json(out, "Ccs/Checkpoint/BBQ/BBQLayer.csb", level_layout())
    pictures(out)
    _drag_tray.write_tables(out, "BBQ.csv", 18, tool_rows(), STEPS)
    return set()
