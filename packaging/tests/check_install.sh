#!/usr/bin/env bash
# Installs the built game into a temporary prefix and checks that the desktop gets what it needs:
# every file in its place, a desktop entry and metainfo that the validators pass, a launcher that
# gives the game a folder of its own, a man page that formats without warnings. The prefix holds
# a space, as a home directory may.
# Usage: check_install.sh CMAKE BUILD_DIR APP_ID VERSION
set -euo pipefail
cmake=$1 build=$2 id=$3 version=$4

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/a prefix/usr"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expected=(
  "games/duzuverezur"
  "libexec/duzuverezur/start-from-menu"
  "share/duzuverezur/RUR.HLP"
  "share/applications/$id.desktop"
  "share/icons/hicolor/32x32/apps/$id.png"
  "share/icons/hicolor/64x64/apps/$id.png"
  "share/icons/hicolor/96x96/apps/$id.png"
  "share/icons/hicolor/scalable/apps/$id.svg"
  "share/metainfo/$id.metainfo.xml"
  "share/man/man6/duzuverezur.6.gz"
  "share/doc/duzuverezur/copyright"
  "share/doc/duzuverezur/changelog.gz"
  "share/lintian/overrides/duzuverezur"
)
installed=$(cd "$prefix" && find . -type f -printf '%P\n' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
if [ "$installed" != "$wanted" ]; then
  fail "the install is not the expected set of files (< expected, > installed):"
  diff <(echo "$wanted") <(echo "$installed") || true
fi

[ -x "$prefix/games/duzuverezur" ] || fail "games/duzuverezur is not executable"
cmp -s "$prefix/share/duzuverezur/RUR.HLP" "$build/ui/RUR.HLP" || fail "the installed help file differs from the built one"

# Each icon must really be a PNG of its folder's size: signature, then width and height from IHDR.
for size in 32 64 96; do
  png=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
  [ -f "$png" ] || continue
  header=$(od -An -tx1 -N24 "$png" | tr -d ' \n')
  [ "${header:0:16}" = 89504e470d0a1a0a ] || fail "${size}x$size/$id.png is not a PNG"
  side=$(printf '%08x' "$size")
  [ "${header:32:16}" = "$side$side" ] || fail "${size}x$size/$id.png is not ${size}x$size (IHDR ${header:32:16})"
done
svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
[ ! -f "$svg" ] || grep -q '<svg' "$svg" || fail "$id.svg is not an SVG"

desktop=$prefix/share/applications/$id.desktop
if [ -f "$desktop" ]; then
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
  [ -z "$out" ] || fail "desktop-file-validate reports: $out"
  field() { sed -n "s/^$1=//p" "$desktop"; }
  [ "$(field Exec)" = "\"$prefix/libexec/duzuverezur/start-from-menu\"" ] ||
    fail "Exec is '$(field Exec)', not the installed launcher, quoted"
  [ "$(field Icon)" = "$id" ] || fail "Icon is '$(field Icon)', not the installed icon name"
  # On X11 the window's class is the executable's name; the task list finds the entry by it.
  [ "$(field StartupWMClass)" = duzuverezur ] || fail "StartupWMClass is '$(field StartupWMClass)'"
  [ "$(field Categories)" = "Game;LogicGame;" ] || fail "Categories are '$(field Categories)'"
  for key in 'Name' 'Name\[de\]' 'Comment' 'Comment\[de\]'; do
    [ -n "$(field "$key")" ] || fail "the desktop entry has no $key"
  done
  # The launcher chooses the working directory; a Path= would fix one for every user.
  ! grep -q '^Path=' "$desktop" || fail "the desktop entry sets a working directory"

  # The launcher line as a desktop starts it (gio launch unquotes the Exec key the way the
  # desktops do), with a throwaway home and a stand-in game that notes where it runs. The game
  # keeps its highscore table in that directory.
  if [ -x "$prefix/games/duzuverezur" ]; then
    cp "$prefix/games/duzuverezur" "$tmp/game"
    printf '#!/bin/sh\npwd >"$RECORD"\n' >"$prefix/games/duzuverezur"
    launch() {  # launch HOME XDG_DATA_HOME: prints the directory the game was started in
      rm -f "$tmp/record"
      env -i PATH=/usr/bin:/bin HOME="$1" ${2:+XDG_DATA_HOME="$2"} RECORD="$tmp/record" \
        timeout 20 gio launch "$desktop" || { echo "gio launch failed"; return; }
      for _ in $(seq 100); do [ -s "$tmp/record" ] && break; sleep 0.1; done
      cat "$tmp/record" 2>/dev/null || echo "the game did not start"
    }
    home="$tmp/the player"
    mkdir -p "$home"
    where=$(launch "$home" "")
    [ "$where" = "$home/.local/share/duzuverezur" ] || fail "without XDG_DATA_HOME the game ran in: $where"
    where=$(launch "$home" "$tmp/other data")
    [ "$where" = "$tmp/other data/duzuverezur" ] || fail "with XDG_DATA_HOME the game ran in: $where"
    where=$(launch "$home" "relative/data")
    [ "$where" = "$home/.local/share/duzuverezur" ] || fail "a relative XDG_DATA_HOME was not ignored: $where"
    [ -z "$(find "$home" -maxdepth 1 -type f)" ] || fail "the launcher left files in the home: $(ls "$home")"
    cp "$tmp/game" "$prefix/games/duzuverezur"
  fi
fi

metainfo=$prefix/share/metainfo/$id.metainfo.xml
# The metainfo is in AppStream 1.0's form (<developer> where <developer_name> was) and names no
# homepage, as the game has none. Each validator notes one of those, and only that note is let
# pass: AppStream before 1.0 does not know <developer> and calls it an unknown tag; 1.0 and later
# warn of the missing homepage, which is made an info here.
if appstreamcli --version | grep -Eq 'AppStream version: 0\.'; then
  tolerated='^I: [^ ]* unknown-tag developer$' overrides=()
else
  tolerated='^I: [^ ]* url-homepage-missing( |$)' overrides=(--override=url-homepage-missing=info)
fi
# validator_notes OUTPUT: the validator's errors, warnings and infos, less that one note.
validator_notes() {
  grep -E '^[EWI]:' <<<"$1" | grep -Ev "$tolerated" || true
}
if [ -f "$metainfo" ]; then
  out=$(appstreamcli validate "${overrides[@]}" --no-net --no-color "$metainfo" 2>&1) ||
    fail "appstreamcli validate failed: $out"
  [ -z "$(validator_notes "$out")" ] || fail "appstreamcli validate reports: $out"
  # Of the pedantic notes only one may stay: the capital in the id, which names the desktop
  # entry, the icons and the metainfo, and which renaming would break for every installation.
  out=$(appstreamcli validate "${overrides[@]}" --pedantic --explain --no-net --no-color "$metainfo" 2>&1) || true
  notes=$( (validator_notes "$out"; grep -E '^P:' <<<"$out") | grep -v '^P: [^ ]* cid-contains-uppercase-letter ' || true)
  [ -z "$notes" ] || fail "appstreamcli validate --pedantic reports: $notes"
  # The whole tree, so that the metainfo's launchable is checked against the installed entry.
  out=$(appstreamcli validate-tree "${overrides[@]}" --no-net --no-color "$prefix" 2>&1) ||
    fail "appstreamcli validate-tree failed: $out"
  [ -z "$(validator_notes "$out")" ] || fail "appstreamcli validate-tree reports: $out"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
  grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
  for tag in summary p; do
    grep -q "<$tag xml:lang=\"de\">" "$metainfo" || fail "the metainfo has no German <$tag>"
  done
  grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "the metainfo has no content rating"
  # No address may point at a site that does not exist; the game has none.
  ! grep -Eq 'https?://' "$metainfo" || fail "the metainfo names an address: $(grep -Eo 'https?://[^<]*' "$metainfo")"
fi

man=$prefix/share/man/man6/duzuverezur.6.gz
if [ -f "$man" ]; then
  out=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$man" 2>&1 >/dev/null) ||
    fail "the man page does not format"
  [ -z "$out" ] || fail "the man page formats with warnings: $out"
  for word in Highscore.hsf RUR.HLP "$version" XDG_DATA_HOME .local/share/duzuverezur; do
    zcat "$man" | grep -qF -- "$word" || fail "the man page does not mention $word"
  done
fi

[ "$failures" -eq 0 ] || exit 1
echo "the install into a temporary prefix is complete and valid"
