#!/usr/bin/env python3
"""Writes the tidy levels' level objects (assets/resources/Plimsy/<model id>.json) and the level
catalogue template (assets/resources/Templates/LevelCatalogue.json) from the tables below.

Every level is one scene: a scenery picture (assets/art/Levels/<scenery>.svg, 1000 x 1000) in the
upper part of the canvas and loose items on the floor band below it. Places are given in scenery
pixels (x right, y down from the scenery's top left). Run it after editing a table; commit the JSON.

Layout of a level object (the level controller and the drag components rely on it):
  root      ModelInfo (+ Animator with isLvlAnim), full canvas, offset so that it slides in
  child 0   item root: "Scenery" (the picture, no items), then the item groups
  child 1   reference layer: an empty "Scenery" mirror, then one group of place markers per item group;
            a marker is the item's silhouette at 35 % alpha, a Dropitem, hidden until its item is dragged
  child 2   "Frame": the rectangle the level's finished picture is cut from
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCENERY_CENTRE = (540, 1160)  # canvas pixels, y up
SCENERY_SIZE = 1000

# Level index -> model id. Ids differ from the indices on purpose; 30..41 are the levels of the
# sorting and wiping mechanics, which are built later.
CATALOGUE = [12, 7, 15, 21, 0, 9, 18] + list(range(30, 42))

PLACING, SEQUENCE = 1, 0


def item(sprite, place, angle=0.0, rest=None, name=None, see_through=False):
    """An item: its picture, its place in scenery pixels and the place's angle; rest: the angle it lies
    at while loose (isrotaion false), None for upright."""
    return {"sprite": sprite, "place": place, "angle": angle, "rest": rest, "name": name or sprite,
            "see_through": see_through}


LEVELS = [
    {"id": 12, "title": "Tidy the study desk", "scenery": "desk", "bg": [1.0, 0.84, 0.74, 1], "type": PLACING,
     "size": 200, "from": [1150, 0],
     "groups": [
         [item("laptop", (500, 500)), item("notebook", (300, 620), 8), item("memo", (700, 640), -6)],
         [item("pencil", (330, 180), 40, rest=25), item("pen", (100, 480), 40, rest=-30), item("ruler", (870, 410), 90, rest=15),
          item("scissors", (850, 815), -20), item("alarm_clock", (160, 820)), item("glasses", (520, 820), rest=-12)],
     ]},
    {"id": 7, "title": "Books back on the shelf", "scenery": "bookshelf", "bg": [0.80, 0.88, 1.0, 1], "type": SEQUENCE,
     "size": 200, "from": [-1150, 0],
     "groups": [[
         item("book_red", (215, 236), name="0"), item("book_orange", (405, 236), name="1"),
         item("book_green", (595, 236), name="2"), item("book_blue", (785, 236), name="3"),
         item("books", (300, 521), name="4", rest=-15), item("potted_plant", (700, 519), name="5"),
         item("picture_frame", (300, 803), name="6", rest=12),
     ]]},
    {"id": 15, "title": "Fill the fridge", "scenery": "fridge", "bg": [0.78, 0.93, 1.0, 1], "type": PLACING,
     "size": 185, "from": [1150, 0], "rows": 3,
     "groups": [
         [item("milk", (200, 244)), item("juice_box", (400, 244)), item("cheese", (600, 256)), item("butter", (800, 262)),
          item("egg", (200, 504), see_through=True), item("tomato", (400, 504), see_through=True)],
         [item("apple", (200, 790), see_through=True), item("lemon", (400, 790), see_through=True),
          item("carrot", (600, 790), -30, rest=35, see_through=True), item("broccoli", (800, 790), see_through=True),
          item("grapes", (600, 500), see_through=True), item("banana", (800, 500), -15, rest=20, see_through=True)],
     ]},
    {"id": 21, "title": "Hang up the tools", "scenery": "pegboard", "bg": [1.0, 0.86, 0.88, 1], "type": PLACING,
     "size": 210, "from": [-1150, 0],
     "groups": [
         [item("hammer", (200, 270), rest=30), item("wrench", (500, 270), rest=-25), item("saw", (800, 270), rest=15),
          item("screwdriver", (200, 570), 0, rest=-40), item("flashlight", (500, 570)), item("magnet", (800, 570))],
         [item("bolt", (330, 830), see_through=True), item("battery", (670, 830), rest=60)],
     ]},
    {"id": 0, "title": "Sort out the wardrobe", "scenery": "wardrobe", "bg": [0.87, 0.82, 1.0, 1], "type": PLACING,
     "size": 200, "from": [1150, 0], "isSecondObj": True,
     "groups": [
         [item("coat", (225, 268)), item("dress", (445, 282)), item("tshirt", (747, 248)), item("jeans", (747, 511))],
         [item("scarf", (747, 800), rest=-20), item("cap", (235, 572)), item("handbag", (445, 550)),
          item("sneaker", (235, 832), rest=15), item("boot", (445, 810), rest=-10)],
     ]},
    {"id": 9, "title": "Line up the bathroom shelf", "scenery": "bathroom", "bg": [0.80, 0.96, 0.88, 1], "type": SEQUENCE,
     "size": 195, "from": [-1150, 0],
     "groups": [[
         item("toothbrush", (200, 350), name="0", rest=20), item("soap", (400, 352), name="1"),
         item("lotion", (600, 350), name="2"), item("sponge", (800, 352), name="3", rest=-15),
         item("toilet_paper", (300, 570), name="4"), item("basket", (700, 570), name="5"),
     ]]},
    {"id": 18, "title": "Close the kitchen drawer", "scenery": "drawer", "bg": [1.0, 0.93, 0.78, 1], "type": PLACING,
     "size": 200, "from": [1150, 0], "isLvlAnim": True,
     "groups": [
         [item("spoon", (205, 300), 135, rest=30), item("knife", (400, 300), 135, rest=-20), item("chopsticks", (595, 300), 45),
          item("cutlery", (795, 300))],
         [item("bowl", (300, 715)), item("cup", (700, 715), rest=10)],
     ]},
]


def stretch(name, children, components=None):
    node = {"name": name, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "children": children}
    if components:
        node["components"] = components
    return node


def offset_of_scenery(p):
    """Scenery pixels to an anchored position from the canvas centre."""
    cx, cy = SCENERY_CENTRE
    half = SCENERY_SIZE / 2
    return [round(cx - half + p[0] - 540, 1), round(cy + half - p[1] - 960, 1)]


def loose_spots(count, size, rows=2):
    """Where the loose items lie on the floor band: staggered rows across the canvas, two by default;
    three keep many large items apart."""
    per_row = -(-count // rows)
    row_y = [500, 270] if rows == 2 else [545, 345, 145]
    spots = []
    for i in range(count):
        row, col = divmod(i, per_row)
        n = min(per_row, count - row * per_row)
        step = 980 / n
        x = 50 + step * (col + 0.5) + (14 if (i % 3) == 1 else -10)
        y = row_y[row] + (18 if i % 2 else -12)
        spots.append([round(x - 540, 1), round(y - 960, 1)])
    return spots


def level_object(level):
    size = level["size"]
    all_items = [it for g in level["groups"] for it in g]
    spots = iter(loose_spots(len(all_items), size, level.get("rows", 2)))
    second = level.get("isSecondObj", False)
    groups, marker_groups = [], []
    for gi, group in enumerate(level["groups"]):
        items, markers = [], []
        for it in group:
            drag = {"isrotaion": it["rest"] is None}
            if it["see_through"]:
                drag["isTrancsperancy"] = True
            node = {"name": it["name"], "rect": {"sizeDelta": [size, size], "anchoredPosition": next(spots)},
                    "transform": {"euler": [0, 0, it["rest"] or 0], "scale": [1, 1, 1] if second else [0, 0, 0]},
                    "components": [{"type": "Image", "fields": {"sprite": "Items/" + it["sprite"], "preserveAspect": True}},
                                   {"type": "CanvasGroup"}, {"type": "DragManager", "fields": drag}]}
            items.append(node)
            place = {"type": "Dropitem"}
            if it["see_through"]:
                place["fields"] = {"isTrancsperancy": True}
            markers.append({"name": it["name"], "active": False,
                            "rect": {"sizeDelta": [size, size], "anchoredPosition": offset_of_scenery(it["place"])},
                            "transform": {"euler": [0, 0, it["angle"]], "scale": [0, 0, 0] if second else [1, 1, 1]},
                            "components": [{"type": "Image", "fields": {"sprite": "Items/" + it["sprite"] + "_shadow",
                                                                        "color": [1, 1, 1, 0.35], "preserveAspect": True}},
                                           place]})
        groups.append(stretch("Group%d" % gi, items))
        marker_groups.append(stretch("Group%d" % gi, markers))
    frame_rect = {"sizeDelta": [SCENERY_SIZE, SCENERY_SIZE],
                  "anchoredPosition": [SCENERY_CENTRE[0] - 540, SCENERY_CENTRE[1] - 960]}
    scenery = {"name": "Scenery", "rect": frame_rect,
               "components": [{"type": "Image", "fields": {"sprite": "Levels/" + level["scenery"], "raycastTarget": False}}]}
    info = {"type": "ModelInfo", "fields": {
        "Bg_Color": level["bg"], "leveltype": level["type"], "isHint": True, "Hint_Heading": level["title"],
        "isLvlAnim": level.get("isLvlAnim", False), "isSecondObj": second, "isscaling": True, "isReference": True}}
    components = [info]
    children = [stretch("Items", [scenery] + groups), stretch("Reference", [{"name": "Scenery"}] + marker_groups),
                {"name": "Frame", "rect": frame_rect}]
    if level.get("isLvlAnim"):
        components.append(closing_animator())
        children.append(drawer_front(frame_rect))
    root = {"name": "Level%d" % level["id"], "rect": {"sizeDelta": [1080, 1920], "anchoredPosition": level["from"]},
            "components": components, "children": children}
    return {"nodes": [root]}


def closing_animator():
    """The drawer shuts over the tidy tray: one clip that grows the front down over 1.2 s."""
    clip = {"name": "Close", "length": 1.2, "loop": False,
            "tracks": [{"path": "DrawerFront", "property": "scale", "keys": [[0, 1, 0], [1.2, 1, 1]]}]}
    return {"type": "Animator", "enabled": False,
            "fields": {"clips": [clip], "states": [{"name": "Close", "clip": "Close"}], "defaultState": "Close"}}


def drawer_front(frame_rect):
    x, y = frame_rect["anchoredPosition"]
    # Pivot on its top edge, so growing its height lowers it from the top of the drawer.
    return {"name": "DrawerFront", "rect": {"sizeDelta": frame_rect["sizeDelta"], "anchoredPosition": [x, y + SCENERY_SIZE / 2],
                                            "pivot": [0.5, 1]},
            "transform": {"scale": [1, 0, 1]},
            "components": [{"type": "Image", "fields": {"sprite": "Levels/drawer_front", "raycastTarget": False}}]}


def write(path, doc):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def main():
    for level in LEVELS:
        n = sum(len(g) for g in level["groups"])
        assert 6 <= n <= 14, (level["id"], n)
        write("assets/resources/Plimsy/%d.json" % level["id"], level_object(level))
    write("assets/resources/Templates/LevelCatalogue.json", {"nodes": [{
        "name": "LevelCatalogue",
        "components": [{"type": "ModelsTrackingList", "fields": {"TotalCategories": [{"TotalModels": CATALOGUE}]}}]}]})


if __name__ == "__main__":
    main()
