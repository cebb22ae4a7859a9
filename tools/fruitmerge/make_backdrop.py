#!/usr/bin/env python3
"""Writes the fruit merge's backdrop, assets/art/MergeItems/Art/backdrop.svg: the "peach" background
with the frosted glass jar laid onto it, in one opaque picture. The jar sits behind every fruit and
never moves, so drawing it into the backdrop once spares a frame blending a see-through picture the
size of the container. Run it again after changing the jar or the peach background; the result is
committed.
"""
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PEACH = os.path.join(ROOT, "assets", "art", "Backgrounds", "peach.svg")
OUT = os.path.join(ROOT, "assets", "art", "MergeItems", "Art", "backdrop.svg")

WIDTH, HEIGHT = 1080, 1920
JAR_TOP, JAR_HEIGHT = 460, 1250  # screen pixels: from above the top line down to the floor's edge

JAR = f'''  <defs>
    <linearGradient id="glass" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#FFFFFF" stop-opacity="0.22"/>
      <stop offset="1" stop-color="#FFFFFF" stop-opacity="0.5"/>
    </linearGradient>
    <linearGradient id="shine" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#FFFFFF" stop-opacity="0"/>
      <stop offset="0.5" stop-color="#FFFFFF" stop-opacity="0.35"/>
      <stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/>
    </linearGradient>
  </defs>
  <g transform="translate(0 {JAR_TOP})">
    <rect x="0" y="0" width="{WIDTH}" height="{JAR_HEIGHT}" fill="url(#glass)"/>
    <rect x="60" y="30" width="70" height="{JAR_HEIGHT - 60}" rx="35" fill="url(#shine)"/>
    <rect x="170" y="60" width="26" height="{JAR_HEIGHT - 150}" rx="13" fill="url(#shine)" opacity="0.7"/>
    <rect x="0" y="0" width="10" height="{JAR_HEIGHT}" fill="#FFFFFF" opacity="0.6"/>
    <rect x="{WIDTH - 10}" y="0" width="10" height="{JAR_HEIGHT}" fill="#FFFFFF" opacity="0.6"/>
  </g>
'''


def main():
    with open(PEACH) as f:
        peach = f.read()
    inner = re.search(r"<svg[^>]*>(.*)</svg>", peach, re.S).group(1)
    inner = re.sub(r"\s*<!--.*?-->", "", inner, count=1, flags=re.S)
    with open(OUT, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
                f'viewBox="0 0 {WIDTH} {HEIGHT}">\n'
                f'  <!-- The fruit merge backdrop: Backgrounds/peach with the glass jar on it. '
                f'Written by tools/fruitmerge/make_backdrop.py. -->{inner.rstrip()}\n{JAR}</svg>\n')


if __name__ == "__main__":
    main()
