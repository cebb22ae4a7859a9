#!/usr/bin/env python3
"""Writes bench/playthrough.jsonl: the driver commands of the scripted play-through.

It plays the game once headless from a fresh install (seed 1), asking the game where things are,
and keeps only the commands that act (waits, taps, drags, pointer moves, keys, screenshots), so the
script replays the same play without asking anything. The play: home, the level panel, the mini-game
panel, the first seven tidy levels to their results (the first with the tutorial a new player gets),
home, and a visit to each mini-game from its panel.

Usage: bench/make_playthrough.py [GAME_BINARY]   (default: build/default/tidyup)
Run it again when a level, the home menu or a panel moves things about.
"""
import json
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


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build/default/tidyup")
    with tempfile.TemporaryDirectory() as data:
        g = Game(binary, data)
        g.wait(2.5)
        # The level panel and the mini-game panel, each opened and closed.
        for opener in ("OpenLevelPnl", "OpenMiniGamePnl"):
            g.tap_on(onClick=opener)
            g.wait(3.5)
            g.send({"cmd": "key", "key": "escape"})
            g.wait(1.5)
        for index in range(LEVELS):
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
        # Each mini-game from its panel, a few seconds of it, then home.
        for cmd in MINI_GAME_VISITS:
            g.send(cmd)
        g.send({"cmd": "quit"}, keep=False)
        g.proc.wait()
    with open(os.path.join(ROOT, "bench/playthrough.jsonl"), "w") as out:
        for cmd in g.script:
            out.write(json.dumps(cmd) + "\n")
        out.write(json.dumps({"cmd": "quit"}) + "\n")


if __name__ == "__main__":
    main()
