#!/usr/bin/env python3
"""Draws the eleven fruits of the merge game, smallest to largest, in one style:
assets/art/MergeItems/Art/<n>.svg (+ .svg.json with the output size) and writes the fruit
templates assets/resources/MergeItems/1/<n>.json that use them. The celebrations of the big merges
show the fruit just made on a burst of rays: assets/art/MergeItems/Cheer/<7..11>.svg.

Every fruit is a round body (radius 100 in a 256 x 256 view box, centred) with a soft gradient, a
darker rim, a gloss highlight and a friendly face; what tells them apart is colour, markings and
what grows on top. The picture is drawn at screen size (256 * world radius pixels at 60 pixels per
unit, which the fruit's 0.6 scale turns into 100 screen pixels per world unit), so the body's edge
is the collider's edge. Run it again after changing a fruit; the results are committed.
"""
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = os.path.join(ROOT, "assets", "art", "MergeItems", "Art")
TEMPLATES = os.path.join(ROOT, "assets", "resources", "MergeItems", "1")
CHEER = os.path.join(ROOT, "assets", "art", "MergeItems", "Cheer")
CHEER_SIZE = 300     # pixels, the celebration picture's size on screen
FIRST_CHEERED = 7    # merges that make this fruit or a larger one are celebrated

SCALE = 0.6          # the fruits' local scale in the scene
PIXELS_PER_UNIT = 60  # picture pixels per unscaled unit: 100 screen pixels per world unit at SCALE

# World radius (after the scene's scale), points for merging two, and the look. The sizes set how hard
# the game is (tests/minigames/fruitmerge/players_test.cpp plays it): the five fruits that spawn are
# large enough that drops made anywhere fill the 10.8-unit jar in about a hundred, and the watermelon
# spans 43% of it.
FRUITS = [
    # n  radius score  light      main       rim        kind
    (1, 0.47, 1, "#FF7A8A", "#E8304A", "#A8182E", "cherry"),
    (2, 0.62, 3, "#FF8FA0", "#F2475E", "#B52238", "strawberry"),
    (3, 0.78, 6, "#C9A2FF", "#8E5BE8", "#5E34B0", "grape"),
    (4, 0.92, 10, "#FFF08A", "#FFD43B", "#D9A514", "lemon"),
    (5, 1.10, 15, "#FFC46B", "#FF9424", "#CC640A", "orange"),
    (6, 1.25, 21, "#B5EE6A", "#74C52F", "#4C8E18", "apple"),
    (7, 1.42, 28, "#FFC9C2", "#FF8F86", "#D95B55", "peach"),
    (8, 1.60, 36, "#FFE27A", "#F5B82E", "#C2860E", "pineapple"),
    (9, 1.80, 45, "#C99A74", "#9A6640", "#6B4026", "coconut"),
    (10, 2.05, 55, "#E4F5A8", "#B9DE6E", "#86AD3C", "melon"),
    (11, 2.35, 66, "#7FD67A", "#3E9E45", "#236B2C", "watermelon"),
]

INK = "#3D3A5C"
LEAF = ("#8FE08A", "#3DB174", "#25875A")
STEM = "#7A4A22"
RAYS = "#FFCF4A"  # the celebrations' burst behind the fruit


def leaf(x, y, angle, length=46, width=22):
    """A leaf whose base is at (x, y), pointing along angle (degrees, 0 = right)."""
    return (f'<g transform="translate({x} {y}) rotate({angle})">'
            f'<path d="M 0 0 Q {length * 0.45} {-width} {length} 0 Q {length * 0.45} {width} 0 0 Z" '
            f'fill="url(#leaf)" stroke="{LEAF[2]}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M 4 0 L {length - 8} 0" stroke="{LEAF[2]}" stroke-width="3" stroke-linecap="round" opacity="0.6"/>'
            f'</g>')


def stem(x0, y0, x1, y1, width=9):
    return (f'<path d="M {x0} {y0} Q {(x0 + x1) / 2 + 8} {(y0 + y1) / 2} {x1} {y1}" fill="none" '
            f'stroke="{STEM}" stroke-width="{width}" stroke-linecap="round"/>')


def markings(kind, main, rim, light):
    """Pattern on the body (clipped to it) and what grows on top (drawn over the rim)."""
    inside, top = [], []
    if kind == "cherry":
        top.append(stem(128, 34, 142, 12, 8))
        top.append(leaf(142, 14, -12, 40, 16))
    elif kind == "strawberry":
        for i, (x, y) in enumerate([(80, 110), (128, 96), (176, 110), (100, 150), (156, 150), (128, 188),
                                    (70, 160), (186, 160), (104, 202), (152, 202)]):
            inside.append(f'<ellipse cx="{x}" cy="{y}" rx="5" ry="8" fill="#FFE27A" opacity="0.95"/>')
        for a in (-150, -115, -65, -30):
            top.append(leaf(128, 36, a, 48, 16))
        top.append(stem(128, 36, 130, 14, 8))
    elif kind == "grape":
        for x, y in [(86, 96), (128, 84), (170, 96), (70, 138), (112, 128), (154, 128), (190, 140),
                     (92, 172), (136, 170), (178, 178), (112, 208), (152, 210)]:
            inside.append(f'<circle cx="{x}" cy="{y}" r="21" fill="{light}" opacity="0.28"/>')
            inside.append(f'<circle cx="{x - 7}" cy="{y - 7}" r="6" fill="#FFFFFF" opacity="0.35"/>')
        top.append(stem(128, 32, 122, 6, 9))
        top.append(leaf(124, 14, -10, 50, 20))
    elif kind == "lemon":
        for x, y in [(84, 120), (170, 116), (112, 196), (160, 188), (70, 170), (190, 160)]:
            inside.append(f'<circle cx="{x}" cy="{y}" r="3.5" fill="{rim}" opacity="0.35"/>')
        top.append(f'<ellipse cx="128" cy="28" rx="14" ry="10" fill="{main}" stroke="{rim}" stroke-width="4"/>')
        top.append(leaf(136, 26, -35, 46, 18))
    elif kind == "orange":
        for x, y in [(80, 118), (176, 112), (104, 200), (158, 196), (64, 164), (196, 162), (128, 214)]:
            inside.append(f'<circle cx="{x}" cy="{y}" r="4" fill="{rim}" opacity="0.3"/>')
        top.append(f'<circle cx="128" cy="30" r="7" fill="{LEAF[2]}"/>')
        top.append(leaf(130, 30, -30, 52, 20))
        top.append(leaf(124, 30, -160, 40, 16))
    elif kind == "apple":
        inside.append(f'<path d="M 104 40 Q 128 58 152 40" fill="none" stroke="{rim}" stroke-width="6" '
                      f'stroke-linecap="round" opacity="0.45"/>')
        top.append(stem(126, 46, 132, 8, 10))
        top.append(leaf(134, 22, -25, 56, 22))
    elif kind == "peach":
        inside.append(f'<path d="M 128 36 Q 92 120 128 226" fill="none" stroke="{rim}" stroke-width="6" '
                      f'stroke-linecap="round" opacity="0.35"/>')
        inside.append(f'<circle cx="178" cy="170" r="46" fill="#FFE0A8" opacity="0.35"/>')
        top.append(leaf(128, 32, -40, 58, 24))
        top.append(leaf(124, 32, -150, 46, 18))
    elif kind == "pineapple":
        for k in range(-5, 6):
            inside.append(f'<path d="M {128 + k * 34 - 120} 20 L {128 + k * 34 + 120} 240" stroke="{rim}" '
                          f'stroke-width="4" opacity="0.35"/>')
            inside.append(f'<path d="M {128 + k * 34 + 120} 20 L {128 + k * 34 - 120} 240" stroke="{rim}" '
                          f'stroke-width="4" opacity="0.35"/>')
        for a in (-150, -125, -100, -80, -55, -30):
            top.append(leaf(128, 40, a, 38 if a in (-100, -80) else 32, 12))
    elif kind == "coconut":
        for x, y in [(108, 64), (148, 64), (128, 92)]:
            inside.append(f'<ellipse cx="{x}" cy="{y}" rx="9" ry="11" fill="{rim}" opacity="0.7"/>')
        for k in range(14):
            a = k * 360 / 14
            x = 128 + 84 * math.cos(math.radians(a))
            y = 128 + 84 * math.sin(math.radians(a))
            inside.append(f'<path d="M {x:.1f} {y:.1f} l {6 * math.cos(math.radians(a + 90)):.1f} '
                          f'{6 * math.sin(math.radians(a + 90)):.1f}" stroke="{light}" stroke-width="4" '
                          f'stroke-linecap="round" opacity="0.55"/>')
    elif kind == "melon":
        for k in range(-4, 5):
            inside.append(f'<path d="M {128 + k * 30} 24 Q {128 + k * 44} 128 {128 + k * 30} 232" fill="none" '
                          f'stroke="#F4FBD9" stroke-width="4" opacity="0.7"/>')
        for j in range(1, 7):
            y = 24 + j * 30
            inside.append(f'<path d="M 20 {y} Q 128 {y + 16} 236 {y}" fill="none" stroke="#F4FBD9" '
                          f'stroke-width="3" opacity="0.5"/>')
        top.append(f'<path d="M 128 30 q 10 -14 4 -26" fill="none" stroke="{LEAF[2]}" stroke-width="8" stroke-linecap="round"/>')
    elif kind == "watermelon":
        for k in range(-3, 4):
            x = 128 + k * 36
            inside.append(f'<path d="M {x} 22 C {x - 22} 70 {x + 22} 100 {x} 128 C {x - 22} 156 {x + 22} 186 {x} 234" '
                          f'fill="none" stroke="{rim}" stroke-width="14" stroke-linecap="round" opacity="0.75"/>')
        top.append(f'<path d="M 128 30 q 8 -14 -2 -24" fill="none" stroke="{LEAF[2]}" stroke-width="8" stroke-linecap="round"/>')
    return inside, top


def face():
    return (f'<g>'
            f'<ellipse cx="100" cy="136" rx="11" ry="14" fill="{INK}"/>'
            f'<ellipse cx="156" cy="136" rx="11" ry="14" fill="{INK}"/>'
            f'<circle cx="104" cy="130" r="4.5" fill="#FFFFFF"/>'
            f'<circle cx="160" cy="130" r="4.5" fill="#FFFFFF"/>'
            f'<ellipse cx="80" cy="162" rx="15" ry="9" fill="#FF6F91" opacity="0.45"/>'
            f'<ellipse cx="176" cy="162" rx="15" ry="9" fill="#FF6F91" opacity="0.45"/>'
            f'<path d="M 114 160 Q 128 174 142 160" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
            f'</g>')


def svg(n, light, main, rim, kind, size):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 256 256">\n'
            f'  <!-- Merge fruit {n}: {kind}. Drawn by tools/art/make_fruits.py. -->\n'
            f'{fruit_body(light, main, rim, kind)}</svg>\n')


def cheer_svg(n, light, main, rim, kind):
    """The celebration picture of a big merge: the fruit made, on a burst of rays in its own colours."""
    rays = "".join(
        f'<path d="M 160 160 L {160 + 170 * math.cos(math.radians(a - 7)):.1f} {160 + 170 * math.sin(math.radians(a - 7)):.1f} '
        f'L {160 + 170 * math.cos(math.radians(a + 7)):.1f} {160 + 170 * math.sin(math.radians(a + 7)):.1f} Z"/>'
        for a in range(0, 360, 30))
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{CHEER_SIZE}" height="{CHEER_SIZE}" viewBox="0 0 320 320">
  <!-- Celebration of merge fruit {n}: {kind}. Drawn by tools/art/make_fruits.py. -->
  <defs>
    <radialGradient id="glow"><stop offset="0.35" stop-color="{light}" stop-opacity="0.9"/><stop offset="1" stop-color="{light}" stop-opacity="0"/></radialGradient>
    <clipPath id="disc"><circle cx="160" cy="160" r="158"/></clipPath>
  </defs>
  <g clip-path="url(#disc)" fill="{RAYS}" opacity="0.6">{rays}</g>
  <circle cx="160" cy="160" r="150" fill="url(#glow)"/>
  <svg x="40" y="40" width="240" height="240" viewBox="0 0 256 256">
{fruit_body(light, main, rim, kind)}  </svg>
</svg>
'''


def fruit_body(light, main, rim, kind):
    """The fruit in a 256 x 256 view box: body, markings, gloss, face and what grows on top."""
    inside, top = markings(kind, main, rim, light)
    return f'''  <defs>
    <radialGradient id="body" cx="0.38" cy="0.32" r="0.75">
      <stop offset="0" stop-color="{light}"/>
      <stop offset="0.6" stop-color="{main}"/>
      <stop offset="1" stop-color="{rim}"/>
    </radialGradient>
    <linearGradient id="leaf" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{LEAF[0]}"/>
      <stop offset="1" stop-color="{LEAF[1]}"/>
    </linearGradient>
    <clipPath id="inside"><circle cx="128" cy="128" r="97"/></clipPath>
  </defs>
  <circle cx="128" cy="128" r="97" fill="url(#body)"/>
  <g clip-path="url(#inside)">
    {"".join(inside)}
    <ellipse cx="128" cy="236" rx="110" ry="40" fill="{rim}" opacity="0.18"/>
  </g>
  <circle cx="128" cy="128" r="97" fill="none" stroke="{rim}" stroke-width="6"/>
  <ellipse cx="88" cy="72" rx="30" ry="17" transform="rotate(-35 88 72)" fill="#FFFFFF" opacity="0.5"/>
  <circle cx="62" cy="104" r="7" fill="#FFFFFF" opacity="0.45"/>
  {face()}
  {"".join(top)}
'''


def main():
    os.makedirs(ART, exist_ok=True)
    os.makedirs(TEMPLATES, exist_ok=True)
    os.makedirs(CHEER, exist_ok=True)
    for n, radius, score, light, main_tone, rim, kind in FRUITS:
        size = round(256 * radius)
        with open(os.path.join(ART, f"{n}.svg"), "w") as f:
            f.write(svg(n, light, main_tone, rim, kind, size))
        with open(os.path.join(ART, f"{n}.svg.json"), "w") as f:
            json.dump({"width": size, "height": size, "pixelsPerUnit": PIXELS_PER_UNIT}, f)
            f.write("\n")
        if n >= FIRST_CHEERED:
            with open(os.path.join(CHEER, f"{n}.svg"), "w") as f:
                f.write(cheer_svg(n, light, main_tone, rim, kind))
        template = {"nodes": [{
            "name": "Fruit", "tag": "Fruit",
            "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": f"MergeItems/Art/{n}", "sortingOrder": 10}},
                {"type": "Rigidbody2D", "fields": {"gravityScale": 0, "useAutoMass": True, "angularDrag": 0.6,
                                                   "drag": 0.05}},
                {"type": "CircleCollider2D", "fields": {"radius": round(radius / SCALE * 97 / 100, 4),
                                                        "friction": 0.45, "bounciness": 0.08, "density": 1}},
                {"type": "Fruit", "fields": {"fruitType": n, "fruitScore": score, "offSet": radius,
                                             "juiceColor": main_tone}},
            ]}]}
        with open(os.path.join(TEMPLATES, f"{n}.json"), "w") as f:
            json.dump(template, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
