#!/usr/bin/env python3
"""Packs the browser page into build/web/: the game's files as two packages (what Home needs, which
the game starts with, and the rest, fetched while the player is on Home), the fonts
cut down to the letters the game's texts use, the app's icons, the page's own files with the service
worker's list of what to keep offline, and a gzip copy (zopfli's) beside every file worth
compressing (the page server sends it to a browser that takes gzip).

  pack_page.py --source ROOT --built HOST_ASSETS --program DIR_WITH_tidyup.js --out build/web

The package holds the same files the desktop game reads: assets/ (scenes, level files, sounds,
settings) without the art sources, and the desktop build's drawn and baked pictures.
"""
import argparse
import hashlib
import json
import re
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

FONTS = "/usr/share/fonts"
# file in the page -> the system font it is cut from
FONT_FILES = {
    "NotoSans-Regular.ttf": "truetype/noto/NotoSans-Regular.ttf",
    "NotoSans-Bold.ttf": "truetype/noto/NotoSans-Bold.ttf",
    "NotoSansDevanagari-Regular.ttf": "truetype/noto/NotoSansDevanagari-Regular.ttf",
    "NotoSansDevanagari-Bold.ttf": "truetype/noto/NotoSansDevanagari-Bold.ttf",
    "NotoSansArabic-Regular.ttf": "truetype/noto/NotoSansArabic-Regular.ttf",
    "NotoSansArabic-Bold.ttf": "truetype/noto/NotoSansArabic-Bold.ttf",
    "NotoSansCJK-Regular.otf": "opentype/noto/NotoSansCJK-Regular.ttc",
    "NotoSansCJK-Bold.otf": "opentype/noto/NotoSansCJK-Bold.ttc",
    "NotoColorEmoji.ttf": "truetype/noto/NotoColorEmoji.ttf",
}
# Letters every font keeps whatever the texts say today: printable ASCII, Latin-1 and Latin
# Extended-A, general punctuation, Arabic's presentation forms (the game joins Arabic letters by
# choosing them) and the replacement character.
ALWAYS = "U+0020-007E,U+00A0-017F,U+2000-206F,U+20AC,U+FB50-FDFF,U+FE70-FEFF,U+FFFD"
TEXT_SOURCES = ["assets/scenes", "assets/resources", "assets/settings.json", "app", "levels", "minigames", "platform"]
# Compressed copies are made of these; pictures and sounds are compressed already.
COMPRESS = {".html", ".js", ".wasm", ".data", ".json", ".webmanifest", ".css"}


def texts_letters(root):
    letters = set()
    for name in TEXT_SOURCES:
        path = root / name
        files = [path] if path.is_file() else [p for p in path.rglob("*") if p.suffix in (".json", ".cpp", ".h")]
        for f in files:
            letters.update(c for c in f.read_text(encoding="utf-8", errors="ignore") if ord(c) > 0x7E)
    return letters


def subset_fonts(root, out):
    out.mkdir(parents=True, exist_ok=True)
    used = ",".join(f"U+{ord(c):04X}" for c in sorted(texts_letters(root)))
    for name, system in FONT_FILES.items():
        source = Path(FONTS) / system
        if not source.exists():
            sys.exit(f"pack_page: {source} is missing (scripts/deps.sh installs the Noto fonts)")
        unicodes = used if "Emoji" in name else f"{ALWAYS},{used}"
        cmd = ["pyftsubset", str(source), f"--unicodes={unicodes}", f"--output-file={out / name}",
               "--layout-features=*", "--no-hinting", "--desubroutinize"]
        if source.suffix == ".ttc":
            cmd.append("--font-number=0")  # the collection's first face, as the desktop opens it
        subprocess.run(cmd, check=True, stderr=subprocess.DEVNULL)


def stage(root, built, stage_dir):
    if stage_dir.exists():
        shutil.rmtree(stage_dir)
    game = stage_dir / "game"
    shutil.copytree(root / "assets", game / "assets", ignore=shutil.ignore_patterns("art"))
    shutil.copytree(built, game / "built")
    subset_fonts(root, game / "fonts")
    return game


# Picture folders Home draws or opens (its panels, the curtain of the first transition): they come in
# the first package. Home's own pictures named in its scene come too; every other picture of the play
# scenes is in the second package, fetched while the player is on Home.
FIRST_FOLDERS = ("UI/", "Icons/", "Faces/", "Minigame/", "Backgrounds/curtain.")


def split_pictures(root, game):
    """Moves the pictures Home does not need from game/ into a second tree beside it (more/game/)."""
    home = json.dumps(json.loads((root / "assets/scenes/Home.json").read_text()))
    named = set(re.findall(r'"([^"]+)"', home))
    built = game / "built" / "resources"
    more = game.parent / "more" / "game" / "built" / "resources"
    for f in sorted(built.rglob("*")):
        if not f.is_file():
            continue
        rel = f.relative_to(built).as_posix()
        if rel.startswith(FIRST_FOLDERS) or rel.rsplit(".", 1)[0] in named or "/" not in rel:
            continue
        (more / rel).parent.mkdir(parents=True, exist_ok=True)
        f.rename(more / rel)


def package(tree, name, out):
    packager = "/usr/share/emscripten/tools/file_packager.py"
    # (Its reminder to build the program with a file system, which ours has, is left unsaid.)
    run = subprocess.run([sys.executable, packager, str(out / f"{name}.data"), "--preload", f"{tree}@/game",
                          f"--js-output={out / f'{name}.data.js'}", "--no-node"], capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"pack_page: packing {name}.data failed:\n{run.stderr}")


def icons(root, out):
    svg = root / "assets/art/UI/app_icon.svg"
    for size in (192, 512):
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(out / f"icon-{size}.png"), str(svg)],
                       check=True)


def page_files(root, out):
    page = root / "platform/web/page"
    for f in page.iterdir():
        if f.name != "sw.js":
            shutil.copy(f, out / f.name)
    # The service worker keeps every file of this build; a new build is a new list under a new name.
    files = sorted(p.name for p in out.iterdir() if p.is_file() and not p.name.endswith(".gz") and p.name != "sw.js")
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode())
        digest.update((out / name).read_bytes())
    sw = (page / "sw.js").read_text()
    sw = sw.replace("/*FILES*/", json.dumps(["./"] + files)).replace("/*VERSION*/", digest.hexdigest()[:12])
    (out / "sw.js").write_text(sw)


def compress(out):
    """Zopfli writes gzip that any browser reads, 4% smaller than zlib's best on the program (0.1 MB
    less over the page); the files are packed side by side, the largest first (about 14 s)."""
    if not shutil.which("zopfli"):
        sys.exit("pack_page: zopfli is missing (scripts/deps.sh web installs it)")
    files = sorted((f for f in out.iterdir() if f.suffix in COMPRESS), key=lambda f: -f.stat().st_size)

    def pack(f):
        with open(out / (f.name + ".gz"), "wb") as gz:
            subprocess.run(["zopfli", "--gzip", "-c", str(f)], stdout=gz, check=True)

    with ThreadPoolExecutor() as pool:
        list(pool.map(pack, files))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--source", required=True, type=Path)
    ap.add_argument("--built", required=True, type=Path)
    ap.add_argument("--program", required=True, type=Path)
    ap.add_argument("--out", required=True, type=Path)
    ap.add_argument("--stage", required=True, type=Path)
    a = ap.parse_args()
    if not (a.built / "resources").is_dir():
        sys.exit(f"pack_page: {a.built}/resources is missing: build the desktop assets first (scripts/build.sh web does)")
    if a.out.exists():
        shutil.rmtree(a.out)
    a.out.mkdir(parents=True)
    game = stage(a.source, a.built, a.stage)
    split_pictures(a.source, game)
    package(game, "game", a.out)
    package(a.stage / "more" / "game", "more", a.out)
    for f in ("tidyup.js", "tidyup.wasm"):
        shutil.copy(a.program / f, a.out / f)
    icons(a.source, a.out)
    page_files(a.source, a.out)
    compress(a.out)


if __name__ == "__main__":
    main()
