"""Pieces the tap levels' generators share: a one-board Spine skeleton with named animations."""
from gen_checkpoint_assets import png, write_bytes, write_json


def skeleton(out, base, animations, size=(40, 40), rgba=(80, 80, 80, 255)):
    """spine/<dir>/<name>.json, .atlas and .png: one board, the animations {name: seconds}."""
    folder = base.split("/")[-1]
    doc = {"skeleton": {"spine": "3.6"}, "bones": [{"name": "root"}],
           "slots": [{"name": "board", "bone": "root", "attachment": "board"}],
           "skins": {"default": {"board": {"board": {"width": size[0], "height": size[1]}}}},
           "animations": {name: {"duration": seconds} for name, seconds in sorted(animations.items())}}
    write_json(out, base + ".json", doc)
    atlas = ("%s.png\nsize: %d,%d\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
             "board\n  rotate: false\n  xy: 0, 0\n  size: %d, %d\n  orig: %d, %d\n  offset: 0, 0\n  index: -1\n"
             % (folder, size[0], size[1], size[0], size[1], size[0], size[1]))
    write_bytes(out, base + ".atlas", atlas.encode())
    png(out, base + ".png", size[0], size[1], rgba)
