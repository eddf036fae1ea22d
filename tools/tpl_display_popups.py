"""Sample assets of the template's display screen layer, exit and well-done pop-ups and game
guide finger: layouts in our JSON format at the ".csb" paths those screens ask for, with the
node, callback, animation and frame-event names they use, and their pictures.

Called by tools/gen_template_assets.py (write(out)). Deterministic.
"""
from gen_checkpoint_assets import W, H, button, node, png, sprite, write_json

UI = "Ccs/Extension/UICommon/"
PIC = "ImagesExtension/template/"
OWN = "ImagesExtension/uicommon/"


def key(frame, *value):
    return {"frame": frame, "value": list(value)}


def doc(reader, name, children, kind="Node", size=(0, 0), animations=(), tracks=(), events=()):
    d = {"type": "Layout", "version": 1,
         "root": {"type": kind, "customClass": reader, "name": name, "size": list(size), "children": children}}
    if animations:
        d["fps"] = 60
        d["animations"] = [dict(zip(("name", "start", "end", "loop"), a)) for a in animations]
        d["tracks"] = list(tracks)
        d["events"] = list(events)
    return d


def pop_up(reader, name, children, native):
    """A pop-up that scales in (frames 0-20, the native ad's frame at its end) and out (21-36)."""
    return doc(reader, name, children,
               animations=[("showAlert", 0, 20, False), ("hideAlert", 21, 36, False)],
               tracks=[{"node": "", "property": "scale", "keys": [key(0, 0), key(20, 1), key(21, 1), key(36, 0)]}],
               events=[{"frame": 20, "name": "showNative"}] if native else [])


def native_panel():
    return node("Panel", "nativePanel", size=[200, 60], position=[-100, -20], anchor=[0, 0])


def exit_nodes(out):
    for file, native in (("NativeExitNode.csb", True), ("CommonExitNode.csb", False)):
        children = [
            sprite("bg", PIC + "frame.png", (0, 0)),
            button("retryButton", OWN + "retry.png", (-60, -70)),
            button("quitButton", OWN + "quit.png", (60, -70)),
            button("closeButton", PIC + "close.png", (105, 85), "closeButton"),
        ]
        if native:
            children.append(native_panel())
        write_json(out, UI + "CommonExitNode/" + file, pop_up("NativeExitNodeReader", "NativeExitNode", children, native))


def well_done_nodes(out):
    for file, native in (("NativeWellDoneNode.csb", True), ("CommonWellDoneNode.csb", False)):
        children = [
            sprite("bg", PIC + "frame.png", (0, 0)),
            text("title", "Well done!", (0, 70)),
            button("nextButton", OWN + "next.png", (0, -70), "nextCallback"),
        ]
        if native:
            children.append(native_panel())
        write_json(out, UI + "WellDoneNode/" + file,
                   pop_up("NativeWellDoneNodeReader", "NativeWellDoneNode", children, native))


def text(name, value, pos, size=16):
    return node("Text", name, text=value, fontSize=size, position=list(pos))


def finger(out):
    write_json(out, UI + "GameGuideLayer/FingerNode.csb", doc("", "FingerNode", [
        sprite("finger", OWN + "finger.png", (12, -20)),
    ]))


def display_layer(out):
    write_json(out, UI + "DisplayUILayer/DisplayUILayer.csb", doc("DisplayUILayerReader", "DisplayUILayer", [
        node("Layer", "FileNode_celebrate", customClass="CelebrateParticlesLayerReader", visible=False, children=[
            node("Particle", "confetti_left", file="Particles/FlowerFirework.plist", position=[W // 4, H - 40]),
            node("Particle", "confetti_right", file="Particles/FlowerFirework.plist", position=[3 * W // 4, H - 40]),
        ]),
        button("Button_next", OWN + "next.png", (W - 60, 60)),
        button("Button_restart", OWN + "retry.png", (60, 60)),
        button("Button_post", PIC + "button.png", (W // 2, 60), "shareCallback"),
        button("Button_more", PIC + "button.png", (W - 30, H - 30), "moreCallback"),
        button("Button_adplay", OWN + "brand.png", (30, H - 30), "t4488qCallback"),
        button("ChargingButton", PIC + "button.png", (W // 2, H - 30)),
    ], kind="Layer", size=(W, H), animations=[("DisplayAct", 0, 30, False)],
        tracks=[{"node": "Button_next", "property": "scale", "keys": [key(0, 0), key(30, 1)]},
                {"node": "Button_restart", "property": "scale", "keys": [key(0, 0), key(30, 1)]}]))


def pictures(out):
    for rel, size, rgba in [("retry.png", (80, 40), (90, 160, 230, 255)), ("quit.png", (80, 40), (230, 110, 90, 255)),
                            ("next.png", (100, 44), (90, 200, 90, 255)), ("finger.png", (36, 48), (250, 220, 180, 255)),
                            ("brand.png", (60, 60), (250, 250, 120, 255))]:
        png(out, OWN + rel, size[0], size[1], rgba)


def write(out):
    pictures(out)
    exit_nodes(out)
    well_done_nodes(out)
    finger(out)
    display_layer(out)
