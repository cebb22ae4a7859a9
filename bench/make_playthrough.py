#!/usr/bin/env python3
"""Writes the driver commands of the two scripted routes the frame benchmark (bench/run.sh) replays.

Each is played once headless (seed 1), asking the game where things are, and only the commands that
act are kept (waits, taps, drags, pointer moves, keys, screenshots), so the script replays the same
play without asking anything.
- bench/playthrough.jsonl, from a fresh install: home, the level panel, the mini-game panel, the
  first seven tidy levels to their results (the first with the tutorial a new player gets), home,
  and a visit to each mini-game from its panel.
- bench/minigame_route.jsonl, from the save the play-through leaves: tidy levels 8 to 18 played to
  their results, then every mini-game opened from its panel and played for a while with its own
  gestures (shelves sorted, shapes dropped, pieces dragged and turned, fruit dropped, cells tapped).

Usage: bench/make_playthrough.py [GAME_BINARY]   (default: build/default/tidyup)
Run it again when a level, the home menu or a panel moves things about.
"""
import json
import math
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LEVELS = 7
# The angle each turning piece must stand at, by its number.
TARGETS = [30, -30, 0, 0, -30, 30]
# A spot of the floor band below the scenery where nothing counts.
ASIDE = [540, 1820]
# From home, each mini-game opened from the mini-game panel's cells, played a few seconds, left.
MINI_GAME_VISITS = [c for x, y in ((320, 550), (760, 550), (760, 970), (320, 1390), (760, 1390))
                    for c in ({"cmd": "tap", "x": 540, "y": 1670}, {"cmd": "wait", "seconds": 1.5},
                              {"cmd": "tap", "x": x, "y": y}, {"cmd": "wait", "seconds": 4},
                              {"cmd": "key", "key": "escape"}, {"cmd": "wait", "seconds": 2.5})]


class Game:
    def __init__(self, binary, data):
        self.proc = subprocess.Popen([binary, "--headless", "--drive", "--data-dir", data, "--seed", "1"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                     cwd=data)  # its screenshot stays in the throwaway folder
        self.script = []

    def send(self, cmd, keep=True):
        if keep:
            self.script.append(cmd)
        self.proc.stdin.write(json.dumps(cmd) + "\n")
        self.proc.stdin.flush()
        answer = json.loads(self.proc.stdout.readline())
        if keep and answer.get("ok") is False:
            sys.exit(f"make_playthrough: {cmd} failed: {answer}")
        return answer

    def find(self, **query):
        found = self.send(dict(query, cmd="find"), keep=False).get("nodes")
        return found if isinstance(found, list) else []

    def node(self, path):
        found = self.find(path=path, all=True)
        if len(found) != 1:
            sys.exit(f"make_playthrough: expected one node at {path}, got {len(found)}")
        return found[0]

    def wait(self, seconds):
        self.send({"cmd": "wait", "seconds": seconds})

    def drag(self, a, b, seconds=0.3):
        self.send({"cmd": "drag", "from": [round(a[0]), round(a[1])], "to": [round(b[0]), round(b[1])], "seconds": seconds})

    def pointer(self, what, at):
        self.send({"cmd": what, "x": round(at[0]), "y": round(at[1])})

    def tap_on(self, **query):
        found = self.find(**query)
        if len(found) != 1:
            sys.exit(f"make_playthrough: expected one node for {query}, got {len(found)}")
        self.pointer("tap", centre(found[0]))


def centre(n):
    r = n["rect"]
    return [r[0] + r[2] / 2, r[1] + r[3] / 2]


class LevelPlayer:
    """Plays one tidy level by its own gestures, as the tidy-level end-to-end test does."""

    def __init__(self, game, model_id):
        self.game = game
        self.level = f"Canvas/Background/Level{model_id}/"

    def under(self, n, prefix):
        return n["path"].startswith(prefix)

    def having(self, component):
        return [n for n in self.game.find(component=component, all=True) if self.under(n, self.level)]

    def play(self):
        g = self.game
        for thing in self.having("FootPrintCleaning.ItemDrag"):
            g.drag(centre(thing), ASIDE)
        self.turn_pieces()
        self.wipe("FootPrintCleaning.CleaningStains", "FootPrintCleaning.ClothDrag", 10)
        self.wipe("ButtonScript", "DragSorting", 4)
        for item in self.having("Testingtrigger"):
            g.drag(centre(item), [12, centre(item)[1]])
            g.wait(0.1)
        self.into_bins("DragSorting", "DropSorting")
        self.into_bins("GarbageDrag", "GarbageDrop")
        self.fill_containers()
        self.fill_rows()
        self.place_items()

    def turn_pieces(self):
        pieces = self.having("ClickRotate")
        for piece in pieces:
            k, now = int(piece["name"]), round(piece["angle"])
            for _ in range(((TARGETS[k] - now) // 30) % 12):
                self.game.pointer("tap", centre(piece))
        if pieces:
            self.game.wait(1.2)

    def wipe(self, target, cloth_component, passes):
        g = self.game
        targets = self.having(target)
        if not targets:
            return
        cloth = [c for c in self.having(cloth_component) if not self.under(c, self.level + "Items/")][-1]
        rest = centre(cloth)
        g.pointer("down", rest)
        g.pointer("move", [rest[0], rest[1] - 40])
        for t in targets:
            for _ in range(passes):
                g.pointer("move", centre(t))
                g.pointer("move", ASIDE)
        g.pointer("up", ASIDE)

    def into_bins(self, item, bin_component):
        for i in self.having(item):
            if item == "DragSorting" and not self.under(i, self.level + "Items/"):
                continue  # the buttons' cloth
            bin_ = [b for b in self.having(bin_component) if b["name"] == i["name"]][-1]
            self.game.drag(centre(i), centre(bin_))
            self.game.wait(0.6)

    def fill_containers(self):
        held = {}
        for i in self.having("ItemDrag"):
            boxes = self.having("ContainerDrop")
            target = next((b for b in boxes if b["name"] == i["name"] and held.get(b["path"], 0) < 3), None) \
                or next(b for b in boxes if b["name"] == "Empty")
            at = centre(target)
            self.game.drag(centre(i), [at[0], at[1] + 30])
            # The container is renamed after its first item: count by where it stands.
            key = target["path"].rsplit("/", 1)[0] + "/" + i["name"]
            held[key] = held.get(key, 0) + 1
            self.game.wait(0.2)

    def fill_rows(self):
        slots = self.having("SameItemSort.ItemDrop")
        rows, row_of, used = [], {}, set()
        for s in slots:
            row = s["path"].rsplit("/", 1)[0]
            if row not in rows:
                rows.append(row)
        for i in self.having("SameItemSort.ItemDrag"):
            kind = i["name"]
            if kind not in row_of:
                row_of[kind] = rows[len(row_of)]
            slot = next(s for s in slots if s["path"].startswith(row_of[kind] + "/") and s["path"] not in used)
            used.add(slot["path"])
            self.game.drag(centre(i), centre(slot))
            self.game.wait(0.6)

    def place_items(self):
        # Sequence levels take their items in the order of their numbers, which is their order here.
        for item in self.having("DragManager"):
            rest = item["path"][len(self.level) + len("Items/"):]
            self.game.drag(centre(item), centre(self.game.node(self.level + "Reference/" + rest)))
            self.game.wait(0.7)


def level_shown(game):
    prefix = "Canvas/Background/Level"
    for n in game.find(component="ModelInfo"):
        if n["path"].startswith(prefix) and "/" not in n["path"][len(prefix):]:
            return int(n["path"][len(prefix):])
    return -1


def play_tutorial(game):
    tutorial = "Canvas/TutorialObj/LevelTutorial/"
    game.wait(4.5)  # slide-in, pop-in, fill-in: the hand shows at 4 s
    for item in ("1", "5", "11"):
        game.drag(centre(game.node(tutorial + "Base/" + item)), centre(game.node(tutorial + "Ref/" + item)))
        game.wait(0.7)
    game.wait(1.5)  # "Let Play The Game", then the level


def play_level(g, index):
    """The next tidy level from home (the index-th a player meets) to its result, then home."""
    g.tap_on(onClick="LoadGameScene")
    if index == 0:
        play_tutorial(g)
    g.wait(3)  # curtain, slide-in and pop-in
    if g.find(onClick="TransitionEffect.RateLater"):
        g.tap_on(onClick="TransitionEffect.RateLater")
        g.wait(1.2)
    model = level_shown(g)
    if model < 0:
        sys.exit(f"make_playthrough: no level shows at index {index}")
    LevelPlayer(g, model).play()
    g.wait(4)  # a closing animation, then the result panel's sequence
    if not g.find(path="TransCanvas/Panel/Result"):
        sys.exit(f"make_playthrough: level {model} (index {index}) did not reach its result")
    if index == 0:
        g.send({"cmd": "screenshot", "path": "playthrough.png"})
    g.tap_on(onClick="TransitionEffect.GoHome")
    g.wait(2)


def play_through(g):
    g.wait(2.5)
    # The level panel and the mini-game panel, each opened and closed.
    for opener in ("OpenLevelPnl", "OpenMiniGamePnl"):
        g.tap_on(onClick=opener)
        g.wait(3.5)
        g.send({"cmd": "key", "key": "escape"})
        g.wait(1.5)
    for index in range(LEVELS):
        play_level(g, index)
    # Each mini-game from its panel, a few seconds of it, then home.
    for cmd in MINI_GAME_VISITS:
        g.send(cmd)


def tap_if_shown(g, **query):
    found = g.find(**query)
    if found:
        g.pointer("tap", centre(found[0]))
        g.wait(0.8)
    return bool(found)


def play_goods_sort(g):
    for _ in range(4):
        items, shelves = g.find(component="DragObject"), g.find(component="DropObject")
        if not items or len(shelves) < 2:
            return
        item = items[0]
        shelf = next((s for s in shelves if not item["path"].startswith(s["path"] + "/")), shelves[-1])
        g.drag(centre(item), centre(shelf), 0.4)
        g.wait(0.8)


def play_hexagon(g):
    spots = ([540, 700], [420, 900], [660, 900])
    for shape, spot in zip(g.find(component="ShapesDrag"), spots):
        g.drag(centre(shape), spot, 0.5)
        g.wait(0.8)


def play_jigsaw(g):
    for piece, cell in zip(g.find(component="Drag"), g.find(component="Compare")):
        g.drag(centre(piece), centre(cell), 0.5)
        g.wait(0.8)


def play_rotation(g):
    tap_if_shown(g, onClick="RotatorGameController.SkipTutorial")
    # The finger carried round the picture's middle, as a piece is turned.
    for radius in (160, 260):
        at = lambda degrees: [540 + radius * math.cos(math.radians(degrees)), 900 - radius * math.sin(math.radians(degrees))]
        g.pointer("down", at(30))
        for step in range(1, 13):
            g.pointer("move", at(30 + 10 * step))
        g.pointer("up", at(150))
        g.wait(0.6)


def play_fruit_merge(g):
    for x in (300, 540, 780, 420, 660, 540):
        g.pointer("tap", [x, 560])
        g.wait(0.9)


def play_odd_one_out(g):
    tap_if_shown(g, onClick="OddOneOutTutorial.OddIdentification")
    tap_if_shown(g, text="Tap to Start")
    for _ in range(5):
        cells = g.find(onClick="OddOneOut.OddIdentification")
        if not cells:
            return
        g.pointer("tap", centre(cells[len(cells) // 2]))
        g.wait(0.6)


# By the mini-game panel's cells, named 0 to 5 in its order.
MINI_GAMES = [("Goods sort", play_goods_sort), ("Hexagon Puzzle", play_hexagon), ("JigsawGame", play_jigsaw),
              ("RotationLevel", play_rotation), ("2048 Merge", play_fruit_merge), ("OddOneOut", play_odd_one_out)]


def scene(g):
    return g.send({"cmd": "scene"}, keep=False).get("scene")


def mini_game_route(g):
    g.wait(2.5)
    for index in range(LEVELS, 18):
        play_level(g, index)
    for cell, (name, play) in enumerate(MINI_GAMES):
        g.tap_on(onClick="OpenMiniGamePnl")
        g.wait(1.5)
        g.tap_on(name=str(cell), tag="MiniGame")
        g.wait(3)  # curtain, then the game's own start
        if scene(g) != name:
            sys.exit(f"make_playthrough: mini-game cell {cell} opened {scene(g)}, not {name}")
        play(g)
        g.wait(2)
        g.send({"cmd": "key", "key": "escape"})
        g.wait(2.5)
        if scene(g) != "Home":
            tap_if_shown(g, onClick="TransitionEffect.GoHome")
            g.wait(2)
        if scene(g) != "Home":
            sys.exit(f"make_playthrough: {name} did not go home")


def write(script, name):
    with open(os.path.join(ROOT, "bench", name), "w") as out:
        for cmd in script:
            out.write(json.dumps(cmd) + "\n")
        out.write(json.dumps({"cmd": "quit"}) + "\n")


def record(binary, data, route):
    g = Game(binary, data)
    route(g)
    g.send({"cmd": "quit"}, keep=False)
    g.proc.wait()
    return g.script


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build/default/tidyup")
    with tempfile.TemporaryDirectory() as data:
        first = record(binary, data, play_through)
        write(first, "playthrough.jsonl")
        # The second route starts from the save the first leaves, in a fresh process, as bench/run.sh replays it.
        for f in os.listdir(data):
            if f.endswith(".png"):
                os.remove(os.path.join(data, f))
        write(record(binary, data, mini_game_route), "minigame_route.jsonl")


if __name__ == "__main__":
    main()
