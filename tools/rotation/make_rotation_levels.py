#!/usr/bin/env python3
"""Writes the rotation mini-game: its scene (assets/scenes/RotationLevel.json), its six level objects
(assets/resources/RotationLevel/<n>.json) and the art of its pieces (assets/art/Rotation/*.svg).

Five levels are pictures cut into pieces that turn around their own centres: square tiles cut from a
picture, or rings cut from a round one (all rings share the picture's centre). A piece's picture is the
whole picture seen through the piece's window, so the pieces fit together exactly once upright. Level 2
is the record player. Run it after editing a table; commit what it writes.

Canvas pixels, x right, y up, origin at the centre of the parent unless a rect says otherwise.
"""
import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ART = os.path.join(ROOT, "assets", "art", "Rotation")
LEVELS = os.path.join(ROOT, "assets", "resources", "RotationLevel")
SCENE = os.path.join(ROOT, "assets", "scenes", "RotationLevel.json")

INK, INK_SHADOW = "#3D3A5C", "#2A2547"
SLIDE_FROM = [1150, 0]  # where a turning level waits before it slides onto the frame


def svg(width, height, body, view=None, defs=""):
    vb = view or (0, 0, width, height)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{vb[0]} {vb[1]} {vb[2]} {vb[3]}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


# --- the pictures. Each is (width, height, defs, body) in its own pixels, y down.

def clock_picture():
    r = 400
    numerals = ""
    for h in range(1, 13):
        a = math.radians(h * 30)
        x, y = r + 300 * math.sin(a), r - 300 * math.cos(a) + 22
        size = 76 if h != 12 else 84
        fill = "#FFFFFF" if h == 12 else INK
        if h == 12:
            numerals += f'<circle cx="{r}" cy="{r - 300}" r="50" fill="#FFB21E" stroke="#E08A00" stroke-width="6"/>'
        numerals += (f'<text x="{x:.1f}" y="{y:.1f}" font-family="Noto Sans" font-weight="bold" font-size="{size}" '
                     f'text-anchor="middle" fill="{fill}">{h}</text>')
    ticks = ""
    for m in range(60):
        if m % 5 == 0:
            continue
        a = math.radians(m * 6)
        x1, y1 = r + 352 * math.sin(a), r - 352 * math.cos(a)
        x2, y2 = r + 366 * math.sin(a), r - 366 * math.cos(a)
        ticks += f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
    defs = ('<radialGradient id="rim" cx="0.5" cy="0.4" r="0.6"><stop offset="0.8" stop-color="#FF94A8"/>'
            '<stop offset="1" stop-color="#C23453"/></radialGradient>'
            '<radialGradient id="dial" cx="0.5" cy="0.45" r="0.55"><stop offset="0" stop-color="#FFFDF8"/>'
            '<stop offset="1" stop-color="#FFF3E2"/></radialGradient>')

    def hand(angle, length, width, colour):
        return (f'<g transform="rotate({angle} {r} {r})"><rect x="{r - width / 2}" y="{r - length}" width="{width}" '
                f'height="{length + 30}" rx="{width / 2}" fill="{colour}"/></g>')
    body = (f'<circle cx="{r}" cy="{r}" r="{r}" fill="url(#rim)"/>'
            f'<circle cx="{r}" cy="{r}" r="378" fill="url(#dial)"/>'
            f'<circle cx="{r}" cy="{r}" r="232" fill="#FFE680" opacity="0.55"/>'
            f'{ticks}{numerals}'
            f'<text x="{r}" y="{r - 110}" font-family="Noto Sans" font-weight="bold" font-size="52" text-anchor="middle" '
            f'fill="{INK}">TIDY UP</text>'
            f'<path d="M {r - 70} {r + 150} q 70 -60 140 0" fill="none" stroke="#3DB174" stroke-width="14" stroke-linecap="round"/>'
            f'<circle cx="{r - 70}" cy="{r + 150}" r="16" fill="#3DB174"/><circle cx="{r + 70}" cy="{r + 150}" r="16" fill="#3DB174"/>'
            f'{hand(-60, 150, 28, INK)}{hand(60, 215, 20, INK)}{hand(180, 190, 8, "#F0597A")}'
            f'<circle cx="{r}" cy="{r}" r="26" fill="#F0597A" stroke="{INK}" stroke-width="8"/>')
    return 2 * r, 2 * r, defs, body


def painting_picture():
    w = h = 840
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#70C4FF"/>'
            '<stop offset="1" stop-color="#E6D9FF"/></linearGradient>'
            '<linearGradient id="gold" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#FFE46B"/>'
            '<stop offset="0.5" stop-color="#FFB21E"/><stop offset="1" stop-color="#E08A00"/></linearGradient>'
            '<linearGradient id="lake" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3590EC"/>'
            '<stop offset="1" stop-color="#1F66B5"/></linearGradient>')
    body = (f'<rect width="{w}" height="{h}" fill="url(#gold)"/>'
            f'<rect x="40" y="40" width="760" height="760" fill="#C76A0A"/>'
            f'<rect x="56" y="56" width="728" height="728" fill="url(#sky)"/>'
            # sun and clouds
            '<circle cx="620" cy="200" r="80" fill="#FFE46B"/><circle cx="620" cy="200" r="105" fill="#FFE46B" opacity="0.35"/>'
            '<g fill="#FFFFFF" opacity="0.9"><ellipse cx="220" cy="170" rx="90" ry="34"/><ellipse cx="270" cy="145" rx="60" ry="40"/>'
            '<ellipse cx="180" cy="150" rx="45" ry="30"/></g>'
            # mountains
            '<path d="M 56 520 L 230 300 L 330 410 L 450 250 L 640 480 L 784 380 L 784 560 L 56 560 Z" fill="#8B6CF2"/>'
            '<path d="M 450 250 L 500 310 L 470 300 L 440 320 L 415 295 Z" fill="#FFFFFF"/>'
            '<path d="M 230 300 L 262 340 L 236 334 L 212 350 L 200 338 Z" fill="#FFFFFF"/>'
            # hills and lake
            '<path d="M 56 560 Q 300 460 560 560 T 784 540 L 784 784 L 56 784 Z" fill="#74DB9E"/>'
            '<path d="M 400 640 Q 600 600 784 640 L 784 784 L 360 784 Q 330 700 400 640 Z" fill="url(#lake)"/>'
            '<path d="M 470 690 h 80 M 600 720 h 90 M 520 750 h 60" stroke="#70C4FF" stroke-width="8" stroke-linecap="round"/>'
            # house
            '<rect x="120" y="560" width="170" height="130" fill="#FFFDF8"/>'
            '<path d="M 100 570 L 205 480 L 310 570 Z" fill="#F0597A"/>'
            '<rect x="185" y="610" width="44" height="80" fill="#C76A0A"/>'
            '<rect x="135" y="590" width="36" height="36" fill="#70C4FF" stroke="#3D3A5C" stroke-width="4"/>'
            '<rect x="240" y="590" width="36" height="36" fill="#70C4FF" stroke="#3D3A5C" stroke-width="4"/>'
            # tree
            '<rect x="330" y="560" width="26" height="110" fill="#C76A0A"/>'
            '<circle cx="343" cy="530" r="62" fill="#25875A"/><circle cx="310" cy="560" r="40" fill="#3DB174"/>'
            '<circle cx="376" cy="556" r="42" fill="#3DB174"/>'
            # birds
            '<path d="M 380 170 q 15 -15 30 0 q 15 -15 30 0 M 450 220 q 12 -12 24 0 q 12 -12 24 0" fill="none" '
            'stroke="#3D3A5C" stroke-width="6" stroke-linecap="round"/>')
    return w, h, defs, body


def window_picture():
    w, h = 560, 840
    lead = INK
    defs = ('<linearGradient id="glassSky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#70C4FF"/>'
            '<stop offset="1" stop-color="#B9A4FF"/></linearGradient>'
            '<radialGradient id="sunGlass"><stop offset="0" stop-color="#FFE46B"/><stop offset="1" stop-color="#F7931E"/></radialGradient>'
            '<clipPath id="glass"><path d="M 56 804 L 56 280 A 224 224 0 0 1 504 280 L 504 804 Z"/></clipPath>')
    body = (f'<rect width="{w}" height="{h}" fill="#F1DFC6"/>'
            f'<path d="M 40 820 L 40 280 A 240 240 0 0 1 520 280 L 520 820 Z" fill="{lead}"/>'
            # sky glass in the arch: a pane of its own tint between each pair of the sun's rays
            '<path d="M 56 804 L 56 280 A 224 224 0 0 1 504 280 L 504 804 Z" fill="url(#glassSky)"/>'
            '<g clip-path="url(#glass)">'
            + ''.join(f'<path d="M 280 190 L {280 + 400 * math.cos(math.radians(a0)):.1f} {190 - 400 * math.sin(math.radians(a0)):.1f} '
                      f'L {280 + 400 * math.cos(math.radians(a1)):.1f} {190 - 400 * math.sin(math.radians(a1)):.1f} Z" '
                      f'fill="{tint}" opacity="0.55"/>'
                      for a0, a1, tint in ((-15, 20, "#FF94A8"), (20, 55, "#9FD8FF"), (55, 90, "#70C4FF"),
                                           (90, 125, "#B9A4FF"), (125, 160, "#9FD8FF"), (160, 195, "#FF94A8"))) +
            # diamond quarries behind the flower, a meadow of green and violet panes below
            ''.join(f'<path d="M {x} {y - 52} L {x + 52} {y} L {x} {y + 52} L {x - 52} {y} Z" '
                    f'fill="{("#DCEBFF", "#C9BDFF", "#BFE6FF")[(i + j) % 3]}" stroke="{lead}" stroke-width="4"/>'
                    for j, y in enumerate(range(400, 640, 104)) for i, x in enumerate(range(56 + (j % 2) * 52, 560, 104))) +
            '<path d="M 56 620 L 504 620 L 504 804 L 56 804 Z" fill="#9EE6B8"/>'
            '<path d="M 56 720 Q 160 680 280 720 T 504 700 L 504 804 L 56 804 Z" fill="#B9A4FF"/>'
            '</g>'
            '<circle cx="280" cy="190" r="90" fill="url(#sunGlass)"/>'
            + ''.join(f'<line x1="280" y1="190" x2="{280 + 170 * math.cos(math.radians(a)):.1f}" '
                      f'y2="{190 - 170 * math.sin(math.radians(a)):.1f}" stroke="{lead}" stroke-width="8"/>'
                      for a in (20, 55, 90, 125, 160)) +
            '<circle cx="280" cy="190" r="90" fill="none" stroke="#3D3A5C" stroke-width="10"/>'
            # tulip: petals, stem and leaves
            '<path d="M 280 560 L 280 780" stroke="#25875A" stroke-width="22"/>'
            '<path d="M 280 720 Q 150 690 120 560 Q 230 600 280 700 Z" fill="#3DB174" stroke="#3D3A5C" stroke-width="8"/>'
            '<path d="M 280 690 Q 410 650 440 540 Q 330 580 280 670 Z" fill="#74DB9E" stroke="#3D3A5C" stroke-width="8"/>'
            '<path d="M 190 420 Q 190 560 280 570 Q 370 560 370 420 L 330 470 L 280 390 L 230 470 Z" fill="#F0597A" '
            'stroke="#3D3A5C" stroke-width="9" stroke-linejoin="round"/>'
            '<path d="M 230 470 L 280 390 L 330 470 Q 300 540 280 545 Q 260 540 230 470 Z" fill="#FF94A8" '
            'stroke="#3D3A5C" stroke-width="6" stroke-linejoin="round"/>'
            # leading between the panes
            f'<path d="M 56 360 Q 280 330 504 360 M 56 620 L 504 620" stroke="{lead}" stroke-width="9" fill="none"/>'
            f'<path d="M 56 720 Q 160 680 280 720 T 504 700" stroke="{lead}" stroke-width="7" fill="none"/>'
            # sill
            '<rect x="20" y="800" width="520" height="40" rx="10" fill="#C76A0A"/>')
    return w, h, defs, body


def plate_picture():
    r = 400
    scallops = "".join(
        f'<circle cx="{r + 365 * math.sin(math.radians(a)):.1f}" cy="{r - 365 * math.cos(math.radians(a)):.1f}" r="18" fill="#FFFFFF"/>'
        for a in range(15, 360, 30))
    dots = "".join(
        f'<circle cx="{r + 268 * math.sin(math.radians(a)):.1f}" cy="{r - 268 * math.cos(math.radians(a)):.1f}" r="10" fill="#FFB21E"/>'
        for a in range(0, 360, 20) if a not in (0, 180))
    defs = ('<clipPath id="inner"><circle cx="400" cy="400" r="310"/></clipPath>'
            '<linearGradient id="day" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#BDE6FF"/>'
            '<stop offset="1" stop-color="#FFE3CC"/></linearGradient>')
    body = (f'<circle cx="{r}" cy="{r}" r="{r}" fill="#1F66B5"/>'
            f'<circle cx="{r}" cy="{r}" r="388" fill="#3590EC"/>{scallops}'
            # the gold crest at the top of the rim
            f'<path d="M {r - 46} 58 L {r - 30} 18 L {r - 12} 44 L {r} 8 L {r + 12} 44 L {r + 30} 18 L {r + 46} 58 Z" '
            f'fill="#FFE46B" stroke="#E08A00" stroke-width="5" stroke-linejoin="round"/>'
            f'<circle cx="{r}" cy="{r}" r="310" fill="#FFFDF8"/>'
            '<g clip-path="url(#inner)">'
            '<rect x="80" y="80" width="640" height="640" fill="url(#day)"/>'
            '<circle cx="400" cy="215" r="72" fill="#FFC93C"/>'
            + ''.join(f'<line x1="{400 + 90 * math.cos(math.radians(a)):.1f}" y1="{215 - 90 * math.sin(math.radians(a)):.1f}" '
                      f'x2="{400 + 125 * math.cos(math.radians(a)):.1f}" y2="{215 - 125 * math.sin(math.radians(a)):.1f}" '
                      f'stroke="#FFB21E" stroke-width="12" stroke-linecap="round"/>' for a in range(0, 181, 30)) +
            '<path d="M 80 520 Q 250 400 420 500 Q 560 420 720 480 L 720 720 L 80 720 Z" fill="#3DB174"/>'
            '<path d="M 80 600 Q 300 520 720 600 L 720 720 L 80 720 Z" fill="#25875A"/>'
            '<rect x="350" y="400" width="100" height="86" fill="#FFFDF8"/><path d="M 332 410 L 400 346 L 468 410 Z" fill="#F0597A"/>'
            '<rect x="386" y="436" width="30" height="50" fill="#C76A0A"/><rect x="360" y="418" width="22" height="22" fill="#70C4FF"/>'
            '<rect x="250" y="470" width="20" height="70" fill="#C76A0A"/><circle cx="260" cy="450" r="42" fill="#25875A"/>'
            '<rect x="540" y="490" width="18" height="60" fill="#C76A0A"/><circle cx="549" cy="470" r="36" fill="#3DB174"/>'
            '</g>'
            f'<circle cx="{r}" cy="{r}" r="310" fill="none" stroke="#FFB21E" stroke-width="8"/>{dots}'
            f'<circle cx="{r}" cy="{r}" r="255" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.8"/>')
    return 2 * r, 2 * r, defs, body


def harbour_picture():
    w = h = 840
    houses = ""
    colours = ["#F0597A", "#FFC25C", "#70C4FF", "#74DB9E", "#B9A4FF", "#F7931E"]
    for i, (x, top) in enumerate([(40, 420), (160, 380), (280, 440), (390, 400), (510, 430), (630, 390)]):
        c = colours[i]
        houses += (f'<rect x="{x}" y="{top}" width="110" height="{560 - top}" fill="{c}"/>'
                   f'<path d="M {x - 8} {top + 4} L {x + 55} {top - 50} L {x + 118} {top + 4} Z" fill="#C23453"/>'
                   f'<rect x="{x + 18}" y="{top + 30}" width="28" height="34" fill="#FFFDF8"/>'
                   f'<rect x="{x + 64}" y="{top + 30}" width="28" height="34" fill="#FFFDF8"/>'
                   f'<rect x="{x + 40}" y="{560 - 56}" width="30" height="56" fill="#3D3A5C"/>')
    defs = ('<linearGradient id="sky2" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#BDE6FF"/>'
            '<stop offset="1" stop-color="#FFF4C7"/></linearGradient>'
            '<linearGradient id="sea" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3590EC"/>'
            '<stop offset="1" stop-color="#1F66B5"/></linearGradient>')
    body = (f'<rect width="{w}" height="{h}" fill="url(#sky2)"/>'
            # a hot-air balloon over its basket, a kite trailing its tail and a sun behind a cloud:
            # each tile of the sky reads the right way up on its own
            '<circle cx="745" cy="70" r="46" fill="#FFC93C"/>'
            '<path d="M 140 210 C 60 160 70 50 140 48 C 210 50 220 160 140 210 Z" fill="#F0597A"/>'
            '<path d="M 140 210 C 110 160 112 60 140 48 C 168 60 170 160 140 210 Z" fill="#FFC25C"/>'
            '<path d="M 124 204 L 128 232 M 156 204 L 152 232" stroke="#3D3A5C" stroke-width="4"/>'
            '<rect x="122" y="230" width="36" height="28" rx="5" fill="#C76A0A"/>'
            '<path d="M 420 60 L 470 120 L 420 190 L 370 120 Z" fill="#B9A4FF" stroke="#FFFDF8" stroke-width="5"/>'
            '<path d="M 420 60 L 420 190 M 370 120 L 470 120" stroke="#FFFDF8" stroke-width="4"/>'
            '<path d="M 420 190 q -20 25 0 45 t 0 45" fill="none" stroke="#3D3A5C" stroke-width="4"/>'
            '<path d="M 408 222 l 12 8 l 12 -8 M 408 262 l 12 8 l 12 -8" fill="#F0597A" stroke="#F0597A" stroke-width="6"/>'
            '<g fill="#FFFFFF"><ellipse cx="640" cy="130" rx="100" ry="34"/><ellipse cx="690" cy="104" rx="60" ry="40"/>'
            '<ellipse cx="300" cy="240" rx="60" ry="20"/></g>'
            '<path d="M 560 220 q 14 -14 28 0 q 14 -14 28 0 M 620 250 q 10 -10 20 0 q 10 -10 20 0" fill="none" '
            'stroke="#3D3A5C" stroke-width="5" stroke-linecap="round"/>'
            '<path d="M 0 380 Q 200 300 420 360 T 840 330 L 840 560 L 0 560 Z" fill="#74DB9E"/>'
            # lighthouse on the right
            '<rect x="750" y="220" width="60" height="340" fill="#FFFDF8"/>'
            '<rect x="750" y="280" width="60" height="40" fill="#F0597A"/><rect x="750" y="380" width="60" height="40" fill="#F0597A"/>'
            '<rect x="742" y="190" width="76" height="36" fill="#3D3A5C"/><path d="M 742 190 L 780 150 L 818 190 Z" fill="#F0597A"/>'
            f'{houses}'
            '<rect x="0" y="560" width="840" height="280" fill="url(#sea)"/>'
            '<path d="M 30 640 q 30 -20 60 0 t 60 0 M 520 610 q 30 -20 60 0 t 60 0 M 300 780 q 30 -20 60 0 t 60 0 '
            'M 640 760 q 30 -20 60 0 t 60 0" fill="none" stroke="#70C4FF" stroke-width="8" stroke-linecap="round"/>'
            # sailboat
            '<path d="M 250 700 L 470 700 L 430 760 L 290 760 Z" fill="#C76A0A"/>'
            '<rect x="352" y="520" width="10" height="180" fill="#3D3A5C"/>'
            '<path d="M 364 530 L 364 690 L 460 690 Z" fill="#FFFDF8"/><path d="M 350 550 L 350 690 L 280 690 Z" fill="#FFC25C"/>'
            '<path d="M 362 520 L 400 532 L 362 544 Z" fill="#F0597A"/>')
    return w, h, defs, body


# --- cutting pictures into pieces

def tile_pieces(name, picture, cols, rows, tilts):
    """Square tiles of a picture: (sprite, centre, size, outline) per piece, row by row from the top."""
    w, h, defs, body = picture
    tw, th = w / cols, h / rows
    pieces = []
    for j in range(rows):
        for i in range(cols):
            k = j * cols + i
            x, y = i * tw, j * th
            clip = f'<clipPath id="t"><rect x="{x + 4}" y="{y + 4}" width="{tw - 8}" height="{th - 8}" rx="14"/></clipPath>'
            edge = (f'<rect x="{x + 4}" y="{y + 4}" width="{tw - 8}" height="{th - 8}" rx="14" fill="none" '
                    f'stroke="#FFFFFF" stroke-width="4" opacity="0.7"/>')
            write(os.path.join(ART, f"{name}_{k}.svg"),
                  svg(round(tw), round(th), f'<g clip-path="url(#t)">{body}</g>{edge}', (x, y, tw, th), defs + clip))
            centre = (x + tw / 2 - w / 2, h / 2 - (y + th / 2))
            pieces.append({"sprite": f"Rotation/{name}_{k}", "centre": centre, "size": (tw, th),
                           "collider": {"type": "BoxCollider2D", "fields": {"size": [tw - 8, th - 8]}}, "tilt": tilts[k]})
    return pieces


def ring_pieces(name, picture, radii, tilts):
    """Rings of a round picture, outermost first (so inner rings are drawn, and pressed, above them)."""
    w, h, defs, body = picture
    r0 = w / 2
    pieces = []
    bounds = [r0] + list(radii)
    for k in range(len(bounds)):
        outer = bounds[k]
        inner = bounds[k + 1] if k + 1 < len(bounds) else 0
        ring = (f'M {r0 - outer} {r0} a {outer} {outer} 0 1 0 {2 * outer} 0 a {outer} {outer} 0 1 0 {-2 * outer} 0 Z')
        if inner:
            ring += f' M {r0 - inner} {r0} a {inner} {inner} 0 1 1 {2 * inner} 0 a {inner} {inner} 0 1 1 {-2 * inner} 0 Z'
        clip = f'<clipPath id="ring"><path d="{ring}" clip-rule="evenodd"/></clipPath>'
        edge = f'<circle cx="{r0}" cy="{r0}" r="{outer - 2}" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.7"/>'
        write(os.path.join(ART, f"{name}_{k}.svg"),
              svg(round(2 * outer), round(2 * outer), f'<g clip-path="url(#ring)">{body}</g>{edge}',
                  (r0 - outer, r0 - outer, 2 * outer, 2 * outer), defs + clip))
        pieces.append({"sprite": f"Rotation/{name}_{k}", "centre": (0, 0), "size": (2 * outer, 2 * outer),
                       "collider": {"type": "CircleCollider2D", "fields": {"radius": outer - 2}}, "tilt": tilts[k]})
    return pieces


def rect(size, pos=(0, 0), **extra):
    r = {"sizeDelta": [round(size[0], 2), round(size[1], 2)], "anchoredPosition": [round(pos[0], 2), round(pos[1], 2)]}
    r.update(extra)
    return r


def image(sprite, **fields):
    f = {"sprite": sprite}
    f.update(fields)
    return {"type": "Image", "fields": f}


def turning_level(n, tray, pieces):
    children = []
    for k, p in enumerate(pieces):
        children.append({
            "name": f"Piece{k}",
            "rect": rect(p["size"], p["centre"]),
            # Nearly nothing until they pop in (a collider of no size cannot be built).
            "transform": {"euler": [0, 0, p["tilt"]], "scale": [0.01, 0.01, 1]},
            "components": [image(p["sprite"]), p["collider"], {"type": "RotateTest"}]})
    return {"nodes": [{
        "name": f"RotationLevel{n}",
        "rect": rect(tray["size"], SLIDE_FROM),
        "components": [image(tray["sprite"], raycastTarget=False)],
        "children": children}]}


def tray_art(name, w, h, round_):
    """The tray a picture's pieces lie on: a soft, shadowed board of the picture's shape."""
    pad = 36
    W, H = w + 2 * pad, h + 2 * pad
    defs = '<filter id="s" x="-10%" y="-10%" width="120%" height="120%"><feGaussianBlur stdDeviation="10"/></filter>'
    if round_:
        shape = lambda dx, dy, fill, extra="": f'<circle cx="{W / 2 + dx}" cy="{H / 2 + dy}" r="{w / 2 + 18}" fill="{fill}" {extra}/>'
    else:
        shape = lambda dx, dy, fill, extra="": (f'<rect x="{pad - 18 + dx}" y="{pad - 18 + dy}" width="{w + 36}" height="{h + 36}" '
                                                f'rx="34" fill="{fill}" {extra}/>')
    body = (shape(0, 12, INK_SHADOW, 'opacity="0.25" filter="url(#s)"') + shape(0, 0, "#F1DFC6") +
            shape(0, -4, "#FFFDF8") + shape(0, 0, "none", f'stroke="#F1DFC6" stroke-width="6"'))
    write(os.path.join(ART, f"{name}_tray.svg"), svg(round(W), round(H), body, defs=defs))
    return {"sprite": f"Rotation/{name}_tray", "size": (W, H)}


# --- the record player

DECK_SIZE = (940, 760)
PLATTER = (110, 40)         # centre of the record, on screen relative to the deck's centre
RECORD_R, LABEL_R = 300, 100
PIVOT = (-170, -190)        # the tone arm's pivot, below the record on the left
ARM_LENGTH = 290            # pivot to needle: at -10 degrees the needle rests left of the record, at 35 by the label
ARM_REST = -10
GROOVES = [("Wrong Channel", 262), ("Right Channel", 200), ("Wrong Channel", 140)]  # radius of each band


def arm_tip(theta):
    t = math.radians(theta)
    return (PIVOT[0] + ARM_LENGTH * math.sin(t), PIVOT[1] + ARM_LENGTH * math.cos(t))


def arm_angle_for(radius):
    """The arm angle (degrees from straight up, positive right) whose tip lies `radius` from the record's centre."""
    lo, hi = -10.0, 35.0  # the needle comes closer to the centre as the arm turns right
    for _ in range(60):
        mid = (lo + hi) / 2
        if math.dist(arm_tip(mid), PLATTER) > radius:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def mirrored(body, w):
    """The deck is mirrored on screen (so the arm turns toward the finger): its pictures are drawn mirrored."""
    return f'<g transform="translate({w} 0) scale(-1 1)">{body}</g>'


def record_player_art():
    w, h = DECK_SIZE
    defs = ('<linearGradient id="wood" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#E9A15B"/>'
            '<stop offset="1" stop-color="#B8642A"/></linearGradient>'
            '<filter id="s" x="-10%" y="-10%" width="120%" height="130%"><feGaussianBlur stdDeviation="12"/></filter>')
    cx, cy = w / 2 + PLATTER[0], h / 2 - PLATTER[1]
    grain = "".join(f'<path d="M 40 {y} q 220 -14 430 0 t 430 0" fill="none" stroke="#9C5020" stroke-width="3" opacity="0.35"/>'
                    for y in range(90, h - 60, 70))
    plinth = (f'<rect x="20" y="34" width="{w - 40}" height="{h - 40}" rx="44" fill="{INK_SHADOW}" opacity="0.3" filter="url(#s)"/>'
              f'<rect x="20" y="20" width="{w - 40}" height="{h - 40}" rx="44" fill="#9C5020"/>'
              f'<rect x="20" y="14" width="{w - 40}" height="{h - 46}" rx="44" fill="url(#wood)"/>{grain}'
              f'<circle cx="{cx}" cy="{cy}" r="{RECORD_R + 26}" fill="#B9BECC"/>'
              f'<circle cx="{cx}" cy="{cy}" r="{RECORD_R + 16}" fill="#E4E6EE"/>'
              f'<circle cx="{w / 2 + PIVOT[0]}" cy="{h / 2 - PIVOT[1]}" r="74" fill="#9096AA"/>'
              f'<circle cx="{w / 2 + PIVOT[0]}" cy="{h / 2 - PIVOT[1]}" r="60" fill="#E4E6EE"/>'
              # the arm rest, where the arm lies when it is off the record
              f'<rect x="{w / 2 + arm_tip(ARM_REST)[0] - 16}" y="{h / 2 - arm_tip(ARM_REST)[1] - 30}" width="32" height="60" rx="12" fill="#9096AA"/>')
    write(os.path.join(ART, "deck.svg"), svg(w, h, mirrored(plinth, w), defs=defs))

    size = 2 * RECORD_R
    c = RECORD_R
    rings = "".join(f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="#4A4466" stroke-width="2" opacity="0.8"/>'
                    for r in range(LABEL_R + 14, RECORD_R - 6, 9))
    gold = next(r for name, r in GROOVES if name == "Right Channel")
    vinyl = (f'<circle cx="{c}" cy="{c}" r="{RECORD_R}" fill="#221E3A"/>{rings}'
             f'<circle cx="{c}" cy="{c}" r="{gold}" fill="none" stroke="#FFB21E" stroke-width="30" opacity="0.85"/>'
             f'<circle cx="{c}" cy="{c}" r="{gold}" fill="none" stroke="#FFE46B" stroke-width="6"/>'
             f'<path d="M {c - 220} {c - 150} A 268 268 0 0 1 {c + 60} {c - 262}" fill="none" stroke="#FFFFFF" stroke-width="16" '
             f'opacity="0.12" stroke-linecap="round"/>'
             f'<circle cx="{c}" cy="{c}" r="{LABEL_R}" fill="#F0597A"/>'
             f'<circle cx="{c}" cy="{c}" r="{LABEL_R - 10}" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.7"/>'
             f'<text x="{c}" y="{c - 30}" font-family="Noto Sans" font-weight="bold" font-size="30" text-anchor="middle" fill="#FFFFFF">TIDY</text>'
             f'<text x="{c}" y="{c + 50}" font-family="Noto Sans" font-size="22" text-anchor="middle" fill="#FFFFFF">side A</text>'
             f'<circle cx="{c}" cy="{c}" r="9" fill="#E4E6EE"/>')
    write(os.path.join(ART, "record.svg"), svg(size, size, mirrored(vinyl, size)))

    arm_w, arm_h = 140, ARM_LENGTH + 150
    px, py = arm_w / 2, ARM_LENGTH + 60  # the pivot inside the arm's picture (y down)
    arm = (f'<rect x="{px - 30}" y="{py + 10}" width="60" height="74" rx="16" fill="#3D3A5C"/>'  # counterweight
           f'<rect x="{px - 9}" y="60" width="18" height="{py - 40}" rx="9" fill="#B9BECC" stroke="#9096AA" stroke-width="3"/>'
           f'<circle cx="{px}" cy="{py}" r="36" fill="#9096AA"/><circle cx="{px}" cy="{py}" r="18" fill="#3D3A5C"/>'
           # the headshell, bent toward the record, and the needle at its tip (the top middle)
           f'<path d="M {px - 9} 110 L {px - 40} 60 L {px - 40} 14 L {px + 24} 14 L {px + 24} 50 L {px + 9} 110 Z" fill="#3D3A5C"/>'
           f'<rect x="{px - 34}" y="20" width="52" height="16" rx="6" fill="#F7931E"/>'
           f'<circle cx="{px}" cy="{60}" r="6" fill="#FFE46B"/>')
    write(os.path.join(ART, "arm.svg"), svg(arm_w, arm_h, mirrored(arm, arm_w)))

    def knob(on):
        ring = "#3DB174" if on else "#9096AA"
        glow = '<circle cx="70" cy="70" r="68" fill="#74DB9E" opacity="0.45"/>' if on else ""
        return svg(140, 140, f'{glow}<circle cx="70" cy="74" r="56" fill="{INK_SHADOW}" opacity="0.3"/>'
                   f'<circle cx="70" cy="70" r="56" fill="{ring}"/><circle cx="70" cy="66" r="46" fill="#FFFDF8"/>'
                   f'<path d="M 52 52 A 26 26 0 1 0 88 52" fill="none" stroke="{ring}" stroke-width="9" stroke-linecap="round"/>'
                   f'<line x1="70" y1="38" x2="70" y2="66" stroke="{ring}" stroke-width="9" stroke-linecap="round"/>')
    write(os.path.join(ART, "switch_off.svg"), knob(False))
    write(os.path.join(ART, "switch_on.svg"), knob(True))

    write(os.path.join(ART, "slider_track.svg"),
          svg(320, 72, '<rect x="0" y="24" width="320" height="24" rx="12" fill="#9C5020"/>'
                       '<rect x="4" y="28" width="312" height="16" rx="8" fill="#E4E6EE"/>'))
    write(os.path.join(ART, "slider_fill.svg"), svg(312, 16, '<rect width="312" height="16" rx="8" fill="#FFB21E"/>'))
    write(os.path.join(ART, "slider_knob.svg"),
          svg(72, 72, f'<circle cx="36" cy="40" r="28" fill="{INK_SHADOW}" opacity="0.3"/><circle cx="36" cy="36" r="28" fill="#FFFDF8"/>'
                      '<circle cx="36" cy="36" r="18" fill="#F7931E"/>'))
    write(os.path.join(ART, "speaker.svg"),
          svg(96, 96, '<path d="M 14 36 L 34 36 L 56 16 L 56 80 L 34 60 L 14 60 Z" fill="#3D3A5C"/>'
                      '<path d="M 66 30 q 14 18 0 36 M 76 20 q 24 28 0 56" fill="none" stroke="#3D3A5C" stroke-width="7" stroke-linecap="round"/>'))


def mirror(p):
    """A point on screen, relative to the deck's centre, in the mirrored deck's own coordinates."""
    return (-p[0], p[1])


def record_player_level():
    record_player_art()
    w, h = DECK_SIZE
    grooves = []
    for name, radius in GROOVES:
        grooves.append({"name": name, "rect": rect((36, 36), mirror(arm_tip(arm_angle_for(radius)))),
                        "components": [{"type": "CircleCollider2D", "fields": {"radius": 16}}]})
    arm_w, arm_h = 140, ARM_LENGTH + 150
    pivot_y = (arm_h - (ARM_LENGTH + 60)) / arm_h  # the pivot's height in the arm's picture, from its foot
    deck = {
        "name": "Deck", "id": "deck",
        "rect": rect(DECK_SIZE),
        "transform": {"scale": [-1, 1, 1]},
        "components": [image("Rotation/deck", raycastTarget=False),
                       {"type": "RecordPlayerLevel", "fields": {
                           "rotationSpeed": 120, "audioSlider": "#volume", "disk": "#disk", "switchBtn": "#switch",
                           "switchOff": "#switchOff", "switchOn": "#switchOn", "arm": "#arm",
                           "RecoderSounds": ["#switchSound", "#crackleSound", "#scratchSound", "#tuneSound"]}}],
        "children": [
            {"name": "Disk", "id": "disk", "rect": rect((2 * RECORD_R, 2 * RECORD_R), mirror(PLATTER)),
             "components": [image("Rotation/record", raycastTarget=False)]},
            {"name": "Switch", "id": "switch", "rect": rect((140, 140), mirror((-370, -270))),
             "components": [image("Rotation/switch_off", color=[1, 1, 1, 0]),
                            {"type": "Button", "fields": {"onClick": [{"target": "#deck", "op": "RecordPlayerLevel.SwitchOnOff"}]}}],
             "children": [
                 {"name": "Off", "id": "switchOff", "rect": rect((140, 140)), "components": [image("Rotation/switch_off", raycastTarget=False)]},
                 {"name": "On", "id": "switchOn", "active": False, "rect": rect((140, 140)),
                  "components": [image("Rotation/switch_on", raycastTarget=False)]}]},
            {"name": "Arm", "id": "arm", "rect": rect((arm_w, arm_h), mirror(PIVOT), pivot=[0.5, pivot_y]),
             "transform": {"euler": [0, 0, ARM_REST]},
             "components": [image("Rotation/arm"),
                            {"type": "EventTrigger", "fields": {
                                "drag": [{"target": "#deck", "op": "RecordPlayerLevel.OnArmDrag"}]}}],
             "children": [
                 # anchored to the middle of the arm's rectangle, which lies (0.5 - pivot) of its height above the pivot
                 {"name": "Needle", "rect": rect((28, 28), (0, ARM_LENGTH - (0.5 - pivot_y) * arm_h)),
                  "components": [{"type": "CircleCollider2D", "fields": {"radius": 12, "isTrigger": True}},
                                 {"type": "Rigidbody2D", "fields": {"bodyType": "Dynamic", "gravityScale": 0}},
                                 {"type": "CollisionDetection", "fields": {"recordPlayer": "#deck"}}]}]},
        ] + grooves}

    def source(name, ident, clip, loop=False, volume=0.5):
        return {"name": name, "id": ident, "components": [{"type": "AudioSource", "fields": {
            "clip": f"Sounds/Rotation/{clip}", "loop": loop, "playOnAwake": False, "volume": volume}}]}

    volume = {
        "name": "Volume", "rect": rect((460, 110), (150, -430)),
        "children": [
            {"name": "Speaker", "rect": rect((84, 84), (-190, 0)), "components": [image("Rotation/speaker", raycastTarget=False)]},
            {"name": "Slider", "id": "volume", "rect": rect((320, 72), (50, 0)),
             "components": [image("Rotation/slider_track", color=[1, 1, 1, 1]),
                            {"type": "Slider", "fields": {"value": 0.5, "fillRect": "#volumeFill", "handleRect": "#volumeKnob"}}],
             "children": [
                 {"name": "Fill", "id": "volumeFill",
                  "rect": {"pivot": [0, 0.5], "sizeDelta": [-8, -56], "anchoredPosition": [4, 0]},
                  "components": [image("Rotation/slider_fill", raycastTarget=False)]},
                 {"name": "Knob", "id": "volumeKnob", "rect": rect((72, 0)),
                  "components": [image("Rotation/slider_knob", raycastTarget=False)]}]}]}
    caption = {"name": "Caption", "rect": rect((900, 160), (0, 520)),
               "components": [{"type": "Text", "fields": {
                   "text": "Switch the player on and rest the needle on the golden groove",
                   "fontSize": 50, "bold": True, "color": INK, "raycastTarget": False}}]}
    sounds = {"name": "Sounds", "children": [
        source("Switch", "switchSound", "record_switch", volume=1),
        source("Crackle", "crackleSound", "record_crackle", loop=True),
        source("Scratch", "scratchSound", "record_scratch"),
        source("Tune", "tuneSound", "record_tune")]}
    return {"nodes": [{
        "name": "RotationLevel2", "rect": rect((1080, 1300), (0, -40)),
        "children": [
            {"name": "RecordPlayer", "rect": rect(DECK_SIZE, (0, 40)), "transform": {"scale": [0.01, 0.01, 1]},
             "children": [deck]},
            {"name": "Controls", "rect": rect((1080, 1300)), "transform": {"scale": [0, 0, 0]}, "children": [volume]},
            {"name": "Title", "rect": rect((1080, 1300)), "transform": {"scale": [0, 0, 0]}, "children": [caption]},
            sounds]}]}


# --- the levels

def levels():
    clock = clock_picture()
    painting = painting_picture()
    window = window_picture()
    plate = plate_picture()
    harbour = harbour_picture()
    return {
        0: turning_level(0, tray_art("clock", 800, 800, True), ring_pieces("clock", clock, [242], [140, -100])),
        1: turning_level(1, tray_art("painting", 840, 840, False),
                         tile_pieces("painting", painting, 2, 2, [90, 180, -90, 135])),
        2: record_player_level(),
        3: turning_level(3, tray_art("window", 560, 840, False),
                         tile_pieces("window", window, 2, 3, [180, 90, -90, 150, 90, -120])),
        4: turning_level(4, tray_art("plate", 800, 800, True),
                         ring_pieces("plate", plate, [310, 220, 120], [160, -110, 70, 200])),
        5: turning_level(5, tray_art("harbour", 840, 840, False),
                         tile_pieces("harbour", harbour, 3, 3, [90, -90, 180, 120, 0 + 270, -150, 180, 90, -60])),
    }


def tutorial():
    """The one-time tutorial: a dimmer, the instruction, and the card with the hand and the button."""
    return {
        "name": "TutorialObj", "id": "tutorial", "active": False,
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "children": [
            {"name": "Dimmer", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             "components": [image("", color=[0.16, 0.15, 0.28, 0.72])]},
            {"name": "Instruction", "rect": rect((940, 220), (0, 560)),
             "components": [{"type": "Text", "fields": {
                 "text": "Turn each piece with your finger until it stands upright",
                 "fontSize": 60, "bold": True, "color": "#FFFFFF", "outlineColor": INK_SHADOW, "outlineWidth": 4,
                 "raycastTarget": False}}]},
            {"name": "Card", "id": "tutorialCard", "rect": rect((820, 900), (-0, -80)), "transform": {"scale": [0, 0, 0]},
             "components": [image("UI/panel", type="Sliced")],
             "children": [
                 {"name": "Example", "rect": rect((360, 360), (0, 170)), "transform": {"euler": [0, 0, 40]},
                  "components": [image("Rotation/painting_0", raycastTarget=False)]},
                 {"name": "Arrow", "rect": rect((520, 520), (0, 170)), "components": [image("Rotation/turn_arrow", raycastTarget=False)]},
                 {"name": "Hand", "rect": rect((200, 240), (150, 20)), "transform": {"euler": [0, 0, 18]},
                  "components": [image("UI/hand", raycastTarget=False)]},
                 {"name": "Message", "rect": rect((700, 150), (0, -180)),
                  "components": [{"type": "Text", "fields": {
                      "text": "Let go when it is straight: it clicks into place.",
                      "fontSize": 44, "color": INK, "raycastTarget": False}}]},
                 {"name": "GotIt", "rect": rect((420, 150), (0, -340)),
                  "components": [image("UI/button_green", type="Sliced"),
                                 {"type": "Button", "fields": {"onClick": [{"target": "Main Camera", "op": "RotatorGameController.SkipTutorial"}]}}],
                  "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0], "anchoredPosition": [0, 6]},
                                "components": [{"type": "Text", "fields": {"text": "Got it!", "fontSize": 60, "bold": True,
                                                                           "color": "#FFFFFF", "raycastTarget": False}}]}]}]}]}


def turn_arrow_art():
    body = ('<path d="M 120 260 A 140 140 0 1 1 260 400" fill="none" stroke="#FFFDF8" stroke-width="30" stroke-linecap="round"/>'
            '<path d="M 120 260 A 140 140 0 1 1 260 400" fill="none" stroke="#F7931E" stroke-width="18" stroke-linecap="round"/>'
            '<path d="M 232 432 L 300 400 L 236 360 Z" fill="#F7931E" stroke="#FFFDF8" stroke-width="6" stroke-linejoin="round"/>')
    write(os.path.join(ART, "turn_arrow.svg"), svg(520, 520, f'<g transform="translate(0 -70)">{body}</g>'))


def backdrop_art():
    body = ('<rect width="1080" height="1920" fill="#FFFFFF"/>'
            '<g fill="none" stroke="#E4E6EE" stroke-width="18" opacity="0.8">'
            + "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in
                      [(120, 260, 180), (980, 520, 260), (160, 1500, 300), (900, 1780, 200), (540, 980, 620)]) +
            '</g>')
    write(os.path.join(ART, "backdrop.svg"), svg(1080, 1920, body))


def scene():
    top_bar = {
        "name": "TopBar",
        "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 230], "anchoredPosition": [0, 0]},
        "children": [
            {"name": "BackBtn",
             "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [150, 150], "anchoredPosition": [110, -10]},
             "components": [image("UI/round_blue"),
                            {"type": "Button", "fields": {"onClick": [{"target": "Main Camera", "op": "RotatorGameController.Back"}]}}],
             "children": [{"name": "Icon", "rect": rect((92, 92), (0, 6)), "components": [image("Icons/back", raycastTarget=False)]}]},
            {"name": "TitlePlate", "rect": rect((600, 160), (20, -10)),
             "components": [image("UI/title_plate", type="Sliced", raycastTarget=False)],
             "children": [{"name": "Title", "id": "title", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-220, -40], "anchoredPosition": [0, 12]},
                           "components": [{"type": "Text", "fields": {
                               "text": "Turn It Upright", "fontSize": 60, "bold": True, "color": "#FFFFFF",
                               "outlineColor": "#5E45C4", "outlineWidth": 4, "bestFit": True, "minSize": 36, "wrap": False,
                               "raycastTarget": False}}]}]},
            # Which level of the cycle this is ("3 / 6"), written by the controller.
            {"name": "LevelPill",
             "rect": {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [170, 110], "anchoredPosition": [-110, -10]},
             "components": [image("UI/title_plate", type="Sliced", raycastTarget=False)],
             "children": [{"name": "LevelNumber", "id": "levelNumber",
                           "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-30, -20], "anchoredPosition": [0, 6]},
                           "components": [{"type": "Text", "fields": {
                               "text": "", "fontSize": 48, "bold": True, "color": "#FFFFFF",
                               "outlineColor": "#5E45C4", "outlineWidth": 3, "bestFit": True, "minSize": 28, "wrap": False,
                               "raycastTarget": False}}]}]}]}
    pastel = [[1.0, 0.89, 0.8, 1], [0.84, 0.97, 0.91, 1], [0.77, 0.91, 1.0, 1], [1.0, 0.96, 0.78, 1], [0.9, 0.85, 1.0, 1]]
    return {"nodes": [
        {"name": "Canvas", "layer": 5, "components": [{"type": "Canvas"}, {"type": "SafeAreaDetection"}], "children": [
            {"name": "Background", "id": "background",
             "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             "components": [image("Rotation/backdrop", raycastTarget=False)]},
            {"name": "FrameRef", "id": "frame", "rect": rect((10, 10), (0, -60))},
            # Over the finished picture's middle: its sparkles, gone within a second.
            {"name": "Celebration", "id": "celebration", "rect": rect((10, 10), (0, -60)),
             "components": [{"type": "ParticleBurst", "fields": {
                 "sprite": "UI/star_gold", "count": 32, "minSpeed": 550, "maxSpeed": 1250,
                 "gravity": -900, "lifetime": 0.95, "size": 64, "endScale": 0.2}}]},
            # The top bar stays clear of a notch or a rounded corner.
            {"name": "SafeArea", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             "components": [{"type": "SafeAreaPanel"}], "children": [top_bar]},
            tutorial()]},
        {"name": "Main Camera", "tag": "MainCamera",
         "components": [{"type": "Camera", "fields": {"orthographicSize": 9.6, "backgroundColor": "#FFF3E2"}},
                        {"type": "RotatorGameController", "fields": {
                            "Background": "#background", "FrameRef": "#frame", "Colors": pastel, "TutorialObj": "#tutorial", "TutorialCard": "#tutorialCard",
                            "Title": "#title", "LevelNumber": "#levelNumber",
                            "Celebration": "#celebration", "FinishedChime": "Sounds/Rotation/picture_done"}}]},
        {"template": "Templates/Toast"}]}


def main():
    os.makedirs(ART, exist_ok=True)
    for f in os.listdir(ART):
        if f.endswith(".svg"):
            os.remove(os.path.join(ART, f))
    backdrop_art()
    turn_arrow_art()
    for n, level in levels().items():
        write(os.path.join(LEVELS, f"{n}.json"), json.dumps(level, indent=1) + "\n")
    write(SCENE, json.dumps(scene(), indent=1) + "\n")


if __name__ == "__main__":
    main()
