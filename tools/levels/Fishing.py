"""The fishing level (checkpoint 17): the rod at the top of the screen with its line (resting
length 167) hanging from it and the hook at the line's end, five fish that swim across, the
puffer, turtle and crab pacing on rows below the hook's reach, the full-screen touch panel in
front of everything, and the six skeletons. The level has no tools and no step table."""
from gen_checkpoint_assets import W, H, button, layout, node, png, sprite, write_json
from levels._arcade import skeleton

DIR = "Ccs/Checkpoint/Fishing/FishingLayer.csb"
UI = "Images/ui/diaoyu/4diaoyu/"
TOOL = UI + "tool/"
SPINES = ["animation_dy_red", "animation_dy_blue", "animation_dy_yellow", "animation_dy_hetun",
          "animation_dy_wugui", "animation_dy_pangxie"]
CAUGHT = ["dy_yu_hongyux", "dy_yu_lanyux", "dy_yu_huangyux", "dy_yu_hetunx", "dy_wugui", "dy_pangxie"]


def write(out, lang):
    children = [
        sprite("SpriteBG", UI + "dy_bg.png", (160, 240)),
        sprite("SpriteStatic1", UI + "dy_boat.png", (60, 440)),
        node("Node", "NodeRod", position=[160, 470], children=[
            node("ImageView", "ImageLine", image=UI + "dy_line.png", size=[4, 167], anchor=[0.5, 1],
                 position=[0, 0], children=[
                     node("ImageView", "ImageHook", image=UI + "dy_hook.png", anchor=[0.5, 1], position=[2, 0],
                          children=[sprite("SpriteAnimal", TOOL + "dy_wugui.png", (23, 22), visible=False)])])]),
    ] + [button("ButtonFishBig%d" % k, UI + "dy_fish.png", (-200, 200 + 40 * k)) for k in range(1, 6)] + [
        button("ButtonFishHT", UI + "dy_animal.png", (160, 200)),
        button("ButtonWuGui", UI + "dy_animal.png", (200, 120)),
        button("ButtonPX", UI + "dy_animal.png", (150, 50)),
        node("TextAtlas", "AtlasLabelNum", text="0/6", image=UI + "dy_number.png", itemWidth=14, itemHeight=20,
             startChar="/", position=[270, 440]),
        sprite("SpriteBucket", UI + "dy_bucket.png", (260, 300), visible=False),
        button("TouchPanel", UI + "dy_touch.png", (160, 240)),
    ]
    write_json(out, DIR, layout("FishingLayerReader", "FishingLayer", children))
    png(out, UI + "dy_bg.png", W, H, (60, 120, 200, 255))
    png(out, UI + "dy_boat.png", 80, 40, (150, 100, 60, 255))
    png(out, UI + "dy_line.png", 4, 167, (250, 250, 250, 255))
    png(out, UI + "dy_hook.png", 12, 12, (120, 120, 120, 255))
    png(out, UI + "dy_fish.png", 60, 30, (0, 0, 0, 0))
    png(out, UI + "dy_animal.png", 60, 40, (0, 0, 0, 0))
    png(out, UI + "dy_number.png", 168, 20, (250, 250, 250, 255))
    png(out, UI + "dy_bucket.png", 60, 60, (140, 140, 160, 255))
    png(out, UI + "dy_touch.png", W, H, (0, 0, 0, 0))
    for name in CAUGHT:
        png(out, TOOL + name + ".png", 40, 30, (230, 140, 60, 255))
    for name in SPINES:
        skeleton(out, "spine/%s/%s" % (name, name), {"animation_dy_yu": 1.0}, size=(60, 30))
    return set()
