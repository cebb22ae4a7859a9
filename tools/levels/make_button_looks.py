"""Draws the looks of the wiping buttons, dirtiest to clean: assets/art/Levels/{pane,key}_{dirty_a,dirty_b,smudged,clean}.svg.
Caked mud, a dusty film with smears, the streaks a cloth leaves, and clean glass with a shine. Run it after
changing a look and commit what it writes:  python3 tools/levels/make_button_looks.py
"""
import math, random
def blob(cx, cy, r, seed, n=9, jag=0.35):
    rnd = random.Random(seed); pts = []
    for i in range(n):
        a = 2*math.pi*i/n; rr = r*(1 - jag/2 + jag*rnd.random())
        pts.append((cx + rr*math.cos(a), cy + rr*math.sin(a)))
    # smooth closed path through the points (quadratic midpoints)
    d = ""
    for i in range(n):
        p = pts[i]; q = pts[(i+1) % n]; m = ((p[0]+q[0])/2, (p[1]+q[1])/2)
        if i == 0:
            pm = ((pts[-1][0]+p[0])/2, (pts[-1][1]+p[1])/2); d += "M %.1f %.1f " % pm
        d += "Q %.1f %.1f %.1f %.1f " % (p[0], p[1], m[0], m[1])
    return d + "Z"
def specks(x0, y0, x1, y1, k, seed, rmax=5):
    rnd = random.Random(seed)
    return "".join('<circle cx="%.1f" cy="%.1f" r="%.1f"/>' % (rnd.uniform(x0, x1), rnd.uniform(y0, y1), rnd.uniform(1.5, rmax)) for _ in range(k))
FILTER = '<filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="3"/></filter>'
def look(kind, state, frame, face, inner, size):
    x0, y0, x1, y1 = inner; w = x1-x0; h = y1-y0; cx = (x0+x1)/2; cy = (y0+y1)/2
    s = min(w, h)
    body = []
    if state == "dirty_a":   # caked mud: dark blotches, splatter and a drip
        body.append('<g filter="url(#soft)" fill="#5C3A1E" opacity="0.78">%s</g>' % "".join(
            '<path d="%s"/>' % blob(cx + dx*s, cy + dy*s, r*s, seed) for dx, dy, r, seed in
            [(-0.18, -0.16, 0.24, 1), (0.2, 0.14, 0.27, 2), (-0.08, 0.24, 0.15, 3), (0.22, -0.24, 0.12, 4)]))
        body.append('<path d="M %.1f %.1f q 4 %.1f -2 %.1f" stroke="#5C3A1E" stroke-width="7" stroke-linecap="round" fill="none" opacity="0.7"/>' % (cx - 0.16*s, cy - 0.02*s, 0.14*s, 0.26*s))
        body.append('<g fill="#4A2E16" opacity="0.8">%s</g>' % specks(x0+6, y0+6, x1-6, y1-6, 14, 7))
    elif state == "dirty_b":  # dust film with muddy finger smears
        body.append('<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="#9A8A70" opacity="0.45"/>' % (x0, y0, w, h, 4 if kind == "window pane" else 22))
        body.append('<g filter="url(#soft)" fill="#6E5236" opacity="0.7">%s</g>' % "".join(
            '<path d="%s"/>' % blob(cx + dx*s, cy + dy*s, r*s, seed, jag=0.5) for dx, dy, r, seed in
            [(0.16, -0.12, 0.22, 11), (-0.2, 0.18, 0.2, 12), (0.1, 0.26, 0.11, 13)]))
        body.append('<g fill="#5A4128" opacity="0.7">%s</g>' % specks(x0+6, y0+6, x1-6, y1-6, 10, 17, 4))
    elif state == "smudged":  # nearly clean: faint wipe streaks left by the cloth
        for k, (a, b) in enumerate([(0.25, 0.35), (0.5, 0.62), (0.72, 0.8)]):
            body.append('<path d="M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f" stroke="#8E7A60" stroke-width="%d" stroke-linecap="round" fill="none" opacity="0.35" filter="url(#soft)"/>' % (
                x0 + 0.12*w, y0 + a*h, x0 + 0.4*w, y0 + (a-0.08)*h, x0 + 0.6*w, y0 + (b+0.06)*h, x1 - 0.12*w, y0 + b*h, int(s*0.09)))
    else:  # clean: a shine and a sparkle
        body.append('<path d="M %.1f %.1f L %.1f %.1f" stroke="#FFFFFF" stroke-width="%d" stroke-linecap="round" opacity="0.9"/>' % (x0 + 0.18*w, y0 + 0.36*h, x0 + 0.36*w, y0 + 0.18*h, int(s*0.06)))
        body.append('<path d="M %.1f %.1f L %.1f %.1f" stroke="#FFFFFF" stroke-width="%d" stroke-linecap="round" opacity="0.7"/>' % (x0 + 0.2*w, y0 + 0.54*h, x0 + 0.54*w, y0 + 0.2*h, int(s*0.035)))
        sx, sy, r = x1 - 0.24*w, y1 - 0.26*h, s*0.11
        body.append('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Z" fill="#FFFFFF"/>' % (
            sx, sy - r, sx, sy, sx + r, sy, sx, sy, sx, sy + r, sx, sy, sx - r, sy, sx, sy, sx, sy - r))
    label = {"dirty_a": "caked with mud", "dirty_b": "dusty and smeared", "smudged": "wiped, a few streaks left", "clean": "clean and shining"}[state]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (size, size, size, size) +
            '  <!-- A %s, %s. -->\n  <defs>\n    %s\n    %s\n  </defs>\n' % (kind, label, face[0], FILTER) +
            "".join("  %s\n" % f for f in frame) + "".join("  %s\n" % b for b in body) + "</svg>\n")
import os
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art", "Levels")
pane = dict(kind="window pane", face=('<linearGradient id="f" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#E9F6FF"/><stop offset="1" stop-color="#BDE6FF"/></linearGradient>',),
            frame=['<rect x="0" y="0" width="200" height="200" rx="8" fill="#A8703F"/>', '<rect x="10" y="10" width="180" height="180" rx="4" fill="url(#f)"/>'],
            inner=(10, 10, 190, 190), size=200)
key = dict(kind="keyboard key", face=('<linearGradient id="f" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF"/><stop offset="1" stop-color="#E4E6EE"/></linearGradient>',),
           frame=['<rect x="4" y="10" width="142" height="142" rx="26" fill="#9096AA"/>', '<rect x="4" y="4" width="142" height="138" rx="26" fill="url(#f)"/>'],
           inner=(14, 14, 136, 132), size=150)
for name, style in (("pane", pane), ("key", key)):
    for state in ("dirty_a", "dirty_b", "smudged", "clean"):
        open("%s/%s_%s.svg" % (out, name, state), "w").write(look(style["kind"], state, style["frame"], style["face"], style["inner"], style["size"]))
