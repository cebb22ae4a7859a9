#!/usr/bin/env python3
"""Writes the jigsaw scene, assets/scenes/JigsawGame.json, around the board of tools/jigsaw/board.py.

What the controller (DiagramCreation, on the board node) relies on:
  PlayArea       holds the board, its overlay and the tray (fitted to the safe area); in it:
  Board          42 cells "Cell1".."Cell42" as its only children, in cell order: hexagon image, box
                 collider, tag "Empty", inactive
  HintOverlay    one cell "Block<n>" per board cell at the cell's place, hidden
  BlankBase      outline layer: a column of two rows of four slots "Slot<k>", each with one "Holder"
  ColorBase      colour layer, laid out the same over it; each holder carries Compare, Drag and the
                 event trigger that binds its pointer events to them
  Templates      the picture node (covers the whole board) and, on top of the canvas, the place burst
Commit what it writes.
"""
import json
import os

import board

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
BOARD_Y = 210     # board centre above the canvas centre
TRAY_Y = -615     # tray centre below it
TRAY_SIZE = (1040, 560)
SLOT_SIZE = (260, 280)
TOP_BAR_H = 230


def rect(size, at=(0, 0), anchor=None, pivot=None):
    r = {"sizeDelta": list(size), "anchoredPosition": [round(at[0], 2), round(at[1], 2)]}
    if anchor:
        r["anchorMin"], r["anchorMax"] = list(anchor[0]), list(anchor[1])
    if pivot:
        r["pivot"] = list(pivot)
    return r


def image(sprite, raycast=False, **fields):
    f = {"sprite": sprite, "raycastTarget": raycast}
    f.update(fields)
    return {"type": "Image", "fields": f}


def text(value, size, colour="#FFFFFF", **fields):
    f = {"text": value, "fontSize": size, "color": colour, "bold": True, "wrap": False, "raycastTarget": False}
    f.update(fields)
    return {"type": "Text", "fields": f}


def fill():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


CELL_SIZE = [board.CELL_W, round(board.CELL_H, 2)]


def cells():
    out = []
    for n in board.cells():
        out.append({"name": "Cell%d" % n, "tag": "Empty", "active": False,
                    "rect": rect(CELL_SIZE, board.centre(n)),
                    "components": [image("Jigsaw/cell"),
                                   # Just under the row step and the cell width: every point of the
                                   # board finds at most one cell.
                                   {"type": "BoxCollider2D", "fields": {"size": [board.CELL_W - 2, round(board.ROW_STEP - 2, 2)]}}]})
    return out


def hint_cells():
    return [{"name": "Block%d" % n, "active": False, "rect": rect(CELL_SIZE, board.centre(n)),
             "components": [image("Jigsaw/white")]} for n in board.cells()]


def layer(name, coloured):
    rows = []
    for r in range(2):
        slots = []
        for s in range(4):
            k = r * 4 + s
            holder = {"name": "Holder", "id": ("piece%d" % k) if coloured else None,
                      "transform": {"scale": [0.5, 0.5, 1]}, "rect": rect([0, 0])}
            if coloured:
                me = "#piece%d" % k
                holder["components"] = [
                    {"type": "Compare", "fields": {"BlocksParent": "#board", "PlaceParticle": "#burst",
                                                   "placeClip": "Sounds/Jigsaw/place",
                                                   "refuseClip": "Sounds/Jigsaw/refuse"}},
                    {"type": "Drag"},
                    {"type": "EventTrigger", "fields": {
                        "pointerDown": [{"target": me, "op": "Drag.Pointer_Down"}],
                        "drag": [{"target": me, "op": "Drag.dragObjects"}],
                        "pointerUp": [{"target": me, "op": "Drag.Pointer_Up"}],
                        "endDrag": [{"target": me, "op": "Compare.compare"}]}}]
            else:
                del holder["id"]
            slots.append({"name": "Slot%d" % k, "active": False, "rect": rect(SLOT_SIZE), "children": [holder]})
        rows.append({"name": "Row%d" % r, "rect": rect([TRAY_SIZE[0], SLOT_SIZE[1]]),
                     "components": [{"type": "HorizontalLayoutGroup", "fields": {"childAlignment": "MiddleCenter"}}],
                     "children": slots})
    return {"name": name, "id": name.lower(), "rect": rect(TRAY_SIZE, (0, TRAY_Y)),
            "components": [{"type": "VerticalLayoutGroup", "fields": {"childAlignment": "MiddleCenter"}}],
            "children": rows}


def round_button(name, colour, icon, op, at, anchor, extra=None):
    node = {"name": name, "rect": rect([150, 150], at, anchor=anchor),
            "components": [image("UI/round_" + colour, True),
                           {"type": "Button", "fields": {"onClick": [{"target": "#board", "op": op}]}}],
            "children": [{"name": "Icon", "rect": rect([92, 92], (0, 6)), "components": [image("Icons/" + icon)]}]}
    if extra:
        node["children"] += extra
    return node


def scene():
    top_bar = {"name": "TopBar", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                          "sizeDelta": [0, TOP_BAR_H], "anchoredPosition": [0, 0]},
               "children": [
                   round_button("BackBtn", "blue", "back", "DiagramCreation.HomeScene", (110, -10), ((0, 0.5), (0, 0.5))),
                   {"name": "TimerPill", "rect": rect([330, 120], (0, -10)),
                    "components": [image("UI/toast", type="Sliced")],
                    "children": [
                        {"name": "Clock", "rect": rect([84, 84], (62, 2), anchor=((0, 0.5), (0, 0.5))),
                         "components": [image("Items/alarm_clock", preserveAspect=True)]},
                        {"name": "Timetxt", "id": "timetxt",
                         "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-120, 0], "anchoredPosition": [48, 4]},
                         "components": [text("04:00", 64)]}]},
                   # The level climbed to, under the clock.
                   {"name": "LevelText", "id": "leveltext", "rect": rect([330, 56], (0, -98)),
                    "components": [text("Level 1", 44, colour="#4A3F6B")]},
                   round_button("HintBtn", "orange", "hint", "DiagramCreation.UseHint", (-110, -10), ((1, 0.5), (1, 0.5)),
                                [{"name": "Counter", "id": "hints", "rect": rect([70, 70], (52, 52)),
                                  "components": [text("0", 40, outlineColor="#C23453", outlineWidth=4)]}]),
               ]}
    board_node = {"name": "Board", "id": "board", "rect": rect([board.BOARD_SIZE, board.BOARD_SIZE], (0, BOARD_Y)),
                  "components": [{"type": "DiagramCreation", "fields": {
                      "blankBase": "#blankbase", "colorBase": "#colorbase", "hintblocksParent": "#hintoverlay",
                      "textureholder": "#textureholder", "totalhints": "#hints", "LevelText": "#leveltext",
                      "WhiteSprite": "Jigsaw/white", "pieceEdge": "Jigsaw/edge",
                      "IsTimerActive": True, "TimeCount": 240, "Timetxt": "#timetxt", "RewardTime": 60,
                      "hintClip": "Sounds/Jigsaw/hint"}}],
                  "children": cells()}
    canvas = {"name": "Canvas", "layer": 5, "components": [{"type": "Canvas"}, {"type": "SafeAreaDetection"}], "children": [
        {"name": "Background", "rect": fill(), "components": [image("Backgrounds/mint")]},
        # The top bar stays clear of a notch or a rounded corner.
        {"name": "SafeArea", "rect": fill(), "components": [{"type": "SafeAreaPanel"}], "children": [top_bar]},
        # Taller than the board below it: the panel's bottom lip and shadow take about 40 px, and
        # the board's bottom row of cells reaches its edge.
        # The board and the tray, laid out for a full screen, shrink to fit under the top bar and
        # inside the safe area on a screen with a notch.
        {"name": "PlayArea", "rect": fill(), "components": [{"type": "SafeAreaFit", "fields": {"topBar": TOP_BAR_H}}],
         "children": [
             {"name": "BoardFrame", "rect": rect([1050, 1040], (0, BOARD_Y - 5)),
              "components": [image("UI/panel", type="Sliced")]},
             board_node,
             {"name": "HintOverlay", "id": "hintoverlay", "rect": rect([board.BOARD_SIZE, board.BOARD_SIZE], (0, BOARD_Y)),
              "children": hint_cells()},
             {"name": "TrayFrame", "rect": rect([1060, 600], (0, TRAY_Y)),
              "components": [image("UI/panel", type="Sliced")]},
             layer("BlankBase", False),
             layer("ColorBase", True)]},
        {"name": "Templates", "active": False, "children": [
            {"name": "TextureHolder", "id": "textureholder", "rect": rect([board.BOARD_SIZE, board.BOARD_SIZE]),
             "components": [{"type": "Image", "fields": {"raycastTarget": False}}]}]},
        {"name": "PlaceBurst", "id": "burst", "active": False, "rect": rect([10, 10]),
         "components": [{"type": "ParticleBurst", "fields": {
             "sprite": "UI/star_gold", "count": 7, "minSpeed": 180, "maxSpeed": 420, "gravity": -900,
             "lifetime": 0.7, "size": 38, "endScale": 0.3, "playOnEnable": True}}]},
    ]}
    camera = {"name": "Main Camera", "tag": "MainCamera", "components": [
        {"type": "Camera", "fields": {"orthographicSize": 9.6, "backgroundColor": "#D6F7E8"}},
        {"type": "MoveJSON", "fields": {"database": "data.json"}}]}
    return {"nodes": [camera, canvas, {"template": "Templates/Toast"}]}


def main():
    path = os.path.join(ROOT, "assets", "scenes", "JigsawGame.json")
    with open(path, "w") as f:
        json.dump(scene(), f, indent=1)
        f.write("\n")
    print("wrote " + os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
