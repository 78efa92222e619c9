#!/usr/bin/env bash
# Installs the built game into a temporary prefix and checks that the desktop gets what it needs:
# every file in its place, a desktop entry and metainfo that the validators pass, a man page that
# formats without warnings.
# Usage: check_install.sh CMAKE BUILD_DIR APP_ID VERSION
set -euo pipefail
cmake=$1 build=$2 id=$3 version=$4

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/usr
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expected=(
  "bin/duzuverezur"
  "share/duzuverezur/RUR.HLP"
  "share/applications/$id.desktop"
  "share/icons/hicolor/32x32/apps/$id.png"
  "share/icons/hicolor/scalable/apps/$id.svg"
  "share/metainfo/$id.metainfo.xml"
  "share/man/man6/duzuverezur.6"
)
installed=$(cd "$prefix" && find . -type f -printf '%P\n' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
if [ "$installed" != "$wanted" ]; then
  fail "the install is not the expected set of files (< expected, > installed):"
  diff <(echo "$wanted") <(echo "$installed") || true
fi

[ -x "$prefix/bin/duzuverezur" ] || fail "bin/duzuverezur is not executable"
cmp -s "$prefix/share/duzuverezur/RUR.HLP" "$build/ui/RUR.HLP" || fail "the installed help file differs from the built one"

# The 32x32 icon must really be a 32 by 32 PNG: signature, then width and height from IHDR.
png=$prefix/share/icons/hicolor/32x32/apps/$id.png
if [ -f "$png" ]; then
  header=$(od -An -tx1 -N24 "$png" | tr -d ' \n')
  [ "${header:0:16}" = 89504e470d0a1a0a ] || fail "$id.png is not a PNG"
  [ "${header:32:16}" = 0000002000000020 ] || fail "$id.png is not 32x32 (IHDR ${header:32:16})"
fi
svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
[ ! -f "$svg" ] || grep -q '<svg' "$svg" || fail "$id.svg is not an SVG"

desktop=$prefix/share/applications/$id.desktop
if [ -f "$desktop" ]; then
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
  [ -z "$out" ] || fail "desktop-file-validate reports: $out"
  field() { sed -n "s/^$1=//p" "$desktop"; }
  [ "$(field Exec)" = duzuverezur ] || fail "Exec is '$(field Exec)', not the installed binary"
  [ "$(field Icon)" = "$id" ] || fail "Icon is '$(field Icon)', not the installed icon name"
  # On X11 the window's class is the executable's name; the task list finds the entry by it.
  [ "$(field StartupWMClass)" = duzuverezur ] || fail "StartupWMClass is '$(field StartupWMClass)'"
  [ "$(field Categories)" = "Game;LogicGame;" ] || fail "Categories are '$(field Categories)'"
  for key in 'Name' 'Name\[de\]' 'Comment' 'Comment\[de\]'; do
    [ -n "$(field "$key")" ] || fail "the desktop entry has no $key"
  done
  # Without Path= the launcher starts the game in the user's home, where it keeps its highscores.
  ! grep -q '^Path=' "$desktop" || fail "the desktop entry sets a working directory"
fi

metainfo=$prefix/share/metainfo/$id.metainfo.xml
if [ -f "$metainfo" ]; then
  out=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) ||
    fail "appstreamcli validate failed: $out"
  grep -Eq '^[EWI]:' <<<"$out" && fail "appstreamcli validate reports: $out"
  # The whole tree, so that the metainfo's launchable is checked against the installed entry.
  out=$(appstreamcli validate-tree --no-net --no-color "$prefix" 2>&1) ||
    fail "appstreamcli validate-tree failed: $out"
  grep -Eq '^[EWI]:' <<<"$out" && fail "appstreamcli validate-tree reports: $out"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
  grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
  for tag in summary p; do
    grep -q "<$tag xml:lang=\"de\">" "$metainfo" || fail "the metainfo has no German <$tag>"
  done
  grep -q '<screenshot type="default">' "$metainfo" || fail "the metainfo has no screenshot"
  grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "the metainfo has no content rating"
fi

man=$prefix/share/man/man6/duzuverezur.6
if [ -f "$man" ]; then
  out=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$man" 2>&1 >/dev/null) ||
    fail "the man page does not format"
  [ -z "$out" ] || fail "the man page formats with warnings: $out"
  for word in Highscore.hsf RUR.HLP "$version"; do
    grep -qF "$word" "$man" || fail "the man page does not mention $word"
  done
fi

[ "$failures" -eq 0 ] || exit 1
echo "the install into a temporary prefix is complete and valid"
