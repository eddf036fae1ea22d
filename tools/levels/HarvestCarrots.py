"""The harvest-carrots level (checkpoint 13): sixteen holes in a 4 x 4 field, each a ground
sprite (where the trap's wiggle plays) holding its hole sprite and the button over it; the
counter board and the sign that slide in at game start, the grass and the blinking hint, the
panel over the field that blocks taps once play is over, the over panel and the trap's
particle file. The level has no tools and no step table."""
import json

from gen_checkpoint_assets import W, H, button, layout, node, png, sprite, write_bytes, write_json

DIR = "Ccs/Checkpoint/HarvestCarrots/HarvestCarrotsLayer.csb"
BLB = "Images/ui/blb/"


def ground(k):
    col, row = (k - 1) % 4, (k - 1) // 4
    return sprite("SpriteGround%d" % k, BLB + "blb_tool_yz_dd1.png", (55 + 70 * col, 80 + 70 * row), children=[
        sprite("SpriteHole%d" % k, BLB + "blb_tool_yz.png", (25, 25)),
        button("Button%d" % k, BLB + "blb_button.png", (25, 25))])


def write(out, lang):
    children = [
        sprite("SpriteBG", BLB + "blb_bg.png", (160, 240)),
        node("Panel", "PanelField", size=[W, H], position=[0, 0], children=[ground(k) for k in range(1, 17)]),
        sprite("SpriteGrass", BLB + "blb_grass.png", (160, 20), visible=False),
        sprite("JFB", BLB + "blb_jfb.png", (-490, 430), children=[
            node("Text", "curText", text="0", position=[40, 20])]),
        sprite("SpriteGGB", BLB + "blb_ggb.png", (760, 430)),
        sprite("SpriteBlink", BLB + "blb_blink.png", (160, 370)),
        node("Panel", "uiPanel", size=[W, H], position=[0, 0], touchEnabled=False),
        node("Panel", "OverPanel", size=[W, H], position=[0, 0], visible=False, children=[
            button("NextButton", BLB + "blb_next.png", (160, 200), children=[
                sprite("Reset", BLB + "blb_reset.png", (30, 20))])]),
    ]
    write_json(out, DIR, layout("HarvestCarrotsLayerReader", "HarvestCarrotsLayer", children))
    png(out, BLB + "blb_bg.png", W, H, (120, 180, 80, 255))
    png(out, BLB + "blb_button.png", 50, 50, (0, 0, 0, 0))
    for name in ("blb_tool_yz", "blb_tool_lb", "blb_tool_hlb", "blb_tool_cy", "blb_tool_yz_dd1", "blb_tool_yz_dd2"):
        png(out, BLB + name + ".png", 50, 50, (160, 110, 60, 255))
    png(out, BLB + "blb_grass.png", W, 40, (60, 160, 60, 255))
    png(out, BLB + "blb_jfb.png", 80, 40, (200, 170, 120, 255))
    png(out, BLB + "blb_ggb.png", 80, 40, (200, 170, 120, 255))
    png(out, BLB + "blb_blink.png", 40, 40, (250, 250, 120, 255))
    png(out, BLB + "blb_next.png", 90, 50, (90, 200, 90, 255))
    png(out, BLB + "blb_reset.png", 30, 30, (250, 250, 250, 255))
    write_bytes(out, BLB + "Chouyu.plist",
                (json.dumps({"duration": 0.5, "particleLifespan": 0.5, "particleLifespanVariance": 0.1}) + "\n").encode())
    return set()
