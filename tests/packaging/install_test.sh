#!/usr/bin/env bash
# Installing and packaging: the desktop entry and the metainfo validate, the man page reads and names
# every option, `cmake --install` gives a tree the game runs from (from /, with no TIDY_ASSETS) holding
# one form of each picture, and cpack's .deb depends on runtime libraries only.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1" source="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }
id=com.tidystudio.tidyup

desktop-file-validate "$source/packaging/$id.desktop"
appstreamcli validate --no-net "$source/packaging/$id.metainfo.xml"
man --warnings -l "$source/packaging/tidyup.6" > /dev/null 2> "$work/man.err" || fail "man page: $(cat "$work/man.err")"
[ ! -s "$work/man.err" ] || fail "man page warnings: $(cat "$work/man.err")"

# Each screenshot the metainfo names is in packaging/screenshots/, published under the maker's page.
for shot in $(grep -o '<image>[^<]*</image>' "$source/packaging/$id.metainfo.xml" | sed 's|.*/\([^/<]*\)</image>|\1|'); do
  [ -s "$source/packaging/screenshots/$shot" ] || fail "the metainfo names a screenshot packaging/screenshots/$shot that is not there"
done

version="$(sed -n 's/^ *"version": *"\([^"]*\)".*/\1/p' "$source/assets/settings.json")"
grep -q "<release version=\"$version\"" "$source/packaging/$id.metainfo.xml" || fail "the metainfo's release is not $version"
grep -q "^\.TH TIDYUP 6 .*\"Tidy Up $version\"" "$source/packaging/tidyup.6" || fail "the man page is not of version $version"
for option in $("$build/tidyup" --help | grep -o '^  --[a-z-]*'); do
  grep -q -- "^\.B[IR]* $(printf '%s' "$option" | sed 's/-/\\\\-/g')" "$source/packaging/tidyup.6" || fail "the man page does not describe $option"
done

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > /dev/null
# The installed files are the ones read: a changed settings.json there shows in --version.
sed -i "s/\"version\": *\"$version\"/\"version\": \"9.8.7\"/" "$prefix/share/tidyup/settings.json"
got="$(cd / && env -u TIDY_ASSETS "$prefix/bin/tidyup" --version)"
[ "$got" = "Tidy Up 9.8.7" ] || fail "--version of the installed game said \"$got\""
answer="$(cd / && printf '%s\n' '{"cmd":"step","frames":2}' '{"cmd":"scene"}' '{"cmd":"find","name":"LvlBtn"}' '{"cmd":"quit"}' |
          env -u TIDY_ASSETS SDL_AUDIODRIVER=dummy "$prefix/bin/tidyup" --headless --drive --data-dir "$work/data" 2> "$work/log")"
grep -q '"scene":"Home"' <<< "$answer" || fail "the installed game did not reach Home: $answer $(cat "$work/log")"
grep -q '"sprite":"UI/' <<< "$answer" || fail "the installed game's home has no pictures: $answer"
! grep -q 'missing\|not valid' "$work/log" || fail "the installed game missed files: $(grep 'missing\|not valid' "$work/log" | head -3)"

share="$prefix/share/tidyup"
[ ! -e "$share/art" ] || fail "the SVG sources were installed"
[ -z "$(find "$share" -name '*.png' | head -1)" ] || fail "a picture was installed twice: $(find "$share" -name '*.png' | head -1)"
(cd "$source/assets/art" && find . -name '*.svg') | while read -r svg; do
  [ -f "$share/resources/${svg%.svg}.pix" ] || fail "no picture of ${svg#./}"
done
for size in 16 24 32 48 64 128 256 512; do
  [ -s "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png" ] || fail "no $size px icon"
done
for file in share/icons/hicolor/scalable/apps/$id.svg share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/man/man6/tidyup.6 share/doc/tidyup/LICENSE share/doc/tidyup/licenses/NotoColorEmoji.txt; do
  [ -s "$prefix/$file" ] || fail "$file was not installed"
done

(cd "$build" && cpack -G DEB -B "$work/package" > "$work/cpack.log" 2>&1) || fail "cpack: $(tail -5 "$work/cpack.log")"
deb="$(ls "$work"/package/*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
for runtime in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 libbox2d fonts-noto-color-emoji; do
  grep -q "$runtime" <<< "$depends" || fail "the package does not depend on $runtime: $depends"
done
! grep -qE -- '-dev|gtest|benchmark|clang|xvfb' <<< "$depends" || fail "the package depends on build or test packages: $depends"
dpkg-deb -c "$deb" > "$work/contents"
grep -q ' ./usr/bin/tidyup$' "$work/contents" || fail "the package has no /usr/bin/tidyup"
echo "install test: $(du -h "$deb" | cut -f1) package, depends on: $depends"
