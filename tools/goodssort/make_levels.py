#!/usr/bin/env python3
"""Writes the goods-sort levels, assets/resources/GoodSort/Levels/0.json .. 18.json, the scene
"Goods sort" (assets/scenes/Goods sort.json) that plays them, and the shelf pictures
(assets/art/GoodSort/shelf*.svg) at the two sizes the levels show them.

A level object is a full-screen node with two children of one size and scale, named on its GoodsLevel:
  "Shelves": the shelves, each a 334 x 215 cubby (pivot at its top left) with a DropObject and a
    horizontal layout group that stands k goods on places 0 .. k - 1, at local x 73, 167, 261 and
    y -139.15; each shelf starts off the screen, beside its row;
  "Markers": one marker per shelf, in the same order: where shelf i flies to when the level opens.
The levels grow from 3 shelves to 16, the most a phone screen shows with every item still clear.
From level index 7 ("Level 8") on some shelves start covered (`COVERS`): a covered shelf opens once as many shelves
are sorted as it asks for, so the goods on it wait and the free places on it are out of reach;
the game deals such a level again until its solver can play the deal to its end.
Run it again after changing the tables below; the results are committed.
"""
import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
LEVELS_DIR = os.path.join(ROOT, "assets", "resources", "GoodSort", "Levels")
SCENE = os.path.join(ROOT, "assets", "scenes", "Goods sort.json")

# Shelves per level, in play order.
SHELVES = [3, 4, 4, 5, 5, 6, 6, 7, 8, 8, 9, 10, 10, 11, 12, 13, 14, 15, 16]
# Each level's clock, seconds: about twice what a player who looks one move ahead needs at 2.5 s a
# move (bench/goodssort_levels), and never less than two minutes.
CLOCK = [120] * 11 + [150] * 3 + [165] * 2 + [180] * 3
# Covered shelves per level: shelf index -> sorted shelves it waits for.
COVERS = {
    7: {6: 1},
    8: {7: 1, 0: 2},
    9: {7: 1, 0: 2},
    10: {8: 1, 0: 2},
    11: {9: 1, 0: 2, 4: 3},
    12: {9: 1, 0: 2, 5: 3},
    13: {10: 1, 0: 2, 5: 3},
    14: {11: 1, 0: 2, 6: 3, 3: 4},
    15: {12: 1, 0: 2, 7: 3, 3: 4},
    16: {13: 1, 0: 2, 7: 3, 3: 4, 10: 5},
    17: {14: 1, 0: 2, 8: 3, 4: 4, 11: 5},
    18: {15: 1, 0: 2, 8: 3, 4: 4, 12: 5},
}

SCREEN_W, SCREEN_H = 1080, 1920
SHELF_W, SHELF_H = 334, 215
ITEM = 92                      # an item's square, in shelf pixels
PLACE_X = (73, 167, 261)       # where the goods stand along a shelf (their centres)
PLACE_Y = -139.15
# The part of the screen the shelves use: below the awning's scallops and the top bar, down to
# 12 px above the floor's edge (the floor is the scene's bottom 180 px), so no shelf stands on it.
AREA_TOP, AREA_BOTTOM = 296, 1728
FLOOR_TOP = SCREEN_H - 180
# Where the shelf's picture begins and ends in its box (above it, room the goods are lifted into).
ART_TOP, ART_BOTTOM = 46, 209
MARGIN_X = 18                  # screen pixels left free at either side
GAP_X, GAP_Y = 20, 28          # screen pixels between shelves (three columns fit at scale 1)
MAX_SCALE = 1.6
ART_DIR = os.path.join(ROOT, "assets", "art", "GoodSort")
# A shelf shown at its own size is drawn pixel for pixel, the cheapest picture a software frame
# draws; larger shelves use the picture at twice the size.
SHELF_SPRITES = {1: "GoodSort/shelf_1x", 2: "GoodSort/shelf"}


def columns(n):
    if n <= 3:
        return 1
    if n <= 10:
        return 2
    return 3


def layout(n):
    """The shelves' scale and the top-left corner of each shelf in container units (y up, origin at
    the middle of the screen)."""
    cols = columns(n)
    rows = math.ceil(n / cols)
    area_h = AREA_BOTTOM - AREA_TOP
    scale = min(MAX_SCALE,
                (SCREEN_W - 2 * MARGIN_X - (cols - 1) * GAP_X) / (cols * SHELF_W),
                (area_h - (rows - 1) * GAP_Y) / (rows * SHELF_H))
    scale = math.floor(scale * 100) / 100
    gx, gy = GAP_X / scale, GAP_Y / scale
    # Rows are spread a little more when the screen has room to spare.
    spare = area_h / scale - rows * SHELF_H - (rows - 1) * gy
    if rows > 1:
        gy += min(spare / (rows - 1), 90 / scale) * 0.6
    block_h = rows * SHELF_H + (rows - 1) * gy
    # What shows of the shelves (their pictures, not their boxes) sits in the middle of the shop,
    # as far from the awning's scallops as from the floor's edge.
    centre_y = (SCREEN_H / 2 - (AREA_TOP + FLOOR_TOP) / 2) / scale
    top = centre_y + (ART_TOP + block_h - SHELF_H + ART_BOTTOM) / 2
    corners = []
    for i in range(n):
        r, c = divmod(i, cols)
        in_row = min(cols, n - r * cols)  # a short last row is centred
        row_w = in_row * SHELF_W + (in_row - 1) * gx
        x = -row_w / 2 + c * (SHELF_W + gx)
        y = top - r * (SHELF_H + gy)
        corners.append((round(x, 2), round(y, 2), r, c, in_row))
    return scale, corners


def start_corner(x, y, r, c, in_row, scale):
    """Off the screen beside the shelf's row: the left half comes in from the left, the right half
    from the right, a middle shelf from the side its row number picks."""
    off = SCREEN_W / 2 / scale + 40
    from_left = c < (in_row - 1) / 2 or (c == (in_row - 1) / 2 and r % 2 == 0)
    return (round(-off - SHELF_W, 2), y) if from_left else (round(off, 2), y)


def rect_stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def shelf_rect(x, y):
    return {"pivot": [0, 1], "sizeDelta": [SHELF_W, SHELF_H], "anchoredPosition": [x, y]}


def shelf_sprite(scale):
    return SHELF_SPRITES[1] if scale <= 1 else SHELF_SPRITES[2]


def level(index, n):
    scale, corners = layout(n)
    shelves, markers = [], []
    for i, (x, y, r, c, in_row) in enumerate(corners):
        sx, sy = start_corner(x, y, r, c, in_row, scale)
        shelves.append({
            "name": f"Shelf{i}",
            "rect": shelf_rect(sx, sy),
            "components": [
                {"type": "Image", "fields": {"sprite": shelf_sprite(scale)}},
                {"type": "DropObject", **({"fields": {"opensAfter": COVERS[index][i]}} if i in COVERS.get(index, {}) else {})},
                {"type": "HorizontalLayoutGroup", "fields": {
                    "padding": [PLACE_X[0] - ITEM / 2, 0, round(-PLACE_Y - ITEM / 2, 2), 0],
                    "spacing": PLACE_X[1] - PLACE_X[0] - ITEM,
                    "childAlignment": "UpperLeft"}},
            ],
        })
        markers.append({"name": f"Marker{i}", "rect": shelf_rect(x, y)})
    container = {"scale": [scale, scale, 1]}
    return {"nodes": [{
        "name": f"GoodsLevel{index}",
        "rect": rect_stretch(),
        "components": [{"type": "GoodsLevel", "fields": {"Shelves": "#shelves", "Markers": "#markers",
                                                         "TimeCount": CLOCK[index]}}],
        "children": [
            {"name": "Shelves", "id": "shelves", "rect": rect_stretch(), "transform": container, "children": shelves},
            {"name": "Markers", "id": "markers", "rect": rect_stretch(), "transform": container, "children": markers},
        ],
    }]}


def image(sprite=None, **fields):
    f = dict(fields)
    if sprite:
        f["sprite"] = sprite
    f.setdefault("raycastTarget", False)
    return {"type": "Image", "fields": f}


def text(value, size, **fields):
    f = {"text": value, "fontSize": size, "bold": True, "color": "#FFFFFF", "wrap": False, "raycastTarget": False}
    f.update(fields)
    return {"type": "Text", "fields": f}


def scene():
    top_bar = {
        "name": "TopBar",
        "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 230], "anchoredPosition": [0, 0]},
        "children": [
            {"name": "BackBtn",
             "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [150, 150], "anchoredPosition": [110, -10]},
             "components": [image("UI/round_blue", raycastTarget=True),
                            {"type": "Button", "fields": {"onClick": [{"target": "Main Camera", "op": "GoodsSort.Back"}]}}],
             "children": [{"name": "Icon", "rect": {"sizeDelta": [92, 92], "anchoredPosition": [0, 6]},
                           "components": [image("Icons/back")]}]},
            # The top right corner is left to the transition canvas's skip button, which slides in there.
            {"name": "LevelPill",
             "rect": {"sizeDelta": [270, 116], "anchoredPosition": [-190, -10]},
             "components": [image("UI/toast", type="Sliced")],
             "children": [{"name": "LevelText", "id": "levelText", "rect": {**rect_stretch(), "sizeDelta": [-50, 0], "anchoredPosition": [0, 4]},
                           "components": [text("Level 1", 58, bestFit=True, minSize=40)]}]},
            {"name": "TimerPill",
             "rect": {"sizeDelta": [290, 116], "anchoredPosition": [110, -10]},
             "components": [image("UI/toast", type="Sliced")],
             "children": [
                 {"name": "Clock", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [80, 80], "anchoredPosition": [62, 2]},
                  "components": [image("Items/alarm_clock", preserveAspect=True)]},
                 {"name": "Timetxt", "id": "timetxt", "rect": {**rect_stretch(), "sizeDelta": [-120, 0], "anchoredPosition": [44, 4]},
                  "components": [text("04:00", 58)]}]},
        ],
    }
    templates = {
        "name": "Templates", "active": False, "rect": rect_stretch(),
        "children": [
            {"name": "Item", "id": "itemTemplate", "rect": {"sizeDelta": [ITEM, ITEM]},
             "components": [image(None, preserveAspect=True, raycastTarget=True), {"type": "DragObject"}],
             "children": [{"name": "Label", "active": False, "rect": rect_stretch(),
                           "components": [text("", 48, color="#3D3A5C")]}]},
            {"name": "Highlight", "id": "highlightTemplate", "rect": {"sizeDelta": [124, 124]},
             "components": [image("GoodSort/glow"), {"type": "PlaceHighlight"}],
             "children": [{"name": "Ghost", "rect": {"sizeDelta": [ITEM, ITEM]},
                           "components": [image(None, preserveAspect=True, color="#FFFFFF59")]}]},
            # Laid over a covered shelf (the game gives it the shelf's rectangle): planks with a
            # padlock and the number of shelves still to sort before it opens.
            {"name": "Cover", "id": "coverTemplate", "rect": shelf_rect(0, 0),
             "components": [image("GoodSort/cover", raycastTarget=True)],
             "children": [{"name": "Count", "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0.5],
                                                     "sizeDelta": [90, 70], "anchoredPosition": [0, 86]},
                           "components": [text("1", 50, color="#FFFFFF", outlineColor="#6B3E1E", outlineWidth=4)]}]},
        ],
    }
    return {"nodes": [
        {"name": "Main Camera", "tag": "MainCamera", "components": [
            {"type": "Camera", "fields": {"orthographicSize": 9.6, "backgroundColor": "#FFEBD6"}},
            {"type": "GoodsSort", "fields": {
                "parentItems": "#levelParent", "ItemTemplate": "#itemTemplate", "HighlightTemplate": "#highlightTemplate",
                "CoverTemplate": "#coverTemplate",
                "IsTimerActive": True, "Timetxt": "#timetxt", "TimeCount": 240, "RewardTime": 30,
                "LevelText": "#levelText", "SortedSound": "Sounds/GoodsSort/sorted", "Sparkle": "#sparkle"}}]},
        {"name": "Canvas", "layer": 5, "components": [{"type": "Canvas"}, {"type": "SafeAreaDetection"}], "children": [
            # Behind the shelves and covering the whole screen: a drop anywhere off them lands here.
            # It draws nothing (the wall is the camera's colour), so a frame is not two million
            # pixels heavier for it.
            {"name": "DropArea", "rect": rect_stretch(),
             "components": [image(None, raycastTarget=True, color="#FFFFFF00"), {"type": "DropBackground"}]},
            {"name": "Awning", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 320]},
             "components": [image("GoodSort/awning")]},
            {"name": "Floor", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 180]},
             "components": [image("GoodSort/floor")]},
            # The shelves and the top bar keep clear of a notch or rounded corners.
            {"name": "SafeArea", "rect": rect_stretch(), "components": [{"type": "SafeAreaPanel"}], "children": [
                {"name": "Level", "id": "levelParent", "rect": rect_stretch()},
                top_bar,
            ]},
            {"name": "Sparkle", "id": "sparkle", "rect": {"sizeDelta": [10, 10]},
             "components": [{"type": "ParticleBurst", "fields": {
                 "sprite": "UI/star_gold", "count": 16, "minSpeed": 260, "maxSpeed": 620, "gravity": -900,
                 "lifetime": 0.9, "size": 46, "endScale": 0.3}}]},
            templates,
        ]},
        {"template": "Templates/Toast"},
    ]}


def down_gradient(name, top, bottom):
    """An SVG gradient from `top` to `bottom` colour, for the pictures' fills."""
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def shelf_svg(times, back_top, back_bottom):
    """A wooden cubby, 334 x 215 shelf pixels drawn `times` as large: a back panel in a frame, the
    three spots the goods stand on, and the front board they stand on."""
    w, h = SHELF_W * times, SHELF_H * times
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {SHELF_W} {SHELF_H}">
  <!-- Written by tools/goodssort/make_levels.py. -->
  <defs>
    {down_gradient("back", back_top, back_bottom)}
    {down_gradient("wood", "#E7B37C", "#C98A4F")}
    <linearGradient id="post" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#B97B45"/><stop offset="0.5" stop-color="#D9A06A"/><stop offset="1" stop-color="#B97B45"/>
    </linearGradient>
    <filter id="sh" x="-10%" y="-30%" width="120%" height="160%"><feGaussianBlur stdDeviation="4"/></filter>
  </defs>
  <rect x="8" y="58" width="318" height="154" rx="16" fill="#2A2547" opacity="0.22" filter="url(#sh)"/>
  <rect x="4" y="46" width="326" height="152" rx="16" fill="url(#post)"/>
  <rect x="16" y="58" width="302" height="128" rx="9" fill="url(#back)"/>
  <rect x="16" y="58" width="302" height="12" rx="6" fill="#2A2547" opacity="0.08"/>
  <g fill="#2A2547" opacity="0.10">
    {"".join(f'<ellipse cx="{x}" cy="181" rx="36" ry="5"/>' for x in PLACE_X)}
  </g>
  <rect x="0" y="183" width="334" height="26" rx="9" fill="#9A6235"/>
  <rect x="0" y="181" width="334" height="21" rx="9" fill="url(#wood)"/>
  <rect x="8" y="184" width="318" height="3" rx="1.5" fill="#FFFFFF" opacity="0.35"/>
</svg>
'''


def cover_svg():
    """Two planks nailed across a 334 x 215 cubby, drawn twice as large, over a shade that still
    lets the goods behind be seen (the player can plan for them), and a padlock whose body holds
    the count the game writes over it."""
    def plank(angle):
        return (f'<g transform="rotate({angle} 167 124)"><rect x="-6" y="106" width="346" height="36" rx="8" '
                f'fill="url(#plank)" stroke="#8A5330" stroke-width="2"/>'
                f'<circle cx="14" cy="124" r="4" fill="#6B3E1E"/><circle cx="320" cy="124" r="4" fill="#6B3E1E"/></g>')
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{SHELF_W * 2}" height="{SHELF_H * 2}" viewBox="0 0 {SHELF_W} {SHELF_H}">
  <!-- Written by tools/goodssort/make_levels.py. -->
  <defs>
    {down_gradient("plank", "#DDA66C", "#B77A45")}
    {down_gradient("lock", "#FFD36B", "#E09A2A")}
    <clipPath id="cubby"><rect x="4" y="46" width="326" height="156" rx="16"/></clipPath>
  </defs>
  <rect x="16" y="58" width="302" height="128" rx="9" fill="#3A2A4A" opacity="0.35"/>
  <g clip-path="url(#cubby)">{plank(17)}{plank(-17)}</g>
  <path d="M147 106 v-12 a20 20 0 0 1 40 0 v12" fill="none" stroke="#7C8391" stroke-width="9" stroke-linecap="round"/>
  <rect x="131" y="100" width="72" height="62" rx="14" fill="url(#lock)" stroke="#9A5A12" stroke-width="3"/>
</svg>
'''


def write_shelf_art():
    # The sorted face of a shelf picture is the same picture + "_sorted": a mint back panel.
    faces = {"": ("#FFF8EC", "#F6E3C8"), "_sorted": ("#E9FFF2", "#C6F0D9")}
    for times, sprite in SHELF_SPRITES.items():
        name = sprite.split("/")[-1]
        for suffix, (top, bottom) in faces.items():
            with open(os.path.join(ART_DIR, name + suffix + ".svg"), "w", encoding="utf-8") as f:
                f.write(shelf_svg(times, top, bottom))
    with open(os.path.join(ART_DIR, "cover.svg"), "w", encoding="utf-8") as f:
        f.write(cover_svg())


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    assert len(SHELVES) == 19 and len(CLOCK) == 19
    for i, n in enumerate(SHELVES):
        write(os.path.join(LEVELS_DIR, f"{i}.json"), level(i, n))
        scale, _ = layout(n)
        assert all(s < n and 0 < after <= n - 2 for s, after in COVERS.get(i, {}).items()), i
        print(f"level {i}: {n} shelves, {columns(n)} columns, scale {scale}, {len(COVERS.get(i, {}))} covered")
    write(SCENE, scene())
    write_shelf_art()


if __name__ == "__main__":
    main()
