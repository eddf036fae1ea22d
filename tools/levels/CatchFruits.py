"""The catch-fruits level (checkpoint 7): the character with the basket on the bottom panel,
the counters and the timer bar on the top panel, the two side panels that bound where fruit
falls, the begin panel (hidden until the game is over) and the intro and end timelines. The
basket's catching area sits on top of the character. The level has no tools and no step
table."""
from gen_checkpoint_assets import W, H, button, layout, node, png, sprite, write_json

DIR = "Ccs/Checkpoint/CatchFruits/CatchFruitsLayer.csb"
JSG = "Images/ui/jsg/"


def write(out, lang):
    children = [
        sprite("Bg", JSG + "jsg_bg.png", (160, 240)),
        node("Panel", "leftEndPanel", size=[20, H], anchor=[0.5, 0], position=[10, 0]),
        node("Panel", "rightEndPanel", size=[20, H], anchor=[0.5, 0], position=[W - 10, 0]),
        node("Panel", "UpPanel", size=[W, 60], position=[0, H - 60], children=[
            node("TextAtlas", "appleNumber", text="0", image=JSG + "jsg_number.png", itemWidth=14, itemHeight=20,
                 startChar="0", position=[60, 30]),
            node("TextAtlas", "pearNumber", text="0", image=JSG + "jsg_number.png", itemWidth=14, itemHeight=20,
                 startChar="0", position=[260, 30]),
            node("LoadingBar", "LoadingBar", image=JSG + "jsg_jdt.png", percent=100, position=[160, 30]),
        ]),
        node("Panel", "DownPanel", size=[W, 120], position=[0, 0], children=[
            sprite("role", JSG + "jsg_rw.png", (160, 60), children=[
                node("Panel", "endPanel", size=[60, 20], position=[0, 60]),
                sprite("bq", JSG + "jsg_rw_happy_1.png", (30, 40), visible=False),
            ]),
        ]),
        node("Panel", "BeginPanel", size=[W, H], position=[0, 0], visible=False, children=[
            button("BeginButton", JSG + "jsg_begin.png", (160, 200)),
            node("Text", "finishLan", text="Well done!", position=[160, 300], visible=False),
            node("Text", "restartLan", text="Try again", position=[160, 300], visible=False),
        ]),
    ]
    slide = [{"frame": 0, "value": [0, -120]}, {"frame": 30, "value": [0, 0]},
             {"frame": 31, "value": [0, -120]}, {"frame": 61, "value": [0, 0]}]
    doc = layout("CatchFruitsLayerReader", "CatchFruitsLayer", children, fps=60,
                 animations=[{"name": "Start", "start": 0, "end": 30}, {"name": "StartX", "start": 31, "end": 61},
                             {"name": "End", "start": 62, "end": 92}],
                 tracks=[{"node": "DownPanel", "property": "position", "keys": slide},
                         {"node": "UpPanel", "property": "position",
                          "keys": [{"frame": 62, "value": [0, H - 60]}, {"frame": 92, "value": [0, H]}]}])
    write_json(out, DIR, doc)
    png(out, JSG + "jsg_bg.png", W, H, (150, 200, 240, 255))
    png(out, JSG + "jsg_number.png", 140, 20, (250, 250, 250, 255))
    png(out, JSG + "jsg_jdt.png", 120, 16, (240, 200, 40, 255))
    png(out, JSG + "jsg_rw.png", 60, 80, (200, 140, 90, 255))
    png(out, JSG + "jsg_begin.png", 100, 50, (90, 200, 90, 255))
    for name, rgba in [("jsg_jw_l", (220, 220, 60, 255)), ("jsg_jw_pg", (230, 40, 40, 255)),
                       ("jsg_jw_bad_l", (120, 120, 40, 255)), ("jsg_jw_bad_pg", (110, 40, 40, 255)),
                       ("jsg_jw_yz1", (60, 180, 60, 255)), ("jsg_jw_yz2", (40, 150, 40, 255))]:
        png(out, JSG + name + ".png", 30, 30, rgba)
    for k in (1, 2):
        png(out, JSG + "jsg_jw_bad_mfw_%d.png" % k, 30, 30, (200, 150, 20, 255))
        for mood in ("happy", "sad"):
            png(out, JSG + "jsg_rw_%s_%d.png" % (mood, k), 30, 30, (250, 220, 180, 255))
    for k in range(1, 7):
        png(out, JSG + "jsg_ui_sz_%d.png" % k, 20, 20, (250, 250, 250, 255))
    return set()
