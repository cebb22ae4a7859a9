#!/usr/bin/env python3
"""Writes the jigsaw's layout file, assets/data.json: quest 0 with 36 layouts.

Each layout is a compact play area on the board (tools/jigsaw/board.py) with a few hurdle cells,
cut into 2 to 8 connected pieces that cover the rest of the area exactly. Pieces are small enough
to rest inside a tray slot at half size, centred as the game centres them (on the mean of their
cells), with a margin to the slot's edge; they come in a shuffled tray order. The game climbs the
layouts by pieces and play-area size, whatever their order in the file. A fixed seed keeps the file the same from run to run; commit what it writes.

  "Data": [hurdles, play area, pieces]   cell numbers joined by ",", pieces joined by "-"
"""
import json
import os
import random

import board

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
# Pieces per layout: a few gentle ones to start the climb, most with five to eight pieces.
PIECE_COUNTS = [2] * 5 + [3] * 4 + [4] * 5 + [5] * 5 + [6] * 6 + [7] * 6 + [8] * 5
# How far a piece may reach from its centre at full size: well inside a 260 x 280 tray slot at half
# size, so no piece touches its neighbour or the edge of the tray's frame (whose picture draws its
# rim some 25 px inside its rectangle).
SLOT_REACH_X, SLOT_REACH_Y = 200, 280 - 40


def connected(cells):
    cells = set(cells)
    if not cells:
        return False
    seen, todo = set(), [next(iter(cells))]
    while todo:
        n = todo.pop()
        if n in seen:
            continue
        seen.add(n)
        todo.extend(m for m in board.neighbours(n) if m in cells)
    return seen == cells


def fits_tray(piece):
    xs = [board.centre(n)[0] for n in piece]
    ys = [board.centre(n)[1] for n in piece]
    mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
    return (max(abs(x - mx) for x in xs) + board.CELL_W / 2 <= SLOT_REACH_X and
            max(abs(y - my) for y in ys) + board.CELL_H / 2 <= SLOT_REACH_Y)


def grow_area(rng, size):
    """A compact connected area: each step adds the frontier cell with the most neighbours inside."""
    start = rng.choice([15, 16, 21, 22, 27, 28])
    area = {start}
    while len(area) < size:
        frontier = {m for n in area for m in board.neighbours(n)} - area
        score = {m: len([k for k in board.neighbours(m) if k in area]) + rng.random() * 1.5 for m in sorted(frontier)}
        area.add(max(score, key=score.get))
    return area


def cut(rng, cells, count, sizes):
    """Cuts the cells into `count` connected pieces of the given sizes, or None."""
    free = set(cells)
    pieces = []
    for size in sizes:
        # Seed where the free cells are most hemmed in, so no stranded cell is left behind.
        seed = min(sorted(free), key=lambda n: (len([m for m in board.neighbours(n) if m in free]), rng.random()))
        piece = [seed]
        free.discard(seed)
        while len(piece) < size:
            frontier = sorted({m for n in piece for m in board.neighbours(n) if m in free})
            frontier = [m for m in frontier if fits_tray(piece + [m])]
            if not frontier:
                return None
            m = min(frontier, key=lambda m: (len([k for k in board.neighbours(m) if k in free]), rng.random()))
            piece.append(m)
            free.discard(m)
        pieces.append(piece)
    return pieces if not free and all(connected(p) for p in pieces) else None


def layout(rng, count):
    for _ in range(20000):
        sizes = [rng.choice([3, 4, 4, 5, 5, 6]) for _ in range(count)]
        hurdles = 0 if count <= 2 else rng.choice([0, 1, 1, 2, 2, 3])
        total = sum(sizes) + hurdles
        if total > 40:
            continue
        area = grow_area(rng, total)
        walls = rng.sample(sorted(area), hurdles)
        pieces = cut(rng, area - set(walls), count, sizes)
        if pieces:
            rng.shuffle(pieces)
            return sorted(walls), sorted(area), pieces
    raise SystemExit("no layout with %d pieces" % count)


def main():
    rng = random.Random(15)
    counts = PIECE_COUNTS[:]
    rng.shuffle(counts)
    levels = []
    for count in counts:
        walls, area, pieces = layout(rng, count)
        levels.append({"Data": [",".join(map(str, walls)), ",".join(map(str, area)),
                                "-".join(",".join(map(str, p)) for p in pieces)]})
    path = os.path.join(ROOT, "assets", "data.json")
    with open(path, "w") as f:
        f.write('{"Quest": [{"Level": [\n')
        f.write(",\n".join("  " + json.dumps(l) for l in levels))
        f.write("\n]}]}\n")
    print("wrote %s: %d layouts" % (os.path.relpath(path, ROOT), len(levels)))


if __name__ == "__main__":
    main()
