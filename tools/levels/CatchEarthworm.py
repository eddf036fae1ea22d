"""The catch-earthworm level (checkpoint 5): nine holes in three rows far enough apart that a
rising animal never covers the one above it, the bucket that enters and leaves on the layout's
timelines, the timer bar above the screen until play starts, and every picture the level
shows. The level has no tools and no step table."""
from gen_checkpoint_assets import W, H, button, layout, node, png, sprite, write_json

DIR = "Ccs/Checkpoint/CatchEarthworm/CatchEarthwormLayer.csb"
TOOL = "Images/ui/diaoyu/1zhuaqiuyi/tool/"
UI = "Images/ui/diaoyu/1zhuaqiuyi/"
ANIMALS = ["dy_changshu", "dy_laoshu", "dy_mayi", "dy_qiuyi", "dy_zhadan"]
BUCKET_IN, BUCKET_OUT, BUCKET_AT = (160, 560), (480, 420), (160, 420)


def hole(k):
    col, row = (k - 1) % 3, (k - 1) // 3
    return sprite("SpriteDiDongBack%d" % k, TOOL + "dqy_tuduix1.png", (60 + 100 * col, 60 + 120 * row), children=[
        sprite("SpriteAnimal%d" % k, TOOL + "dy_qiuyi.png", (34, 30), visible=False, children=[
            button("ButtonClick%d" % k, TOOL + "dy_click.png", (20, 20))]),
        sprite("SpriteDiDongMask", TOOL + "dqy_mask.png", (40, 10), z=5, visible=False)])


def write(out, lang):
    children = [
        sprite("SpriteBG", UI + "zqy_bg.png", (160, 240)),
        node("Panel", "PanelHoleBack", size=[W, H], position=[0, 0], children=[hole(k) for k in range(1, 10)]),
        sprite("SpriteBucketBack", UI + "zqy_bucket.png", BUCKET_IN, children=[
            sprite("SpriteEarthworm%d" % k, TOOL + "zqy_qiuyixiao.png", (10 * k, 30), visible=False)
            for k in range(1, 7)]),
        node("TextAtlas", "AtlasLabel_1", text="0/6", image=UI + "zqy_number.png", itemWidth=14, itemHeight=20,
             startChar="/", position=[270, 420]),
        sprite("SpriteJDTBG", UI + "zqy_jdt_bg.png", (160, 520), children=[
            node("LoadingBar", "LoadingBarProgress", image=UI + "zqy_jdt.png", percent=100, position=[100, 15])]),
        node("Panel", "GamePanel", size=[W, H], position=[0, 0]),
    ]
    doc = layout("CatchEarthwormLayerReader", "CatchEarthwormLayer", children, fps=60,
                 animations=[{"name": "EnterBucket", "start": 0, "end": 30},
                             {"name": "MoveBucket", "start": 31, "end": 61}],
                 tracks=[{"node": "SpriteBucketBack", "property": "position",
                          "keys": [{"frame": 0, "value": list(BUCKET_IN)}, {"frame": 30, "value": list(BUCKET_AT)},
                                   {"frame": 31, "value": list(BUCKET_AT)},
                                   {"frame": 61, "value": list(BUCKET_OUT)}]}])
    write_json(out, DIR, doc)
    png(out, UI + "zqy_bg.png", W, H, (110, 170, 90, 255))
    png(out, UI + "zqy_bucket.png", 80, 50, (90, 110, 160, 255))
    png(out, UI + "zqy_number.png", 168, 20, (250, 250, 250, 255))
    png(out, UI + "zqy_jdt_bg.png", 200, 30, (60, 60, 60, 255))
    png(out, UI + "zqy_jdt.png", 190, 20, (240, 200, 40, 255))
    for k in range(1, 7):
        png(out, TOOL + "dqy_tuduix%d.png" % k, 80, 60, (130, 90, 50, 255))
    png(out, TOOL + "dqy_mask.png", 80, 20, (100, 70, 40, 255))
    png(out, TOOL + "dy_click.png", 40, 40, (0, 0, 0, 0))
    for k, name in enumerate(ANIMALS):
        png(out, TOOL + name + ".png", 40, 40, (60 + 40 * k, 120, 200 - 30 * k, 255))
        if name != "dy_zhadan":
            png(out, TOOL + name + "p.png", 40, 40, (60 + 40 * k, 90, 200 - 30 * k, 255))
    for k in range(1, 5):
        png(out, TOOL + "dy_zhadan_dh%d.png" % k, 40, 40, (250, 80 + 30 * k, 40, 255))
    png(out, TOOL + "zqy_qiuyixiao.png", 16, 16, (200, 120, 140, 255))
    return set()
