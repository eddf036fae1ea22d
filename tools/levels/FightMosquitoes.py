"""The fight-mosquitoes level (checkpoint 14): six mosquito buttons spread over the field, the
timer frame above the screen until the game starts (it hangs from its top edge), the counter
board with its seven pictures and the mosquito skeleton. The level has no tools and no step
table."""
from gen_checkpoint_assets import W, H, button, layout, node, png, sprite, write_json
from levels._arcade import skeleton

DIR = "Ccs/Checkpoint/FightMosquitoes/FightMosquitoesLayer.csb"
DWZ = "Images/ui/dwz/"
START = [(60, 120), (160, 120), (260, 120), (60, 280), (160, 280), (260, 280)]


def write(out, lang):
    children = [
        sprite("SpriteBG", DWZ + "camping_dwz_bg.png", (160, 240)),
        node("Panel", "StartPanel", size=[W, H], position=[0, 0]),
        sprite("LTimerBG", DWZ + "camping_dwz_jdt_bg.png", (160, H + 60), anchor=[0.5, 1], children=[
            node("LoadingBar", "LTimer", image=DWZ + "camping_dwz_jdt.png", percent=100, position=[100, 12])]),
        sprite("JFB", DWZ + "camping_dwz_jfb.png", (40, 420), children=[
            sprite("curNum", DWZ + "camping_dwz_ui_sz_0.png", (40, 20))]),
    ] + [button("Button_%d" % k, DWZ + "camping_dwz_button.png", pos, visible=False)
         for k, pos in enumerate(START, 1)]
    write_json(out, DIR, layout("FightMosquitoesLayerReader", "FightMosquitoesLayer", children))
    png(out, DWZ + "camping_dwz_bg.png", W, H, (90, 140, 90, 255))
    png(out, DWZ + "camping_dwz_jdt_bg.png", 200, 24, (60, 60, 60, 255))
    png(out, DWZ + "camping_dwz_jdt.png", 190, 16, (240, 200, 40, 255))
    png(out, DWZ + "camping_dwz_jfb.png", 80, 40, (200, 170, 120, 255))
    png(out, DWZ + "camping_dwz_button.png", 40, 40, (0, 0, 0, 0))
    for k in range(0, 7):
        png(out, DWZ + "camping_dwz_ui_sz_%d.png" % k, 20, 20, (250, 250, 250, 255))
    skeleton(out, "spine/animation_dwz/animation_dwz", {"animation_dwz_fly": 0.5, "animation_dwz_down": 0.6})
    return set()
