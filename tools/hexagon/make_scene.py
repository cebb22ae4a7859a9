#!/usr/bin/env python3
"""Writes the hexagon puzzle's scene, assets/scenes/Hexagon Puzzle.json.

The board is a hexagon of 54 triangular cells (sides of three triangles) on a triangle lattice of
SIDE pixels; the six shapes are made of the same triangles. Every triangle's node has its pivot at
the triangle's centroid, so a cell or piece pointing down is the same node turned by 180 degrees.
Run it again after changing the layout, the shapes or the colours, and commit the JSON it writes.
"""
import json
import math
import os

SIDE = 150.0                    # triangle side, canvas pixels
HEIGHT = SIDE * math.sqrt(3) / 2
PIVOT = [0.5, 1 / 3]            # the centroid of an up triangle in its rectangle
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

BOARD_Y = 180                   # board plate centre (canvas, from the middle, y up)
TOOLS_Y = -390
TRAY_Y = -700
SLOT_SPACING = 320

# The shapes: (name, rotation step, triangles). A triangle is (a, b, up): the lattice vertex
# a * (SIDE, 0) + b * (SIDE / 2, HEIGHT) and whether it points up from there (or down, sharing the
# vertex's right neighbour). The first four are the ones the tutorial offers.
SHAPES = [
    ("Diamond", 60, [(0, 0, True), (0, 0, False)]),
    ("Trapezoid", 60, [(0, 0, True), (0, 0, False), (1, 0, True)]),
    ("Triangle", 60, [(0, 0, True), (1, 0, True), (0, 1, True), (0, 0, False)]),
    ("Bar", 60, [(0, 0, True), (0, 0, False), (1, 0, True), (1, 0, False)]),
    ("Hexagon", 60, [(0, 0, True), (0, 0, False), (1, 0, True), (-1, 1, False), (0, 1, True), (0, 1, False)]),
    ("Crescent", 120, [(0, 0, True), (0, 0, False), (1, 0, True), (-1, 1, False)]),
]

# Six colours that stay apart for colour-blind eyes too, each with its own mark (Hexagon/piece_<i>).
COLOURS = ["#F39A1E", "#4FB3EA", "#1FA67A", "#F2D33A", "#2F5FD0", "#C562B4"]


def centroid(a, b, up):
    x = a * SIDE + b * SIDE / 2
    y = b * HEIGHT
    return (x + SIDE / 2, y + HEIGHT / 3) if up else (x + SIDE, y + 2 * HEIGHT / 3)


def board_cells():
    """The 54 triangles inside a hexagon of three-triangle sides around the lattice vertex (0, 0)."""
    cells = []
    for b in range(-3, 3):
        for a in range(-6, 6):
            for up in (True, False):
                x, y = centroid(a, b, up)
                # Inside a hexagon with corners left and right, of circumradius 3 * SIDE.
                if abs(y) < 3 * HEIGHT and abs(x) * math.sqrt(3) / 2 + abs(y) / 2 < 3 * HEIGHT:
                    cells.append((x, y, up))
    cells.sort(key=lambda c: (-round(c[1], 3), c[0]))  # rows from the top, left to right
    assert len(cells) == 54, len(cells)
    return cells


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": [round(pos[0], 3), round(pos[1], 3)]}


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def image(sprite, **fields):
    f = {"sprite": sprite} if sprite else {}
    f.update(fields)
    return {"type": "Image", "fields": f}


def text(value, size, color="#3D3A5C", **fields):
    f = {"text": value, "fontSize": size, "bold": True, "color": color, "raycastTarget": False,
         "bestFit": True, "minSize": 24, "wrap": False}
    f.update(fields)
    return {"type": "Text", "fields": f}


def button(op, arg=None, **fields):
    binding = {"target": "#camera", "op": op}
    if arg is not None:
        binding["arg"] = arg
    f = {"onClick": [binding]}
    f.update(fields)
    return {"type": "Button", "fields": f}


# A triangle's rectangle measured from its centroid: the middle sits HEIGHT / 6 above it.
TO_MIDDLE = -HEIGHT / 6


def cell_node(i, x, y, up):
    return {
        "name": f"Cell_{i}", "id": f"cell{i}", "tag": "uncolored",
        "transform": {"euler": [0, 0, 0 if up else 180]},
        "rect": rect((SIDE, HEIGHT), (x, y), pivot=PIVOT),
        "components": [
            image("Hexagon/cell", color="#000000", raycastTarget=False),
            {"type": "PolygonCollider2D", "fields": {"points": [
                [-SIDE / 2, -HEIGHT / 3], [SIDE / 2, -HEIGHT / 3], [0, 2 * HEIGHT / 3]]}},
        ],
        "children": [
            # The glow reaches 12 px past the cell's edges, so a held shape does not hide it.
            {"name": "Fit", "active": False, "rect": rect((SIDE + 24, (SIDE + 24) * math.sqrt(3) / 2), (0, TO_MIDDLE), pivot=PIVOT),
             "components": [image("Hexagon/fit", color="#2ED16B", raycastTarget=False)]},
            {"name": "Hammer", "id": f"hammer{i}", "active": False,
             "transform": {"euler": [0, 0, 0 if up else 180]},  # upright on a cell pointing down
             "rect": rect((84, 84), (0, TO_MIDDLE)),
             "components": [image("UI/round_blue"), button("DeleteShapes.DeleteTriangle")],
             "children": [{"name": "Icon", "rect": rect((54, 54), (0, 4)),
                           "components": [image("Icons/hammer", raycastTarget=False)]}]},
        ],
    }


def shape_template(k, name, step, triangles):
    points = [centroid(a, b, up) for a, b, up in triangles]
    mx = sum(p[0] for p in points) / len(points)
    my = sum(p[1] for p in points) / len(points)
    sid = f"shape{k}"
    bind = lambda op: [{"target": f"#{sid}", "op": f"ShapesDrag.{op}"}]
    pieces = []
    for j, ((a, b, up), (x, y)) in enumerate(zip(triangles, points)):
        pieces.append({
            "name": f"Piece_{j}", "tag": "colored",
            "transform": {"euler": [0, 0, 0 if up else 180]},
            "rect": rect((SIDE, HEIGHT), (x - mx, y - my), pivot=PIVOT),
            "components": [image("Hexagon/piece_0", raycastTarget=False), {"type": "RaycastingAndPlacing"}],
        })
    return {
        "name": name, "id": sid, "tag": str(step), "active": False,
        "transform": {"scale": [0.5, 0.5, 0.5]},
        "rect": rect((560, 560)),
        "components": [
            # An invisible pad: the whole slot catches the finger, not only the small pieces.
            image(None, color="#FFFFFF00"),
            {"type": "CanvasGroup"},
            {"type": "ShapesDrag"},
            {"type": "EventTrigger", "fields": {"beginDrag": bind("BeginDrag"), "drag": bind("Drag"),
                                                "endDrag": bind("EndDrag"), "pointerClick": bind("OnClickRotation")}},
        ],
        "children": pieces,
    }


def tool_face(icon, caption):
    return [
        {"name": "Icon", "rect": rect((100, 100), (0, 8)), "components": [image(icon, raycastTarget=False)]},
        {"name": "Caption", "rect": rect((240, 60), (0, -120)), "components": [text(caption, 44)]},
    ]


def scene():
    cells = board_cells()
    cell_nodes = [cell_node(i, x, y, up) for i, (x, y, up) in enumerate(cells)]
    slots = [((i - 1) * SLOT_SPACING, TRAY_Y) for i in range(3)]

    camera = {
        "name": "Main Camera", "id": "camera", "tag": "MainCamera",
        "components": [
            {"type": "Camera", "fields": {"orthographicSize": 9.6, "backgroundColor": "#E6D9FF"}},
            {"type": "DeleteShapes", "fields": {
                "board": "#board", "spawner": "#spawner", "deleteIconParent": "#deleteIcons", "removeText": "#removeText",
                "targetObjects": [f"#cell{i}" for i in range(54)],
                "hammerIcons": [f"#hammer{i}" for i in range(54)],
                "textHammer": "#textHammer", "targetShape": "Hexagon/cell", "hammerButton": "#hammerBtn",
                "TotalImages": 54, "IsTimerActive": True, "Timetxt": "#timetxt", "TimeCount": 300,
                "RewardTime": 60, "Tutorial": "#tutorial", "fitPreview": "#board",
                "placeSound": "Sounds/Hexagon/place", "turnSound": "Sounds/Hexagon/turn",
                "refuseSound": "Sounds/Hexagon/refuse", "deleteSound": "Sounds/Hexagon/delete",
                "hammerSound": "Sounds/Hexagon/hammer", "completeSound": "Sounds/Hexagon/complete"}},
            {"type": "Instantiation", "fields": {
                "shapes": [f"#shape{k}" for k in range(len(SHAPES))], "spawner": "#spawner",
                "colors": COLOURS, "patterns": [f"Hexagon/piece_{k}" for k in range(len(COLOURS))],
                "slotSpacing": SLOT_SPACING}},
        ],
    }

    top_bar = {
        "name": "TopBar",
        "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 220], "anchoredPosition": [0, 0]},
        "children": [
            {"name": "BackBtn", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [150, 150], "anchoredPosition": [110, -10]},
             "components": [image("UI/round_blue"), button("DeleteShapes.GoToHome")],
             "children": [{"name": "Icon", "rect": rect((92, 92), (0, 6)), "components": [image("Icons/back", raycastTarget=False)]}]},
            {"name": "TimerPill", "rect": rect((400, 130), (0, -10)),
             "components": [image("UI/toast", type="Sliced", raycastTarget=False)],
             "children": [
                 {"name": "Clock", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [96, 96], "anchoredPosition": [84, 2]},
                  "components": [image("Items/alarm_clock", preserveAspect=True, raycastTarget=False)]},
                 {"name": "Timetxt", "id": "timetxt",
                  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-170, 0], "anchoredPosition": [50, 4]},
                  "components": [text("05:00", 76, "#FFFFFF", bestFit=False)]}]},
        ],
    }

    board = {
        "name": "Board", "id": "board", "rect": rect((1000, 900), (0, BOARD_Y)),
        "components": [image("Hexagon/board", raycastTarget=False), {"type": "FitPreview"}],
        # The plate's hexagon sits 10 px above the picture's middle.
        "children": [{"name": "Cells", "rect": rect((6 * SIDE, 6 * HEIGHT), (0, 10)), "children": cell_nodes}],
    }

    tools = {
        "name": "Tools", "rect": rect((1080, 260), (0, TOOLS_Y)),
        "children": [
            {"name": "DeleteBtn", "rect": rect((170, 170), (-340, 20)),
             "components": [image("UI/round_orange"), button("DeleteShapes.ActiveDeleteButtons")],
             "children": tool_face("Icons/trash", "Delete")},
            {"name": "HammerBtn", "id": "hammerBtn", "rect": rect((170, 170), (340, 20)),
             "components": [image("UI/round_blue"), button("DeleteShapes.OnPressHammer", interactable=False)],
             "children": tool_face("Icons/hammer", "Remove")},
            {"name": "RemoveText", "id": "removeText", "rect": rect((420, 120), (0, 20)),
             "components": [text("Tap a cross to delete that shape", 44, wrap=True)]},
            {"name": "TextHammer", "id": "textHammer", "rect": rect((420, 120), (0, 20)),
             "components": [text("Tap a hammer to knock that piece out", 44, wrap=True)]},
        ],
    }

    tray = {
        "name": "Tray", "rect": rect((1020, 360), (0, TRAY_Y)),
        "components": [image("UI/panel", type="Sliced", raycastTarget=False)],
        "children": [{"name": "Spawner", "id": "spawner", "rect": rect((1000, 340), (0, 0))}],
    }

    delete_icons = {
        "name": "DeleteIcons", "id": "deleteIcons", "rect": rect((1020, 360), (0, TRAY_Y)),
        "children": [
            {"name": f"Delete_{i}", "active": False, "rect": rect((140, 140), (x + 100, 95)),
             "components": [image("UI/round_pink"), button("DeleteShapes.DeleteShape", i)],
             "children": [{"name": "Icon", "rect": rect((84, 84), (0, 5)), "components": [image("Icons/close", raycastTarget=False)]}]}
            for i, (x, _) in enumerate(slots)],
    }

    templates = {"name": "ShapeTemplates", "rect": rect((0, 0)), "active": True,
                 "children": [shape_template(k, *s) for k, s in enumerate(SHAPES)]}

    tutorial = {
        "name": "Tutorial", "id": "tutorial", "active": False, "rect": stretch(),
        "components": [{"type": "HexaTutorial", "fields": {
            "Instruction": ["Drag The Shape To Fill The Hexa", "Tap To Change The Angle", "Tap On Delete Button ",
                            "Delete The Unwanted Shape", "Tap on Remove Button", "Remove The Single Shape"],
            "text": "#tutorialText", "delay": 0.01, "Hand": "#hand",
            "Pos": ["#handPos0", "#handPos1", "#handPos2", None, "#handPos4"], "curIndex": 5}}],
        "children": [
            {"name": "Bubble", "rect": rect((860, 104), (0, 960 - 280)),
             "components": [image("UI/toast", type="Sliced", raycastTarget=False)],
             "children": [{"name": "Text", "id": "tutorialText", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-80, -16]},
                           "components": [text("", 48, "#FFFFFF")]}]},
            {"name": "HandPos0", "id": "handPos0", "rect": rect((10, 10), (0, BOARD_Y + 10))},
            {"name": "HandPos1", "id": "handPos1", "rect": rect((10, 10), (0, TRAY_Y - 10))},
            {"name": "HandPos2", "id": "handPos2", "rect": rect((10, 10), (-340, TOOLS_Y + 10))},
            {"name": "HandPos4", "id": "handPos4", "rect": rect((10, 10), (340, TOOLS_Y + 10))},
            # The fingertip (88, 16 from the picture's top left) is the hand's pivot; it starts on slot 0.
            {"name": "Hand", "id": "hand", "active": False,
             "rect": rect((200, 240), (slots[0][0], TRAY_Y - 10), pivot=(0.44, 1 - 16 / 240)),
             "components": [image("UI/hand", raycastTarget=False)]},
        ],
    }

    canvas = {
        "name": "Canvas", "layer": 5, "components": [{"type": "Canvas"}, {"type": "SafeAreaDetection"}],
        "children": [
            {"name": "Background", "rect": stretch(), "components": [image("Backgrounds/hexagon", raycastTarget=False)]},
            # The top bar stays clear of a notch or a rounded corner.
            {"name": "SafeArea", "rect": stretch(), "components": [{"type": "SafeAreaPanel"}], "children": [top_bar]},
            board, tools, tray, delete_icons, templates, tutorial,
        ],
    }
    return {"nodes": [camera, canvas, {"template": "Templates/Toast"}]}


def main():
    path = os.path.join(ROOT, "assets", "scenes", "Hexagon Puzzle.json")
    with open(path, "w") as f:
        json.dump(scene(), f, indent=1)
        f.write("\n")
    print(path)


if __name__ == "__main__":
    main()
