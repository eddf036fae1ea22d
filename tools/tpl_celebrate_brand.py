"""Sample assets of the template's celebration layer, privacy button and brand logo: the
celebration layout that result screens embed as "FileNode_celebrate" (a confetti burst, a
sparkle stream and a glow picture that is no particle system), its particle files, the privacy button's picture,
the nine letters of the brand logo and the stand-in font "Fonts/TaiLeb.ttf".

Called by tools/gen_template_assets.py with write(out); deterministic.
"""
import json

from gen_checkpoint_assets import CELEBRATE_LAYOUT, node, png, sprite, write_bytes, write_json

CELEBRATE_PICS = "ImagesExtension/uicommon/celebrate/"
# (file, duration s, particle life s, life variance s): a confetti burst whose last pieces are
# gone 3 s after it starts, and a sparkle stream that runs until the layer stops it.
BURSTS = [("confetti.plist", 1.5, 1.0, 0.5), ("sparkles.plist", -1, 0.8, 0.2)]
# Letter widths of the brand's name, read left to right.
LETTER_WIDTHS = [9, 9, 9, 9, 10, 8, 8, 8, 7]


def celebration(out):
    children = [node("Particle", f.split(".")[0], file=CELEBRATE_PICS + f, position=[x, 0])
                for (f, _, _, _), x in zip(BURSTS, (-80, 80))]
    children.append(sprite("glow", CELEBRATE_PICS + "glow.png", (0, 0)))
    write_json(out, CELEBRATE_LAYOUT, {"type": "Layout", "version": 1, "root": {
        "type": "Layer", "customClass": "CelebrateParticlesLayerReader", "name": "CelebrateParticlesLayer",
        "size": [0, 0], "children": children}})
    for f, duration, life, variance in BURSTS:
        text = json.dumps({"duration": duration, "particleLifespan": life, "particleLifespanVariance": variance},
                          sort_keys=True)
        write_bytes(out, CELEBRATE_PICS + f, (text + "\n").encode("utf-8"))
    png(out, CELEBRATE_PICS + "glow.png", 64, 64, (255, 240, 150, 255))


def pictures(out):
    png(out, "ImagesExtension/uicommon/privacy.png", 80, 30, (90, 140, 220, 255))
    for number, width in enumerate(LETTER_WIDTHS, start=1):
        png(out, "ImagesExtension/adModule/4488q/pn4488q_%d.png" % number, width, 12, (250, 120, 30, 255))


def font(out):
    # The engine stand-in never rasterises fonts: a few bytes with a TrueType signature do.
    write_bytes(out, "Fonts/TaiLeb.ttf", b"\x00\x01\x00\x00" + b"stand-in font: TaiLeb\n")


def write(out):
    celebration(out)
    pictures(out)
    font(out)
