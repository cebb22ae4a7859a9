#!/usr/bin/env python3
"""Writes the tidy levels' level objects (assets/resources/Plimsy/<model id>.json) and the level
catalogue template (assets/resources/Templates/LevelCatalogue.json) from the tables below.

Every level is one scene: a scenery picture (assets/art/Levels/<scenery>.svg, 1000 x 1000) in the
upper part of the canvas and loose items on the floor band below it; a level with nothing loose there
shows its scenery larger, in the middle (BANDLESS_CARD, CLOTH_ONLY_CARD). Places are given in scenery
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
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCENERY_CENTRE = (540, 1160)  # canvas pixels, y up
SCENERY_SIZE = 1000  # scenery pixels across a picture, and the width most levels show it at
CARD = (SCENERY_CENTRE, SCENERY_SIZE)
# A level with nothing on the floor band (the turning levels) shows its scenery as wide as the canvas
# in the middle of the play area below the top bar; one with only its cloth there shows it as large,
# with the cloth just below, the two together in the middle. Their pictures are drawn at 1080.
BANDLESS_CARD = ((540, 830), 1080)
# The drawn card of a bandless scenery picture (920 of its 1000 across, a little above its middle):
# the room shows around it, so the finished picture is cut from this alone.
BANDLESS_FRAME = {"sizeDelta": [990, 990], "anchoredPosition": [BANDLESS_CARD[0][0] - 540, BANDLESS_CARD[0][1] - 960 + 8]}
CLOTH_ONLY_CARD = ((540, 924), 1080)

# Level index -> model id. Ids differ from the indices on purpose; 30..41 are the levels of the
# sorting, throwing, container, row, drag-to-edge, wiping and turning mechanics (MECHANIC_LEVELS).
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


# ---------------------------------------------------------------------------------------------------
# The levels of the other mechanics (model ids 30..41). Each is written by a function from a few
# helpers below; positions are scenery pixels (x right, y down) unless a helper says otherwise.
# Counted groups (children of the item root) hold what makes the level's total: sorted items,
# drag-to-edge items, throwing bins, containers, rows, buttons, stains, turning pieces. Items that
# are thrown, put into containers or rows lie in loose layers after the frame, so they never count.

def canvas_of(p, card=CARD):
    """Scenery pixels to an anchored position in a full-canvas parent."""
    return offset_of_scenery(p, card)


def picture(sprite, **fields):
    return {"type": "Image", "fields": dict({"sprite": sprite, "preserveAspect": True}, **fields)}


def thing(name, sprite, at, size, components=(), angle=0, scale=1, children=None, picture_fields=None, rect=None,
          card=CARD):
    """A node at scenery point `at` with a picture and components, `size` in scenery pixels; `card`:
    where the scenery shows and how wide."""
    w, h = size if isinstance(size, (list, tuple)) else (size, size)
    k = card[1] / SCENERY_SIZE
    node = {"name": name, "rect": rect or {"sizeDelta": [round(w * k), round(h * k)], "anchoredPosition": canvas_of(at, card)},
            "transform": {"euler": [0, 0, angle], "scale": [scale, scale, scale]},
            "components": ([picture(sprite, **(picture_fields or {}))] if sprite else []) + list(components)}
    if children:
        node["children"] = children
    return node


def label(sprite, y, size=110):
    """The badge on the front of a bin: the silhouette of what goes in."""
    return {"name": "Label", "rect": {"sizeDelta": [size, size], "anchoredPosition": [0, y]},
            "components": [picture("Items/" + sprite + "_shadow", color=[1, 1, 1, 0.55], raycastTarget=False)]}


def floor_spots(count):
    """Where the loose things of a mechanic level lie: up to five a row, up to three staggered rows on
    the floor band below the scenery (anchored positions)."""
    rows = max(1, -(-count // 5))
    per_row = -(-count // rows)
    ys = {1: [1500], 2: [1390, 1640], 3: [1330, 1545, 1760]}[rows]
    spots = []
    for i in range(count):
        r, c = divmod(i, per_row)
        n = min(per_row, count - r * per_row)
        step = 960 / n
        x = 60 + step * (c + 0.5) + (20 if r % 2 else -20)
        spots.append([round(x - 540, 1), round(960 - ys[r] + (12 if i % 2 else -12), 1)])
    return spots


def loose_spot(i, count):
    return floor_spots(count)[i]


def on_floor(name, sprite, i, count, components, size=150, angle=0):
    """A loose item on the floor band below the scenery (anchored directly, not in scenery pixels)."""
    return {"name": name, "rect": {"sizeDelta": [size, size], "anchoredPosition": loose_spot(i, count)},
            "transform": {"euler": [0, 0, angle]},
            "components": [picture("Items/" + sprite), {"type": "CanvasGroup"}] + components}


def sortable(category, sprite, i, count, angle=0):
    node = on_floor(category, sprite, i, count, [{"type": "DragSorting", "fields": {"isrotaion": angle == 0}}], angle=angle)
    node["transform"]["scale"] = [0, 0, 0]  # it pops in with its group
    return node


def sort_bin(category, sprite, at, badge, size=(290, 250)):
    """A bin and, beside it in the item root, its badge: the bin keeps no child, so it adds nothing to
    the level's total."""
    bin_ = thing(category, sprite, at, size, [{"type": "DropSorting"}])
    badge_node = label(badge, 0)
    badge_node["name"] = category + "Badge"
    badge_node["rect"]["anchoredPosition"] = canvas_of((at[0], at[1] + 40))
    return [bin_, badge_node]


def throwable(kind, sprite, i, count, angle=0):
    return on_floor(kind, sprite, i, count, [{"type": "GarbageDrag"}], angle=angle)


def throw_bin(kind, sprite, at, holds, badge, size=(250, 280)):
    """A bin full once `holds` items are in: its badge is a child too, so it counts in Totalchilds."""
    return thing(kind, sprite, at, size, [{"type": "GarbageDrop", "fields": {"Totalchilds": holds + 1}}], scale=0,
                 children=[label(badge, -50)])


def edge_item(name, sprite, at, angle=0, size=120):
    return thing(name, sprite, at, size,
                 [{"type": "CanvasGroup"}, {"type": "Testingtrigger"},
                  {"type": "BoxCollider2D", "fields": {"size": [size * 0.8, size * 0.8], "isTrigger": True}},
                  {"type": "Rigidbody2D", "fields": {"gravityScale": 0, "freezeRotation": True}}],
                 angle=angle)  # full size from the start: its collider is made at the size it has


def sides():
    """The side markers a drag-to-edge item is pushed against: strips along the canvas's edges, each
    showing chevrons beside the scenery that point off the screen."""
    def strip(name, x, turn):
        # In the margin beside the scenery, clear of the frame the finished picture is cut from.
        arrows = {"name": "Arrows", "rect": {"sizeDelta": [40, 560], "anchoredPosition": [-5 if x < 0 else 5, SCENERY_CENTRE[1] - 960]},
                  "transform": {"euler": [0, 0, turn]},
                  "components": [{"type": "Image", "fields": {"sprite": "Levels/side_arrows", "raycastTarget": False}}]}
        return {"name": name, "rect": {"sizeDelta": [50, 1920], "anchoredPosition": [x, 0]},
                "components": [{"type": "BoxCollider2D", "fields": {"size": [50, 1920]}}], "children": [arrows]}
    return stretch("Sides", [strip("Left", -515, 0), strip("Right", 515, 180)])


def container(name, sprite, at, holds, boundary=140, size=280):
    """Full at `holds` children: no badge or other child of its own."""
    return thing(name, sprite, at, size,
                 [{"type": "ContainerDrop", "fields": {"boundary": boundary, "ChildCount": holds}}], scale=0)


def container_item(kind, sprite, i, count):
    return on_floor(kind, sprite, i, count, [{"type": "ItemDrag"}], size=130)


def row(name, slot_sprite, at, places, spacing=230, slot=190):
    x0 = at[0] - spacing * (places - 1) / 2
    slots = [{"name": "Slot%d" % k, "rect": {"sizeDelta": [slot, slot], "anchoredPosition": [(x0 + spacing * k) - at[0], 0]},
              "components": [picture(slot_sprite),
                             {"type": "SameItemSort.ItemDrop", "fields": {"totalPlaces": places, "totalChild_Place": 2 * places}}]}
             for k in range(places)]
    return {"name": name, "rect": {"sizeDelta": [spacing * places, slot], "anchoredPosition": canvas_of(at)},
            "transform": {"scale": [0, 0, 0]}, "children": slots}


def row_item(kind, sprite, i, count):
    return on_floor(kind, sprite, i, count, [{"type": "SameItemSort.ItemDrag"}], size=140)


def button(name, at, size=150):
    return thing(name, "Levels/key_dirty_a", at, size, [{"type": "ButtonScript"}], scale=0,
                 picture_fields={"preserveAspect": False})


def stain(name, sprite, at, alpha, size=170, angle=0, card=CARD):
    return thing(name, sprite, at, size, [{"type": "FootPrintCleaning.CleaningStains"}], angle=angle, scale=0,
                 picture_fields={"color": [1, 1, 1, alpha]}, card=card)


def cloth_for_stains(i, count, sprite="Levels/cloth"):
    return {"name": "Cloth", "rect": {"sizeDelta": [190, 160], "anchoredPosition": loose_spot(i, count)},
            "components": [picture(sprite), {"type": "FootPrintCleaning.ClothDrag"}]}


def cloth_for_buttons(i, count, sprite="Levels/cloth"):
    return {"name": "Cloth", "rect": {"sizeDelta": [190, 160], "anchoredPosition": loose_spot(i, count)},
            "components": [picture(sprite), {"type": "CanvasGroup"}, {"type": "DragSorting"}]}


def free_object(name, sprite, at, size=170, angle=0, card=CARD):
    return thing(name, "Items/" + sprite, at, size, [{"type": "FootPrintCleaning.ItemDrag"}], angle=angle, card=card)


TURN_TARGETS = [30, -30, 0, 0, -30, 30]


def turning_piece(i, disc, sprite, at, taps, size=230, card=CARD):
    """Piece i: a disc whose picture stands upright when the piece is at its target angle; `taps` taps
    of 30 degrees bring it there. `at` and `size` in scenery pixels; the piece is a child of the
    scenery picture, which shows as wide as `card` says."""
    k = card[1] / SCENERY_SIZE
    size = round(size * k)
    target = TURN_TARGETS[i]
    start = target - 30 * taps
    start = (start + 180) % 360 - 180
    face = {"name": "Face", "rect": {"sizeDelta": [int(size * 0.6), int(size * 0.6)]},
            "transform": {"euler": [0, 0, -target]},
            "components": [picture("Items/" + sprite, raycastTarget=False)]}
    return {"name": str(i), "rect": {"sizeDelta": [size, size],
                                     "anchoredPosition": [round((at[0] - 500) * k, 1), round((500 - at[1]) * k, 1)]},
            "transform": {"euler": [0, 0, start], "scale": [0, 0, 0]},
            "components": [picture(disc), {"type": "ClickRotate"}], "children": [face]}


def order_badge(number):
    """The number an item of a Sequence level is placed by, in a round badge at its top right corner."""
    return {"name": "Number", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "sizeDelta": [72, 72],
                                       "anchoredPosition": [-26, -26]},
            "components": [{"type": "Image", "fields": {"sprite": "UI/round_blue", "raycastTarget": False}}],
            "children": [{"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0],
                                                   "anchoredPosition": [0, 3]},
                          "components": [{"type": "Text", "fields": {"text": str(number), "fontSize": 40, "bold": True,
                                                                     "color": "#FFFFFF", "raycastTarget": False}}]}]}


def placing_item(sprite, place, angle=0.0, rest=None):
    return item(sprite, place, angle, rest)


def mech_laundry():
    kinds = [("Shirts", ["tshirt", "blouse", "shirt"]), ("Trousers", ["jeans", "shorts", "trunks"]),
             ("Woollens", ["socks", "gloves", "scarf"])]
    flat = [(k, sp) for k, sps in kinds for sp in sps]
    order = [0, 4, 8, 1, 5, 6, 2, 3, 7]
    items = [sortable(flat[j][0], flat[j][1], n, 9, angle=(-12, 10, -6, 14, -10, 6, 12, -14, 8)[n]) for n, j in enumerate(order)]
    bins = [n for b, (k, _) in enumerate(kinds) for n in sort_bin(k, "Levels/basket", (190 + 310 * b, 640), kinds[b][1][0])]
    return {"id": 30, "title": "Sort the laundry", "scenery": "laundry", "bg": [0.84, 0.86, 1.0, 1], "from": [1150, 0],
            "below": bins, "groups": [items]}


def mech_counter():
    fruit = ["apple", "banana", "grapes", "lemon"]
    veg = ["carrot", "broccoli", "corn", "pepper"]
    flat = [("Fruit", f) for f in fruit] + [("Veg", v) for v in veg]
    order = [0, 4, 1, 5, 2, 6, 3, 7]
    sorted_items = [sortable(flat[j][0], flat[j][1], n, 11, angle=(10, -8, 14, -12, 6, -6, 12, -10)[n]) for n, j in enumerate(order)]
    bins = sort_bin("Fruit", "Levels/fruit_bowl", (250, 300), "apple", size=(300, 230)) + \
        sort_bin("Veg", "Levels/crate", (750, 300), "carrot", size=(300, 230))
    crumbs = [edge_item("Crumbs%d" % k, "Levels/crumbs", at, angle=a, size=180)
              for k, (at, a) in enumerate([((200, 560), 0), ((470, 640), 25), ((830, 560), -20)])]
    placing = [placing_item("teapot", (340, 820)), placing_item("cup", (560, 840), rest=12), placing_item("plate", (770, 830))]
    return {"id": 31, "title": "Clear the kitchen counter", "scenery": "counter", "bg": [1.0, 0.90, 0.80, 1], "from": [-1150, 0],
            "below": bins, "groups": [sorted_items, crumbs], "placing": [placing], "floor": (8, 11), "sides": True}


def mech_toybox():
    kinds = [("Balls", ["football", "basketball", "tennis"]), ("Cuddly", ["teddy_bear", "duck", "dolls"]),
             ("Games", ["dice", "puzzle_piece", "yoyo"])]
    flat = [(k, sp) for k, sps in kinds for sp in sps]
    order = [0, 3, 6, 1, 4, 7, 2, 5, 8]
    loose = [container_item(flat[j][0], flat[j][1], n, 9) for n, j in enumerate(order)]
    boxes = [container("Balls", "Levels/toy_box_red", (190, 600), 3), container("Empty", "Levels/toy_box_blue", (500, 600), 3),
             container("Empty", "Levels/toy_box_green", (810, 600), 3)]
    return {"id": 32, "title": "Pack the toy boxes", "scenery": "playroom", "bg": [1.0, 0.86, 0.90, 1], "from": [1150, 0],
            "groups": [boxes], "loose": [stretch("Toys", loose)], "isLvlAnim": True, "closing": "toy_box_lid"}


def mech_patio():
    leaves = [edge_item("Leaf%d" % k, "Items/" + ("fallen_leaf", "maple_leaf", "leaves")[k % 3], at, angle=a, size=130)
              for k, (at, a) in enumerate([((170, 240), 20), ((420, 330), -30), ((700, 220), 10), ((860, 420), 45),
                                           ((300, 560), -15), ((620, 600), 30), ((200, 820), 0), ((780, 800), -40)])]
    pots = [placing_item("potted_plant", (140, 110)), placing_item("cactus", (500, 110), rest=15),
            placing_item("tulip", (860, 110), rest=-12), placing_item("sunflower", (500, 900), rest=10)]
    return {"id": 33, "title": "Sweep the patio", "scenery": "patio", "bg": [0.84, 0.97, 0.86, 1], "from": [-1150, 0],
            "groups": [leaves], "placing": [pots], "sides": True}


def mech_mirror():
    spots = [((270, 250), 0.6, 0), ((520, 200), 0.5, 40), ((730, 300), 0.6, -20), ((330, 480), 0.5, 70),
             ((620, 520), 0.6, 10), ((470, 700), 0.5, -50)]
    card = CLOTH_ONLY_CARD
    stains = [stain("Spot%d" % k, "Levels/splash", at, a, angle=ang, card=card) for k, (at, a, ang) in enumerate(spots)]
    free = [free_object("Duck", "duck", (330, 520), 170, -8, card=card), free_object("Lotion", "lotion", (640, 540), 170, 6, card=card)]
    cloth = cloth_for_stains(0, 1)
    cloth["rect"]["anchoredPosition"] = canvas_of((500, 1070), card)  # just below the basin
    return {"id": 34, "title": "Wipe the bathroom mirror", "scenery": "mirror", "bg": [0.80, 0.94, 1.0, 1], "from": [1150, 0],
            "card": card, "groups": [stains], "loose": [stretch("Tools", free + [cloth])]}


def mech_keyboard():
    keys = [button("Key%d" % (r * 4 + c), (200 + 200 * c, 330 + 190 * r)) for r in range(2) for c in range(4)]
    bin_ = throw_bin("Paper", "Levels/wastebasket", (820, 800), 3, "newspaper")
    papers = [throwable("Paper", "newspaper", n, 4, angle=(10, -14, 22)[n]) for n in range(3)]
    return {"id": 35, "title": "Clean the keyboard", "scenery": "keyboard", "bg": [0.86, 0.84, 1.0, 1], "from": [-1150, 0],
            "groups": [keys, [bin_]], "buttons": 0, "looks": "key",
            "loose": [stretch("Desk", papers + [cloth_for_buttons(3, 4)])]}


def mech_shed():
    panes = [button("Pane%d" % k, (395 + 210 * (k % 2), 235 + 210 * (k // 2)), size=200) for k in range(4)]
    bins = [throw_bin("Scrap", "Levels/bin_grey", (230, 780), 3, "tin_can"), throw_bin("Logs", "Levels/log_crate", (770, 780), 3, "wood")]
    junk = [("Scrap", "tin_can"), ("Logs", "wood"), ("Scrap", "chains"), ("Logs", "wood"), ("Scrap", "bucket"), ("Logs", "wood")]
    loose = [throwable(k, sp, n, 7, angle=(12, -20, 8, 30, -10, -25)[n]) for n, (k, sp) in enumerate(junk)]
    return {"id": 36, "title": "Clear out the garden shed", "scenery": "shed", "bg": [1.0, 0.92, 0.78, 1], "from": [1150, 0],
            "groups": [panes, bins], "buttons": 0, "looks": "pane",
            "loose": [stretch("Junk", loose + [cloth_for_buttons(6, 7, "Levels/rag")])]}


def mech_picnic():
    rows = [row("Row%d" % r, "Levels/plate_slot", (500, 250 + 250 * r), 3) for r in range(3)]
    kinds = ["Sandwich", "Apple", "Juice"]
    sprites = {"Sandwich": "sandwich", "Apple": "apple", "Juice": "juice_box"}
    order = ["Sandwich", "Apple", "Juice", "Apple", "Juice", "Sandwich", "Juice", "Sandwich", "Apple"]
    loose = [row_item(k, sprites[k], n, 9) for n, k in enumerate(order)]
    return {"id": 37, "title": "Lay out the picnic", "scenery": "picnic", "bg": [0.86, 0.96, 0.80, 1], "from": [-1150, 0],
            "groups": [rows], "loose": [stretch("Item Container", loose)]}


def mech_plates():
    # Things with a plain top and bottom, so a turned one reads as turned at a glance.
    faces = ["cake", "teapot", "milk", "strawberry", "apple", "candle"]
    taps = [2, 4, 3, 1, 5, 2]
    pieces = [turning_piece(i, "Levels/plate_disc", faces[i], (210 + 290 * (i % 3), 300 + 330 * (i // 3)), taps[i],
                            card=BANDLESS_CARD) for i in range(6)]
    return {"id": 38, "title": "Turn the plates the right way up", "scenery": "dresser", "bg": [0.96, 0.86, 1.0, 1], "from": [1150, 0],
            "turning": pieces, "card": BANDLESS_CARD, "frame": BANDLESS_FRAME}


def mech_jewellery():
    rows = [row("Row%d" % r, "Levels/velvet_slot", (500, 230 + 230 * r), 3, spacing=220, slot=170) for r in range(3)]
    sprites = {"Ring": "ring", "Gem": "gem", "Watch": "watch"}
    order = ["Ring", "Gem", "Watch", "Gem", "Ring", "Watch", "Ring", "Watch", "Gem"]
    loose = [row_item(k, sprites[k], n, 9) for n, k in enumerate(order)]
    return {"id": 39, "title": "Fill the jewellery box", "scenery": "jewellery", "bg": [1.0, 0.86, 0.94, 1], "from": [-1150, 0],
            "groups": [rows], "loose": [stretch("Item Container", loose)], "isLvlAnim": True, "closing": "jewellery_lid"}


def mech_hallway():
    prints = [((230, 240), 0.6, -20), ((330, 380), 0.6, -10), ((280, 540), 0.6, 5), ((640, 330), 0.5, 20),
              ((720, 480), 0.5, 30), ((600, 640), 0.5, 10)]
    stains = [stain("Print%d" % k, "Levels/mud_print", at, a, size=150, angle=ang) for k, (at, a, ang) in enumerate(prints)]
    boxes = [container("Empty", "Levels/shoe_box", (250, 850), 2, boundary=130, size=260),
             container("Empty", "Levels/shoe_box", (750, 850), 2, boundary=130, size=260)]
    shoes = [container_item(k, sp, n, 5) for n, (k, sp) in enumerate([("Boots", "boot"), ("Sneakers", "sneaker"),
                                                                       ("Boots", "boot"), ("Sneakers", "sneaker")])]
    free = [free_object("Umbrella", "umbrella", (640, 340), 190, 30)]
    return {"id": 40, "title": "Clean up the muddy hallway", "scenery": "hallway", "bg": [0.98, 0.90, 0.82, 1], "from": [1150, 0],
            "groups": [stains, boxes], "loose": [stretch("Shoes", shoes), stretch("Tools", free + [cloth_for_stains(4, 5, "Levels/mop_cloth")])]}


def mech_coasters():
    faces = ["cup", "tea", "juice_box", "soda", "cocktail", "bubble_tea"]
    taps = [3, 1, 2, 4, 2, 3]
    spots = [(260, 260), (500, 200), (740, 260), (260, 560), (500, 620), (740, 560)]
    pieces = [turning_piece(i, "Levels/coaster", faces[i], spots[i], taps[i], size=210, card=BANDLESS_CARD) for i in range(6)]
    return {"id": 41, "title": "Set the coasters straight", "scenery": "coffee_table", "bg": [0.82, 0.92, 1.0, 1], "from": [-1150, 0],
            "turning": pieces, "card": BANDLESS_CARD, "frame": BANDLESS_FRAME}


MECHANIC_LEVELS = [mech_laundry, mech_counter, mech_toybox, mech_patio, mech_mirror, mech_keyboard, mech_shed,
                   mech_picnic, mech_plates, mech_jewellery, mech_hallway, mech_coasters]


def placing_group(group, size, spots, gi):
    """DragManager items of a placing group and their place markers, as level_object makes them."""
    items, markers = [], []
    for it in group:
        drag = {"isrotaion": it["rest"] is None}
        items.append({"name": it["name"], "rect": {"sizeDelta": [size, size], "anchoredPosition": next(spots)},
                      "transform": {"euler": [0, 0, it["rest"] or 0], "scale": [0, 0, 0]},
                      "components": [picture("Items/" + it["sprite"]), {"type": "CanvasGroup"}, {"type": "DragManager", "fields": drag}]})
        markers.append({"name": it["name"], "active": False,
                        "rect": {"sizeDelta": [size, size], "anchoredPosition": offset_of_scenery(it["place"])},
                        "transform": {"euler": [0, 0, it["angle"]]},
                        "components": [picture("Items/" + it["sprite"] + "_shadow", color=[1, 1, 1, 0.35]), {"type": "Dropitem"}]})
    return stretch("Group%d" % gi, items), stretch("Group%d" % gi, markers)


def mechanic_level(level):
    centre, size = level.get("card", CARD)
    frame_rect = {"sizeDelta": [size, size], "anchoredPosition": [centre[0] - 540, centre[1] - 960]}
    scenery = {"name": "Scenery", "rect": frame_rect,
               "components": [{"type": "Image", "fields": {"sprite": "Levels/" + level["scenery"], "raycastTarget": False}}]}
    components = [None]
    if "turning" in level:
        # The pieces must be the item root's first group: the root itself is the scenery picture.
        items_root = {"name": "Items", "rect": frame_rect,
                      "components": [{"type": "Image", "fields": {"sprite": "Levels/" + level["scenery"], "raycastTarget": False}}],
                      "children": [dict(stretch("Pieces", level["turning"]))]}
        reference = None
    else:
        children = [scenery] + list(level.get("below", []))
        refs = [{"name": "Scenery"}] + [{"name": n["name"]} for n in level.get("below", [])]
        for gi, group in enumerate(level["groups"]):
            children.append(stretch("Group%d" % len(children), group))
            refs.append({"name": children[-1]["name"]})
        placing = level.get("placing", [])
        if placing:
            count = sum(len(g) for g in placing)
            first, total = level.get("floor", (0, count))
            spots = iter(floor_spots(total)[first:])
            for group in placing:
                g, m = placing_group(group, 150, spots, len(children))
                children.append(g)
                refs.append(m)
        items_root = stretch("Items", children)
        reference = stretch("Reference", refs)
    if "buttons" in level:
        items_root["children"][1 + len(level.get("below", [])) + level["buttons"]]["id"] = "buttons"
        looks = ["Levels/%s_%s" % (level["looks"], k) for k in ("dirty_a", "dirty_b", "smudged", "clean")]
        for n in items_root["children"][1 + len(level.get("below", [])) + level["buttons"]]["children"]:
            n["components"][0]["fields"]["sprite"] = looks[0]
        components.append({"type": "ButtonCleaning", "fields": {"buttonParent": "#buttons", "changingSprites": looks}})
    if (centre, size) != CARD:
        # The level's own wall hides the floor band's edge, which would run behind the larger scenery.
        components.append({"type": "Image", "fields": {"sprite": "Levels/" + wall_name(level), "raycastTarget": False}})
    components[0] = {"type": "ModelInfo", "fields": {
        "Bg_Color": level["bg"], "leveltype": PLACING, "isHint": True, "Hint_Heading": level["title"],
        "isLvlAnim": level.get("isLvlAnim", False), "isSecondObj": False, "isscaling": True,
        "isReference": reference is not None}}
    # The finished picture is cut from the level's own drawing: a scenery with the room around it
    # names the part that is its own ("frame").
    children = [items_root] + ([reference] if reference else []) + [{"name": "Frame", "rect": level.get("frame", frame_rect)}]
    children += level.get("loose", [])
    if level.get("sides"):
        children.append(sides())
    if level.get("isLvlAnim"):
        components.append(closing_animator("Cover", 1.0))
        children.append(cover(frame_rect, level["closing"]))
    return {"nodes": [{"name": "Level%d" % level["id"], "rect": {"sizeDelta": [1080, 1920], "anchoredPosition": level["from"]},
                       "components": components, "children": children}]}


def cover(frame_rect, sprite):
    x, y = frame_rect["anchoredPosition"]
    # Pivot on its top edge, so growing its height lowers it from the top of the scenery.
    return {"name": "Cover", "rect": {"sizeDelta": frame_rect["sizeDelta"], "anchoredPosition": [x, y + frame_rect["sizeDelta"][1] / 2],
                                      "pivot": [0.5, 1]},
            "transform": {"scale": [1, 0, 1]},
            "components": [{"type": "Image", "fields": {"sprite": "Levels/" + sprite, "raycastTarget": False}}]}


def stretch(name, children, components=None):
    node = {"name": name, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "children": children}
    if components:
        node["components"] = components
    return node


def offset_of_scenery(p, card=CARD):
    """Scenery pixels to an anchored position from the canvas centre."""
    (cx, cy), size = card
    k, half = size / SCENERY_SIZE, size / 2
    return [round(cx - half + p[0] * k - 540, 1), round(cy + half - p[1] * k - 960, 1)]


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
            if level.get("type") == SEQUENCE:
                node["children"] = [order_badge(int(it["name"]) + 1)]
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


def closing_animator(path="DrawerFront", seconds=1.2):
    """A lid or front shuts over the tidy level: one clip that grows it down over `seconds`."""
    clip = {"name": "Close", "length": seconds, "loop": False,
            "tracks": [{"path": path, "property": "scale", "keys": [[0, 1, 0], [seconds, 1, 1]]}]}
    return {"type": "Animator", "enabled": False,
            "fields": {"clips": [clip], "states": [{"name": "Close", "clip": "Close"}], "defaultState": "Close"}}


def drawer_front(frame_rect):
    x, y = frame_rect["anchoredPosition"]
    # Pivot on its top edge, so growing its height lowers it from the top of the drawer.
    return {"name": "DrawerFront", "rect": {"sizeDelta": frame_rect["sizeDelta"], "anchoredPosition": [x, y + SCENERY_SIZE / 2],
                                            "pivot": [0.5, 1]},
            "transform": {"scale": [1, 0, 1]},
            "components": [{"type": "Image", "fields": {"sprite": "Levels/drawer_front", "raycastTarget": False}}]}


# The level tutorial: the study desk with twelve items named "0" to "11" (item i belongs on place i).
# All but 1, 5 and 11 are filled in for the player; the hand shows item "5" its place.
TUTORIAL_ITEMS = [
    ("laptop", (500, 500)), ("notebook", (300, 620)), ("memo", (700, 640)), ("pencil", (120, 300)),
    ("pen", (210, 230)), ("alarm_clock", (160, 820)), ("ruler", (880, 560)), ("scissors", (880, 810)),
    ("glasses", (520, 820)), ("paperclip", (360, 380)), ("crayon", (660, 380)), ("calendar", (820, 260)),
]
LEFT_FOR_THE_PLAYER = (1, 5, 11)


def text_node(name, text, y, size, **extra):
    node = {"name": name, "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [1000, 140],
                                   "anchoredPosition": [0, y]},
            "components": [{"type": "Text", "fields": dict({"text": text, "fontSize": size, "bold": True, "color": "#3D3A5C",
                                                            "wrap": False, "raycastTarget": False}, **extra)}]}
    return node


def tutorial_level():
    size = 150
    spots = loose_spots(len(TUTORIAL_ITEMS), size)
    base, ref = [], []
    for i, (sprite, place) in enumerate(TUTORIAL_ITEMS):
        name = str(i)
        base.append({"name": name, "rect": {"sizeDelta": [size, size], "anchoredPosition": spots[i]},
                     "transform": {"scale": [0, 0, 0]},
                     "components": [{"type": "Image", "fields": {"sprite": "Items/" + sprite, "preserveAspect": True}},
                                    {"type": "CanvasGroup"}, {"type": "TutorialDrag", "fields": {"isDragable": True}}]})
        left = i in LEFT_FOR_THE_PLAYER
        # The three places left for the player show the item's faint silhouette from the start; the
        # others grow in with the item's own picture, so the desk looks nearly tidy.
        look = ({"sprite": "Items/" + sprite + "_shadow", "color": [1, 1, 1, 0.35]} if left
                else {"sprite": "Items/" + sprite})
        ref.append({"name": name, "id": "place" + name if name == "5" else None,
                    "rect": {"sizeDelta": [size, size], "anchoredPosition": offset_of_scenery(place)},
                    "transform": {"scale": [1, 1, 1] if left else [0, 0, 0]},
                    "components": [{"type": "Image", "fields": dict(look, preserveAspect=True)},
                                   {"type": "TutorialDrag", "fields": {"isDragable": False}}]})
    for node in ref:
        if node["id"] is None:
            del node["id"]
    frame_rect = {"sizeDelta": [SCENERY_SIZE, SCENERY_SIZE],
                  "anchoredPosition": [SCENERY_CENTRE[0] - 540, SCENERY_CENTRE[1] - 960]}
    hand_at = spots[5]
    hand = {"name": "Hand", "id": "hand", "active": False,
            # The fingertip (88, 16 of the 200 x 240 glove) rests on the item.
            "rect": {"sizeDelta": [170, 204], "anchoredPosition": [hand_at[0] + 10, hand_at[1] - 88]},
            "components": [{"type": "Image", "fields": {"sprite": "UI/hand", "preserveAspect": True, "raycastTarget": False}}]}
    place5 = offset_of_scenery(TUTORIAL_ITEMS[5][1])
    hand_pos = {"name": "HandPos", "id": "handPos", "rect": {"sizeDelta": [10, 10], "anchoredPosition": [place5[0] + 10, place5[1] - 88]}}
    skip = {"name": "SkipBtn", "id": "skip",
            "rect": {"anchorMin": [1, 0], "anchorMax": [1, 0], "sizeDelta": [300, 120], "anchoredPosition": [-190, 110]},
            "transform": {"scale": [0, 0, 0]},
            "components": [{"type": "Image", "fields": {"sprite": "UI/button_orange", "type": "Sliced"}},
                           {"type": "Button", "fields": {"onClick": [{"target": "#tutorialRoot", "op": "PlimsyPuzzleTutorial.SkipTutorial"}]}}],
            "children": [dict(text_node("Label", "Skip", 0, 56, color="#FFFFFF"),
                              rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0], "anchoredPosition": [0, 4]})]}
    # The cheer shows on the floor band, empty by then, clear of the desk's things.
    done = dict(text_node("WellDone", "Well done!", -1420, 96, color="#25875A"), active=False, id="done")
    done["components"].append({"type": "HintAnimation"})
    root = {"name": "LevelTutorial", "id": "tutorialRoot", "rect": {"sizeDelta": [1080, 1920], "anchoredPosition": [1150, 0]},
            "components": [{"type": "PlimsyPuzzleTutorial", "fields": {
                "Hand": "#hand", "HandPos": "#handPos", "Instructions": "#instructions", "SkipBtn": "#skip",
                "Base": "#base", "Ref": "#ref", "DoneCue": "#done"}}],
            "children": [
                {"name": "Scenery", "rect": frame_rect,
                 "components": [{"type": "Image", "fields": {"sprite": "Levels/desk", "raycastTarget": False}}]},
                dict(stretch("Ref", ref), id="ref"),
                dict(stretch("Base", base), id="base"),
                hand_pos, hand,
                # Between the top bar and the desk.
                dict(text_node("Instructions", " Tutorial ", -250, 72), id="instructions"),
                done, skip]}
    return {"nodes": [root]}


def wall_name(level):
    return "wall_" + level["scenery"]


# A room around a level shown on its own wall (the turning levels), so the space above and below its
# scenery is a shelf and a floor rather than empty wall: in the backdrop's 540 x 960 units, clear of the
# top bar and of the scenery in the middle.
ROOM_DECOR = """  <!-- the room: a shelf with a picture, books and a plant above; a floor with a rug and two plants below -->
  <g>
    <rect x="150" y="258" width="240" height="9" rx="4" fill="#B8875A"/>
    <rect x="170" y="267" width="8" height="14" fill="#9C6E45"/><rect x="362" y="267" width="8" height="14" fill="#9C6E45"/>
    <rect x="172" y="186" width="74" height="64" rx="4" fill="#C99A6B"/><rect x="180" y="194" width="58" height="48" fill="#FFF3DF"/>
    <path d="M 180 242 L 200 214 L 214 230 L 224 220 L 238 242 Z" fill="#9CCB8E"/><circle cx="226" cy="206" r="6" fill="#FFD27A"/>
    <rect x="262" y="214" width="14" height="44" rx="2" fill="#E98A7A"/><rect x="278" y="220" width="12" height="38" rx="2" fill="#7FB3E0"/>
    <rect x="292" y="210" width="15" height="48" rx="2" fill="#F2C36B"/>
    <path d="M 330 258 L 334 232 L 358 232 L 362 258 Z" fill="#E7A27C"/>
    <ellipse cx="340" cy="222" rx="7" ry="14" fill="#7DBE7A"/><ellipse cx="352" cy="220" rx="7" ry="16" fill="#6AAE6B"/><ellipse cx="346" cy="214" rx="6" ry="15" fill="#8ACB84"/>
  </g>
  <g>
    <rect x="0" y="832" width="540" height="128" fill="#EBDCC8"/>
    <rect x="0" y="828" width="540" height="6" fill="#D8C2A6"/>
    <ellipse cx="270" cy="894" rx="196" ry="38" fill="#F2C4B2"/>
    <ellipse cx="270" cy="894" rx="176" ry="29" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-dasharray="10 8" opacity="0.8"/>
    <path d="M 36 906 L 42 858 L 86 858 L 92 906 Z" fill="#E39A72"/><rect x="38" y="852" width="52" height="9" rx="3" fill="#D4885F"/>
    <ellipse cx="52" cy="830" rx="10" ry="26" fill="#6AAE6B"/><ellipse cx="76" cy="828" rx="10" ry="28" fill="#7DBE7A"/><ellipse cx="64" cy="818" rx="9" ry="30" fill="#8ACB84"/>
    <path d="M 448 906 L 454 858 L 498 858 L 504 906 Z" fill="#E39A72"/><rect x="450" y="852" width="52" height="9" rx="3" fill="#D4885F"/>
    <ellipse cx="464" cy="830" rx="10" ry="26" fill="#6AAE6B"/><ellipse cx="488" cy="828" rx="10" ry="28" fill="#7DBE7A"/><ellipse cx="476" cy="818" rx="9" ry="30" fill="#8ACB84"/>
  </g>
"""


def wall_svg(bg, room=False):
    """The level backdrop without its floor band, its colours already tinted by `bg` as the play scene
    tints the backdrop: the software renderer copies an untinted picture rather than blending it. With
    `room`, a shelf above and a floor below fill the wall around the scenery."""
    with open(os.path.join(ROOT, "assets/art/Levels/backdrop.svg")) as f:
        svg = f.read()
    svg = re.sub(r"  <!-- floor band.*?(?=</svg>)", ROOM_DECOR if room else "", svg, flags=re.S)
    tint = lambda m: "#" + "".join("%02X" % round(int(m.group(1)[i:i + 2], 16) * bg[i // 2]) for i in (0, 2, 4))
    note = "  <!-- Written by tools/levels/make_levels.py: backdrop.svg without its floor band, tinted for one level. -->\n"
    svg = re.sub(r"#([0-9A-Fa-f]{6})", tint, svg)
    return svg[:svg.index("\n") + 1] + note + svg[svg.index("\n") + 1:]


def named_parts(doc):
    """The level controller and the drag components find the item root and the reference layer by
    these references on ModelInfo, not by their place among the level's children."""
    root = doc["nodes"][0]
    fields = root["components"][0]["fields"]
    for child in root["children"]:
        if child["name"] in ("Items", "Reference"):
            child["id"] = child["name"].lower()
            fields[child["name"]] = "#" + child["id"]
    return doc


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
        write("assets/resources/Plimsy/%d.json" % level["id"], named_parts(level_object(level)))
    for make in MECHANIC_LEVELS:
        level = make()
        write("assets/resources/Plimsy/%d.json" % level["id"], named_parts(mechanic_level(level)))
        if level.get("card", CARD) != CARD:
            with open(os.path.join(ROOT, "assets/art/Levels/%s.svg" % wall_name(level)), "w") as f:
                f.write(wall_svg(level["bg"], room="turning" in level))
    write("assets/resources/Templates/LevelTutorial.json", tutorial_level())
    write("assets/resources/Templates/LevelCatalogue.json", {"nodes": [{
        "name": "LevelCatalogue",
        "components": [{"type": "ModelsTrackingList", "fields": {"TotalCategories": [{"TotalModels": CATALOGUE}]}}]}]})


if __name__ == "__main__":
    main()
