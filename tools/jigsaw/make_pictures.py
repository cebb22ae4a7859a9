#!/usr/bin/env python3
"""Draws the jigsaw's 32 pictures, assets/art/Diagrams/0/<n>.svg (1000 x 1000, the board's square),
which the art build turns into the resources "Diagrams/0/<n>".

Eight scenes, each at four times of day (morning, noon, sunset, night) with its own arrangement:
a mountain lake, a seaside with a lighthouse, a city by the river, a farm with its animals, a desert
oasis, a snowy village, a coral reef and a still life of fruit and flowers by a window. All are drawn
in one flat style (soft gradients, rounded shapes, a dark ink for details) and are busy everywhere,
so that any hexagon of a picture shows something that tells where it belongs. A fixed seed keeps
the pictures the same from run to run; commit what it writes.
"""
import math
import os
import random

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
S = 1000
INK = "#3D3A5C"

# Times of day: sky top, sky bottom, sun/moon colour, light factor, is night.
TIMES = [
    ("#9ED8FF", "#FFE7C2", "#FFD36B", 1.0, False),   # morning
    ("#5BB8F5", "#C9EDFF", "#FFE46B", 1.05, False),  # noon
    ("#6C5FC7", "#FF9E7A", "#FFB45A", 0.85, False),  # sunset
    ("#1E2353", "#4B4A8C", "#FFF4C7", 0.55, True),   # night
]


def shade(hex_colour, f):
    h = hex_colour.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    if f <= 1:
        r, g, b = (int(c * f) for c in (r, g, b))
    else:
        r, g, b = (int(c + (255 - c) * (f - 1) * 2) for c in (r, g, b))
    return "#%02X%02X%02X" % tuple(max(0, min(255, c)) for c in (r, g, b))


def mix(a, b, t):
    pa = [int(a.lstrip("#")[i:i + 2], 16) for i in (0, 2, 4)]
    pb = [int(b.lstrip("#")[i:i + 2], 16) for i in (0, 2, 4)]
    return "#%02X%02X%02X" % tuple(int(x + (y - x) * t) for x, y in zip(pa, pb))


class Svg:
    def __init__(self, light):
        self.parts, self.defs, self.light, self.ids = [], [], light, 0

    def c(self, colour):
        return shade(colour, self.light)

    def gradient(self, top, bottom, horizontal=False):
        self.ids += 1
        gid = "g%d" % self.ids
        x2, y2 = ("1", "0") if horizontal else ("0", "1")
        self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s"><stop offset="0" stop-color="%s"/>'
                         '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, x2, y2, top, bottom))
        return "url(#%s)" % gid

    def radial(self, inner, outer):
        self.ids += 1
        gid = "g%d" % self.ids
        self.defs.append('<radialGradient id="%s"><stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s" '
                         'stop-opacity="0"/></radialGradient>' % (gid, inner, outer))
        return "url(#%s)" % gid

    def add(self, text):
        self.parts.append(text)

    def rect(self, x, y, w, h, fill, rx=0, extra=""):
        self.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s" %s/>' % (x, y, w, h, rx, fill, extra))

    def circle(self, x, y, r, fill, extra=""):
        self.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" %s/>' % (x, y, r, fill, extra))

    def ellipse(self, x, y, rx, ry, fill, extra=""):
        self.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" %s/>' % (x, y, rx, ry, fill, extra))

    def poly(self, points, fill, extra=""):
        self.add('<polygon points="%s" fill="%s" %s/>' % (" ".join("%.1f,%.1f" % p for p in points), fill, extra))

    def path(self, d, fill, extra=""):
        self.add('<path d="%s" fill="%s" %s/>' % (d, fill, extra))

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><defs>%s</defs>%s</svg>\n'
                % (S, S, S, S, "".join(self.defs), "\n".join(self.parts)))


# --- shared pieces -------------------------------------------------------------------------------

def sky(svg, time, horizon):
    top, bottom, sun, _, night = time
    svg.rect(0, 0, S, horizon + 40, svg.gradient(top, bottom))
    if night:
        rng = random.Random(horizon)
        for _ in range(70):
            svg.circle(rng.uniform(0, S), rng.uniform(0, horizon), rng.uniform(1.5, 4), "#FFF8E0",
                       'opacity="%.2f"' % rng.uniform(0.5, 1))


def sun_or_moon(svg, time, x, y, r=70):
    _, _, colour, _, night = time
    svg.circle(x, y, r * 2.2, svg.radial(colour, colour), 'opacity="0.55"')
    svg.circle(x, y, r, colour)
    if night:
        svg.circle(x + r * 0.35, y - r * 0.2, r * 0.85, svg.c("#1E2353"), 'opacity="0.0"')
        for dx, dy, rr in ((-20, -15, 12), (18, 20, 9), (-5, 28, 6)):
            svg.circle(x + dx * r / 70, y + dy * r / 70, rr * r / 70, "#E8DDB0")


def cloud(svg, x, y, k, colour="#FFFFFF", opacity=0.9):
    g = '<g opacity="%.2f">' % opacity
    svg.add(g)
    for dx, dy, r in ((0, 0, 40), (45, -18, 50), (95, 0, 42), (48, 12, 44)):
        svg.circle(x + dx * k, y + dy * k, r * k, colour)
    svg.add("</g>")


def bird(svg, x, y, k, colour):
    svg.path("M%.1f %.1f q %.1f %.1f %.1f 0 q %.1f %.1f %.1f 0" % (x, y, 12 * k, -12 * k, 24 * k, 12 * k, -12 * k, 24 * k),
             "none", 'stroke="%s" stroke-width="%.1f" stroke-linecap="round"' % (colour, 4 * k))


def pine(svg, x, y, h, colour, trunk="#7A4E2D"):
    svg.rect(x - h * 0.05, y - h * 0.15, h * 0.1, h * 0.2, trunk)
    for i in range(3):
        w = h * (0.45 - i * 0.1)
        top = y - h * (0.35 + i * 0.25)
        svg.poly([(x, top - h * 0.3), (x + w, top + h * 0.2), (x - w, top + h * 0.2)], shade(colour, 1 + i * 0.06))


def round_tree(svg, x, y, h, colour, trunk="#7A4E2D"):
    svg.rect(x - h * 0.06, y - h * 0.45, h * 0.12, h * 0.45, trunk, h * 0.03)
    svg.circle(x, y - h * 0.62, h * 0.3, colour)
    svg.circle(x - h * 0.18, y - h * 0.5, h * 0.2, shade(colour, 0.9))
    svg.circle(x + h * 0.16, y - h * 0.72, h * 0.16, shade(colour, 1.1))


def house(svg, x, y, w, h, wall, roof, lit, snow=False):
    svg.rect(x, y - h, w, h, wall)
    svg.poly([(x - w * 0.12, y - h), (x + w / 2, y - h - w * 0.55), (x + w * 1.12, y - h)], roof)
    if snow:
        svg.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f q -10 18 -22 4 q -14 16 -26 2 q -14 16 -28 0 Z" % (
            x - w * 0.12, y - h, x + w / 2, y - h - w * 0.55, x + w * 1.12, y - h), "#FFFFFF")
    win = "#FFE27A" if lit else "#BDE6FF"
    svg.rect(x + w * 0.14, y - h * 0.75, w * 0.26, h * 0.3, win, 4, 'stroke="%s" stroke-width="4"' % INK)
    svg.rect(x + w * 0.6, y - h * 0.55, w * 0.26, h * 0.55, shade(roof, 0.8), 4)
    svg.circle(x + w * 0.66, y - h * 0.28, 4, "#FFE46B")


def sheep(svg, x, y, k, wool="#FFFFFF"):
    for dx, dy in ((-22, 0), (0, -10), (22, 0), (0, 8), (-12, 10), (12, 10)):
        svg.circle(x + dx * k, y + dy * k, 20 * k, wool)
    svg.ellipse(x + 34 * k, y - 4 * k, 13 * k, 16 * k, INK)
    svg.rect(x - 18 * k, y + 20 * k, 7 * k, 20 * k, INK, 3)
    svg.rect(x + 12 * k, y + 20 * k, 7 * k, 20 * k, INK, 3)
    svg.circle(x + 38 * k, y - 8 * k, 3 * k, "#FFFFFF")


def cow(svg, x, y, k):
    svg.rect(x - 45 * k, y - 30 * k, 90 * k, 50 * k, "#FFFFFF", 22 * k)
    svg.ellipse(x - 15 * k, y - 12 * k, 16 * k, 12 * k, INK)
    svg.ellipse(x + 20 * k, y + 2 * k, 12 * k, 9 * k, INK)
    for dx in (-35, -18, 18, 33):
        svg.rect(x + dx * k, y + 15 * k, 8 * k, 24 * k, INK, 3)
    svg.rect(x + 38 * k, y - 48 * k, 32 * k, 36 * k, "#FFFFFF", 12 * k)
    svg.ellipse(x + 56 * k, y - 14 * k, 16 * k, 10 * k, "#FF94A8")
    svg.circle(x + 50 * k, y - 36 * k, 3.5 * k, INK)
    svg.circle(x + 62 * k, y - 36 * k, 3.5 * k, INK)


def fish(svg, x, y, k, body, fin, flip=False):
    d = -1 if flip else 1
    svg.poly([(x - 40 * k * d, y), (x - 68 * k * d, y - 22 * k), (x - 68 * k * d, y + 22 * k)], fin)
    svg.ellipse(x, y, 45 * k, 28 * k, body)
    for i in range(3):
        svg.path("M%.1f %.1f q %.1f %.1f 0 %.1f" % (x - (10 - i * 14) * k * d, y - 20 * k, 8 * k * d, 20 * k, 40 * k),
                 "none", 'stroke="%s" stroke-width="%.1f" opacity="0.5"' % (fin, 5 * k))
    svg.circle(x + 26 * k * d, y - 6 * k, 7 * k, "#FFFFFF")
    svg.circle(x + 28 * k * d, y - 6 * k, 3.5 * k, INK)


def waves(svg, y0, y1, colour, rng, n=40):
    for _ in range(n):
        x, y = rng.uniform(0, S), rng.uniform(y0, y1)
        w = rng.uniform(20, 60)
        svg.path("M%.1f %.1f q %.1f -10 %.1f 0" % (x, y, w / 2, w), "none",
                 'stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.7"' % colour)


def ridge(rng, y, amp, n):
    pts = [(0, S)]
    for i in range(n + 1):
        pts.append((i * S / n, y - rng.uniform(0.3, 1) * amp * (1 if i % 2 else 0.45)))
    pts.append((S, S))
    return pts


# --- scenes -------------------------------------------------------------------------------------

def mountain_lake(svg, time, rng):
    horizon = 560
    sky(svg, time, horizon)
    sun_or_moon(svg, time, rng.uniform(620, 860), rng.uniform(150, 230))
    for _ in range(3):
        cloud(svg, rng.uniform(40, 800), rng.uniform(90, 330), rng.uniform(0.7, 1.2), "#FFFFFF", 0.85)
    far = ridge(rng, horizon - 40, 300, 6)
    svg.poly(far, svg.c("#8B9BD6"))
    for i in range(1, len(far) - 1):
        x, y = far[i]
        if y < horizon - 170:
            svg.poly([(x, y), (x + 42, y + 55), (x + 14, y + 48), (x - 6, y + 62), (x - 40, y + 52)], "#FFFFFF", 'opacity="0.9"')
    svg.poly(ridge(rng, horizon + 10, 160, 8), svg.c("#5E8F7C"))
    svg.rect(0, horizon, S, S - horizon, svg.gradient(svg.c("#4FA8D8"), svg.c("#2E6FA8")))
    waves(svg, horizon + 30, 760, "#BDE6FF", rng, 30)
    svg.path("M0 760 q 250 -50 500 0 t 500 0 V1000 H0 Z", svg.c("#74C47A"))
    svg.path("M0 850 q 300 -40 600 10 t 400 -10 V1000 H0 Z", svg.c("#3DB174"))
    for x in range(30, 1000, 95):
        pine(svg, x + rng.uniform(-20, 20), rng.uniform(820, 900), rng.uniform(130, 190), svg.c("#25875A"))
    house(svg, rng.uniform(560, 700), 800, 120, 90, svg.c("#F4C27A"), svg.c("#C23453"), time[4])
    bx = rng.uniform(150, 450)
    svg.path("M%.1f 660 h 140 l -25 30 h -90 Z" % bx, svg.c("#F7931E"))
    svg.rect(bx + 65, 560, 6, 100, INK)
    svg.poly([(bx + 71, 570), (bx + 135, 650), (bx + 71, 650)], "#FFFFFF")
    for _ in range(4):
        bird(svg, rng.uniform(100, 900), rng.uniform(300, 420), rng.uniform(0.8, 1.3), INK)
    for x in range(0, 1000, 70):
        svg.circle(x + rng.uniform(0, 40), rng.uniform(940, 990), rng.uniform(8, 14), rng.choice(["#FF94A8", "#FFE46B", "#B9A4FF"]))


def seaside(svg, time, rng):
    horizon = 470
    sky(svg, time, horizon)
    sun_or_moon(svg, time, rng.uniform(150, 400), rng.uniform(160, 260), 80)
    for _ in range(4):
        cloud(svg, rng.uniform(0, 850), rng.uniform(60, 300), rng.uniform(0.6, 1.1))
    svg.rect(0, horizon, S, 380, svg.gradient(svg.c("#3590EC"), svg.c("#70C4FF")))
    waves(svg, horizon + 20, 820, "#FFFFFF", rng, 45)
    svg.path("M0 800 q 200 -40 420 -10 t 580 20 V1000 H0 Z", svg.c("#FFE3A8"))
    svg.path("M0 830 q 200 -30 420 -4 t 580 14", "none", 'stroke="#FFFFFF" stroke-width="12" opacity="0.7"')
    # lighthouse on its rock
    lx = rng.uniform(700, 820)
    svg.path("M%.1f 720 q 80 -70 200 -10 V800 H%.1f Z" % (lx - 90, lx - 90), svg.c("#9096AA"))
    for i in range(5):
        colour = "#F0597A" if i % 2 == 0 else "#FFFFFF"
        y = 690 - i * 52
        svg.poly([(lx - 48 + i * 5, y), (lx + 48 - i * 5, y), (lx + 43 - i * 5, y - 52), (lx - 43 + i * 5, y - 52)], svg.c(colour))
    svg.rect(lx - 32, 388, 64, 48, "#FFE46B" if time[4] else "#BDE6FF", 6, 'stroke="%s" stroke-width="6"' % INK)
    svg.poly([(lx - 44, 390), (lx, 340), (lx + 44, 390)], svg.c("#C23453"))
    if time[4]:
        svg.poly([(lx, 412), (0, 330), (0, 470)], "#FFF4C7", 'opacity="0.35"')
    for _ in range(3):
        x, y = rng.uniform(60, 560), rng.uniform(540, 720)
        k = rng.uniform(0.6, 1.1)
        svg.path("M%.1f %.1f h %.1f l %.1f %.1f h %.1f Z" % (x, y, 150 * k, -25 * k, 30 * k, -100 * k), svg.c(rng.choice(["#F7931E", "#8B6CF2", "#3DB174"])))
        svg.rect(x + 70 * k, y - 120 * k, 6 * k, 120 * k, INK)
        svg.poly([(x + 76 * k, y - 115 * k), (x + 140 * k, y - 8 * k), (x + 76 * k, y - 8 * k)], "#FFFFFF")
    ux = rng.uniform(80, 380)
    svg.rect(ux, 790, 8, 150, INK)
    svg.path("M%.1f 800 q 95 -110 190 0 Z" % (ux - 91), svg.c("#F0597A"))
    svg.path("M%.1f 800 q 31 -100 62 0 Z" % (ux - 27), "#FFFFFF")
    for _ in range(6):
        bird(svg, rng.uniform(100, 900), rng.uniform(200, 420), rng.uniform(0.8, 1.4), "#FFFFFF" if time[4] else INK)
    for _ in range(9):
        x, y = rng.uniform(0, 1000), rng.uniform(860, 990)
        star = [(x + math.cos(a * math.pi / 5 - math.pi / 2) * (22 if a % 2 == 0 else 9),
                 y + math.sin(a * math.pi / 5 - math.pi / 2) * (22 if a % 2 == 0 else 9)) for a in range(10)]
        svg.poly(star, rng.choice(["#F7931E", "#F0597A", "#FFB21E"]))
        svg.circle(rng.uniform(0, 1000), rng.uniform(850, 995), rng.uniform(8, 16), "#FFFFFF", 'opacity="0.8"')


def city(svg, time, rng):
    horizon = 640
    sky(svg, time, horizon)
    sun_or_moon(svg, time, rng.uniform(100, 900), rng.uniform(110, 200), 60)
    if not time[4]:
        for _ in range(3):
            cloud(svg, rng.uniform(0, 850), rng.uniform(60, 250), rng.uniform(0.6, 1.0))
    palette = ["#8B6CF2", "#3590EC", "#F0597A", "#F7931E", "#3DB174", "#5E45C4", "#1F66B5"]
    for layer, base in ((0, 0.7), (1, 1.0)):
        x = -20
        while x < S:
            w = rng.uniform(80, 150)
            h = rng.uniform(160, 420) * (0.8 if layer == 0 else 1)
            colour = svg.c(shade(rng.choice(palette), base))
            svg.rect(x, horizon - h, w, h + 5, colour, 6)
            if rng.random() < 0.4:
                svg.poly([(x, horizon - h), (x + w / 2, horizon - h - 60), (x + w, horizon - h)], shade(colour, 0.8))
            lit = "#FFE27A" if time[4] else "#E6F4FF"
            for wy in range(int(horizon - h + 22), horizon - 20, 38):
                for wx in range(int(x + 14), int(x + w - 20), 28):
                    if rng.random() < (0.6 if time[4] else 0.8):
                        svg.rect(wx, wy, 14, 20, lit, 2, 'opacity="%.2f"' % (0.9 if layer else 0.6))
            x += w + rng.uniform(4, 18)
    svg.rect(0, horizon, S, S - horizon, svg.gradient(svg.c("#1F66B5"), svg.c("#3590EC")))
    for _ in range(40):
        x, y = rng.uniform(0, S), rng.uniform(horizon + 10, 860)
        svg.rect(x, y, rng.uniform(20, 70), 5, "#FFE27A" if time[4] else "#BDE6FF", 2, 'opacity="0.6"')
    # bridge
    svg.rect(0, 700, S, 22, svg.c("#C23453"))
    for x in range(60, 1000, 180):
        svg.rect(x, 560, 20, 160, svg.c("#C23453"))
        svg.path("M%d 560 q 90 120 180 0" % x, "none", 'stroke="%s" stroke-width="6"' % svg.c("#C23453"))
    for _ in range(5):
        x = rng.uniform(0, 930)
        svg.rect(x, 672, 64, 28, rng.choice(palette), 10)
        svg.circle(x + 14, 702, 8, INK)
        svg.circle(x + 50, 702, 8, INK)
    svg.rect(0, 880, S, 120, svg.c("#9096AA"))
    svg.rect(0, 880, S, 14, svg.c("#B9BECC"))
    for x in range(40, 1000, 160):
        svg.rect(x, 760, 8, 120, INK)
        svg.circle(x + 4, 758, 16, "#FFE27A" if time[4] else "#FFFDF8")
        round_tree(svg, x + 80, 960, 110, svg.c("#3DB174"))


def farm(svg, time, rng):
    horizon = 420
    sky(svg, time, horizon)
    sun_or_moon(svg, time, rng.uniform(650, 900), rng.uniform(120, 200))
    for _ in range(4):
        cloud(svg, rng.uniform(0, 850), rng.uniform(50, 280), rng.uniform(0.6, 1.1))
    svg.path("M0 440 q 250 -110 520 -30 t 480 -20 V1000 H0 Z", svg.c("#74DB9E"))
    for i in range(7):
        y = 470 + i * 30
        svg.path("M0 %d q 500 -40 1000 10" % y, "none", 'stroke="%s" stroke-width="14" opacity="0.5"' % svg.c("#FFE46B" if i % 2 else "#3DB174"))
    svg.path("M0 600 q 300 -60 600 -10 t 400 10 V1000 H0 Z", svg.c("#3DB174"))
    bx = rng.uniform(80, 250)
    svg.rect(bx, 420, 220, 180, svg.c("#C23453"))
    svg.poly([(bx - 20, 420), (bx + 110, 330), (bx + 240, 420)], svg.c("#5E45C4"))
    svg.rect(bx + 70, 490, 80, 110, svg.c("#FFF3E2"))
    svg.path("M%.1f 490 l 80 110 M%.1f 490 l -80 110" % (bx + 70, bx + 150), "none", 'stroke="%s" stroke-width="8"' % svg.c("#C23453"))
    svg.rect(bx + 90, 430, 40, 40, "#FFE27A" if time[4] else "#FFF3E2", 4)
    wx = rng.uniform(650, 820)
    svg.poly([(wx - 30, 600), (wx - 12, 380), (wx + 12, 380), (wx + 30, 600)], svg.c("#FFF3E2"))
    angle = rng.uniform(0, 90)
    for a in range(4):
        t = math.radians(angle + a * 90)
        x2, y2 = wx + math.cos(t) * 150, 380 + math.sin(t) * 150
        nx, ny = -math.sin(t) * 22, math.cos(t) * 22
        svg.poly([(wx, 380), (x2, y2), (x2 + nx, y2 + ny), (wx + nx * 0.3, 380 + ny * 0.3)], svg.c("#F7931E"))
    svg.circle(wx, 380, 14, INK)
    for x in range(0, 1000, 60):
        svg.rect(x, 700, 12, 70, svg.c("#C76A0A"), 3)
    svg.rect(0, 712, S, 10, svg.c("#C76A0A"))
    svg.rect(0, 742, S, 10, svg.c("#C76A0A"))
    for _ in range(3):
        sheep(svg, rng.uniform(80, 900), rng.uniform(800, 880), rng.uniform(0.9, 1.2))
    cow(svg, rng.uniform(380, 600), 660, 1.0)
    for x in (rng.uniform(500, 560), rng.uniform(880, 960)):
        round_tree(svg, x, 600, 190, svg.c("#25875A"))
    for _ in range(30):
        svg.circle(rng.uniform(0, 1000), rng.uniform(900, 995), rng.uniform(6, 12), rng.choice(["#FF94A8", "#FFE46B", "#FFFFFF", "#B9A4FF"]))
    for _ in range(3):
        bird(svg, rng.uniform(300, 900), rng.uniform(150, 320), 1.1, INK)


def desert(svg, time, rng):
    horizon = 520
    sky(svg, time, horizon)
    sun_or_moon(svg, time, rng.uniform(150, 850), rng.uniform(140, 230), 90)
    for _ in range(2):
        cloud(svg, rng.uniform(0, 850), rng.uniform(60, 260), rng.uniform(0.5, 0.9), "#FFFFFF", 0.7)
    for i, x in enumerate(sorted(rng.uniform(80, 900) for _ in range(3))):
        h = rng.uniform(170, 260)
        svg.poly([(x - h, horizon + 20), (x, horizon + 20 - h), (x + h, horizon + 20)], svg.c("#E5A21A"))
        svg.poly([(x, horizon + 20 - h), (x + h, horizon + 20), (x + h * 0.3, horizon + 20)], svg.c("#C76A0A"))
        for row in range(1, 6):
            y = horizon + 20 - h + row * h / 6
            svg.path("M%.1f %.1f h %.1f" % (x - row * h / 6, y, row * h / 3), "none", 'stroke="%s" stroke-width="3" opacity="0.5"' % INK)
    svg.path("M0 560 q 250 -80 500 0 t 500 -20 V1000 H0 Z", svg.c("#FFC25C"))
    svg.path("M0 700 q 300 -90 620 -10 t 380 0 V1000 H0 Z", svg.c("#FFB21E"))
    ox = rng.uniform(300, 600)
    svg.ellipse(ox, 760, 170, 40, svg.c("#3590EC"))
    svg.ellipse(ox - 40, 750, 60, 10, "#BDE6FF", 'opacity="0.8"')
    for px in (ox - 140, ox + 150):
        svg.path("M%.1f 760 q 10 -120 -20 -230" % px, "none", 'stroke="%s" stroke-width="16" stroke-linecap="round"' % svg.c("#7A4E2D"))
        for a in range(6):
            t = math.radians(a * 60 + 20)
            svg.path("M%.1f 530 q %.1f %.1f %.1f %.1f" % (px - 20, math.cos(t) * 60, math.sin(t) * 20 - 40, math.cos(t) * 110, math.sin(t) * 50 + 10),
                     "none", 'stroke="%s" stroke-width="18" stroke-linecap="round"' % svg.c("#3DB174"))
    for _ in range(4):
        x, y = rng.uniform(40, 960), rng.uniform(820, 950)
        h = rng.uniform(90, 140)
        col = svg.c("#3DB174")
        svg.rect(x - 14, y - h, 28, h, col, 14)
        svg.path("M%.1f %.1f h -24 v -36" % (x - 12, y - h * 0.5), "none", 'stroke="%s" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"' % col)
        svg.path("M%.1f %.1f h 24 v -30" % (x + 12, y - h * 0.65), "none", 'stroke="%s" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"' % col)
        svg.circle(x, y - h, 8, "#FF94A8")
    cx = rng.uniform(650, 850)
    camel = svg.c("#C76A0A")
    svg.ellipse(cx, 640, 60, 30, camel)
    svg.circle(cx - 15, 612, 22, camel)
    svg.circle(cx + 20, 615, 20, camel)
    svg.path("M%.1f 640 q 40 -30 40 -80 h 22" % (cx + 50), "none", 'stroke="%s" stroke-width="16" stroke-linecap="round"' % camel)
    for dx in (-40, -20, 25, 45):
        svg.rect(cx + dx, 655, 9, 60, camel, 3)
    for _ in range(25):
        svg.circle(rng.uniform(0, 1000), rng.uniform(720, 1000), rng.uniform(3, 7), svg.c("#C76A0A"), 'opacity="0.5"')


def snow_village(svg, time, rng):
    horizon = 520
    sky(svg, time, horizon)
    sun_or_moon(svg, time, rng.uniform(650, 880), rng.uniform(120, 200), 65)
    svg.poly(ridge(rng, horizon, 220, 7), svg.c("#B9A4FF"))
    svg.path("M0 560 q 260 -90 520 -20 t 480 -10 V1000 H0 Z", svg.c("#F4F7FF"))
    for x in range(-20, 1000, 120):
        pine(svg, x + rng.uniform(-30, 30), rng.uniform(560, 600), rng.uniform(140, 190), svg.c("#25875A"))
    svg.path("M0 640 q 300 -60 600 0 t 400 0 V1000 H0 Z", "#FFFFFF")
    xs = sorted(rng.sample(range(40, 800, 130), 4))
    for x in xs:
        house(svg, x, rng.uniform(740, 780), 140, 110, svg.c(rng.choice(["#F4C27A", "#FF94A8", "#70C4FF", "#FFE46B"])),
              svg.c("#C23453"), True, snow=True)
        svg.rect(x + 100, 600, 18, 60, svg.c("#9096AA"))
    sx = rng.uniform(150, 850)
    svg.circle(sx, 900, 55, "#FFFFFF", 'stroke="#D6E4FF" stroke-width="4"')
    svg.circle(sx, 820, 38, "#FFFFFF", 'stroke="#D6E4FF" stroke-width="4"')
    svg.poly([(sx, 820), (sx + 40, 828), (sx, 834)], "#F7931E")
    svg.circle(sx - 12, 810, 5, INK)
    svg.circle(sx + 10, 810, 5, INK)
    svg.rect(sx - 40, 850, 80, 14, svg.c("#F0597A"), 7)
    svg.rect(sx - 30, 760, 60, 20, INK)
    svg.rect(sx - 22, 730, 44, 32, INK)
    for _ in range(90):
        svg.circle(rng.uniform(0, 1000), rng.uniform(0, 1000), rng.uniform(3, 8), "#FFFFFF", 'opacity="0.85"')
    for x in range(0, 1000, 90):
        svg.rect(x, 940, 10, 50, svg.c("#C76A0A"), 3)
    svg.rect(0, 950, S, 8, svg.c("#C76A0A"))


def reef(svg, time, rng):
    top, bottom = mix("#70C4FF", time[0], 0.3), mix("#1F66B5", time[1], 0.2)
    svg.rect(0, 0, S, S, svg.gradient(svg.c(top), svg.c(shade(bottom, 0.6))))
    for i in range(5):
        x = rng.uniform(0, 900)
        svg.poly([(x, 0), (x + 90, 0), (x + 260, 900), (x + 150, 900)], "#FFFFFF", 'opacity="0.08"')
    svg.path("M0 860 q 250 -60 500 0 t 500 -10 V1000 H0 Z", svg.c("#FFE3A8"))
    for _ in range(7):
        x = rng.uniform(20, 980)
        h = rng.uniform(180, 360)
        svg.path("M%.1f 900 q 40 %.1f -10 %.1f q -40 %.1f 10 %.1f" % (x, -h / 3, -h / 2, -h / 4, -h / 2), "none",
                 'stroke="%s" stroke-width="14" stroke-linecap="round"' % svg.c("#3DB174"))
    for _ in range(5):
        x = rng.uniform(40, 960)
        colour = svg.c(rng.choice(["#F0597A", "#FF94A8", "#8B6CF2", "#F7931E"]))
        for a in (-50, -20, 10, 40):
            t = math.radians(a - 90)
            svg.path("M%.1f 890 l %.1f %.1f" % (x, math.cos(t) * 120, math.sin(t) * 120), "none",
                     'stroke="%s" stroke-width="22" stroke-linecap="round"' % colour)
            svg.circle(x + math.cos(t) * 120, 890 + math.sin(t) * 120, 16, colour)
    colours = [("#FFB21E", "#F7931E"), ("#F0597A", "#C23453"), ("#70C4FF", "#3590EC"), ("#B9A4FF", "#8B6CF2"), ("#74DB9E", "#25875A")]
    for i in range(9):
        body, fin = colours[i % len(colours)]
        fish(svg, rng.uniform(80, 920), 80 + i * 85 + rng.uniform(-20, 20), rng.uniform(0.7, 1.2), svg.c(body), svg.c(fin), rng.random() < 0.5)
    for _ in range(30):
        svg.circle(rng.uniform(0, 1000), rng.uniform(0, 850), rng.uniform(5, 14), "none", 'stroke="#FFFFFF" stroke-width="3" opacity="0.6"')
    for _ in range(4):
        x, y = rng.uniform(40, 960), rng.uniform(900, 980)
        star = [(x + math.cos(a * math.pi / 5 - math.pi / 2) * (26 if a % 2 == 0 else 11),
                 y + math.sin(a * math.pi / 5 - math.pi / 2) * (26 if a % 2 == 0 else 11)) for a in range(10)]
        svg.poly(star, svg.c("#F7931E"))
    cx = rng.uniform(200, 800)
    svg.path("M%.1f 930 q 0 -50 45 -50 q 45 0 45 50 Z" % (cx - 45), svg.c("#FFC25C"))
    for k in range(4):
        svg.path("M%.1f 930 l %.1f -48" % (cx - 30 + k * 20, (k - 1.5) * 6), "none", 'stroke="%s" stroke-width="3"' % svg.c("#C76A0A"))


def still_life(svg, time, rng):
    wall = svg.c(mix("#FFF3E2", time[1], 0.25))
    svg.rect(0, 0, S, S, wall)
    for x in range(0, 1000, 60):
        svg.rect(x, 0, 28, 620, "#FFFFFF", 0, 'opacity="0.25"')
    # window with the outside in it
    wx, wy, ww, wh = rng.uniform(80, 520), 70, 400, 380
    svg.rect(wx - 16, wy - 16, ww + 32, wh + 32, svg.c("#FFFDF8"), 10)
    svg.rect(wx, wy, ww, wh, svg.gradient(time[0], time[1]))
    svg.circle(wx + ww * 0.7, wy + wh * 0.35, 50, time[2])
    svg.path("M%.1f %.1f q %.1f -80 %.1f 0 Z" % (wx, wy + wh, ww / 2, ww), svg.c("#74C47A"))
    svg.rect(wx + ww / 2 - 6, wy, 12, wh, svg.c("#FFFDF8"))
    svg.rect(wx, wy + wh / 2 - 6, ww, 12, svg.c("#FFFDF8"))
    svg.path("M%.1f %.1f q 60 180 -10 %.1f h 70 q -40 -200 20 %.1f Z" % (wx - 40, wy - 30, wh + 60, -wh - 60), svg.c("#F0597A"), 'opacity="0.9"')
    # shelf with books and a clock
    sx = 560 if wx < 300 else 80
    svg.rect(sx, 300, 360, 18, svg.c("#C76A0A"), 4)
    x = sx + 10
    for _ in range(6):
        w, h = rng.uniform(26, 44), rng.uniform(90, 140)
        svg.rect(x, 300 - h, w, h, svg.c(rng.choice(["#3590EC", "#F0597A", "#3DB174", "#8B6CF2", "#FFB21E"])), 4)
        svg.rect(x + 5, 300 - h + 15, w - 10, 8, "#FFFFFF", 2, 'opacity="0.6"')
        x += w + 4
    svg.circle(sx + 300, 230, 50, svg.c("#FFFDF8"), 'stroke="%s" stroke-width="10"' % svg.c("#F7931E"))
    svg.path("M%.1f 230 v -32 M%.1f 230 h 24" % (sx + 300, sx + 300), "none", 'stroke="%s" stroke-width="7" stroke-linecap="round"' % INK)
    # table
    svg.rect(0, 640, S, 360, svg.c("#C76A0A"))
    svg.path("M0 640 h 1000 v 40 q -500 30 -1000 0 Z", svg.c("#E08A00"))
    for x in range(0, 1000, 140):
        svg.path("M%d 700 q 60 120 0 300" % x, "none", 'stroke="%s" stroke-width="6" opacity="0.4"' % INK)
    # vase of flowers
    vx = rng.uniform(150, 300)
    for _ in range(7):
        t = rng.uniform(-0.9, 0.9)
        fx, fy = vx + math.sin(t) * 170, 440 - math.cos(t) * 120
        svg.path("M%.1f 560 Q %.1f 480 %.1f %.1f" % (vx, vx + math.sin(t) * 40, fx, fy), "none", 'stroke="%s" stroke-width="7"' % svg.c("#25875A"))
        petal = svg.c(rng.choice(["#F0597A", "#FFB21E", "#8B6CF2", "#FF94A8", "#FFFFFF"]))
        for a in range(6):
            svg.circle(fx + math.cos(a * math.pi / 3) * 22, fy + math.sin(a * math.pi / 3) * 22, 17, petal)
        svg.circle(fx, fy, 14, "#FFE46B")
    svg.path("M%.1f 540 q -70 60 -40 140 h 180 q 30 -80 -40 -140 Z" % (vx - 50), svg.c("#3590EC"))
    svg.path("M%.1f 590 q 90 20 170 0" % (vx - 85), "none", 'stroke="#FFFFFF" stroke-width="8" opacity="0.7"')
    # bowl of fruit
    bx = rng.uniform(560, 760)
    fruit = [("#F0597A", 46), ("#FFB21E", 42), ("#74DB9E", 40), ("#F7931E", 44), ("#8B6CF2", 30)]
    for i, (colour, r) in enumerate(fruit):
        fx = bx - 110 + i * 55
        fy = 620 - (30 if i % 2 else 0)
        svg.circle(fx, fy, r, svg.c(colour))
        svg.circle(fx - r * 0.35, fy - r * 0.35, r * 0.25, "#FFFFFF", 'opacity="0.5"')
        svg.rect(fx - 3, fy - r - 16, 6, 18, svg.c("#7A4E2D"), 3)
    svg.path("M%.1f 640 q 170 170 340 0 Z" % (bx - 170), svg.c("#FFFDF8"))
    svg.path("M%.1f 670 q 140 80 280 0" % (bx - 140), "none", 'stroke="%s" stroke-width="10"' % svg.c("#70C4FF"))
    # cup and a loose apple
    cx = rng.uniform(380, 480)
    svg.rect(cx, 760, 90, 100, svg.c("#FFFDF8"), 16)
    svg.path("M%.1f 785 q 45 5 0 50" % (cx + 90), "none", 'stroke="%s" stroke-width="12"' % svg.c("#FFFDF8"))
    svg.rect(cx + 10, 800, 70, 14, svg.c("#F0597A"), 6)
    svg.path("M%.1f 740 q 15 -20 0 -40 M%.1f 740 q 15 -20 0 -40" % (cx + 30, cx + 58), "none", 'stroke="#FFFFFF" stroke-width="6" opacity="0.6"')
    ax = rng.uniform(80, 280)
    svg.circle(ax, 880, 50, svg.c("#C23453"))
    svg.circle(ax - 16, 864, 12, "#FFFFFF", 'opacity="0.5"')
    svg.path("M%.1f 832 q 30 -30 50 -10 q -30 20 -50 10" % ax, svg.c("#3DB174"))
    svg.ellipse(rng.uniform(700, 900), 900, 110, 30, svg.c("#FFFDF8"), 'opacity="0.9"')


SCENES = [mountain_lake, seaside, city, farm, desert, snow_village, reef, still_life]


def main():
    folder = os.path.join(ROOT, "assets", "art", "Diagrams", "0")
    os.makedirs(folder, exist_ok=True)
    # Picture n: scene n % 8 at time of day n // 8, so neighbouring numbers differ in subject.
    for n in range(32):
        scene, time = SCENES[n % 8], TIMES[n // 8]
        svg = Svg(time[3])
        scene(svg, time, random.Random(1000 + n))
        with open(os.path.join(folder, "%d.svg" % n), "w") as f:
            f.write(svg.text())
    print("wrote assets/art/Diagrams/0/0..31.svg")


if __name__ == "__main__":
    main()
