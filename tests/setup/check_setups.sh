#!/usr/bin/env bash
# Runs script/run and script/test as on a fresh Debian 12, with apt-get, dpkg-query, cmake,
# ctest and the game replaced by stand-ins that record what they are asked to do, and checks
# that the player's set-up installs none of the packages only the tests need.
# Usage: check_setups.sh SOURCE_DIR
set -euo pipefail
source_dir=$1

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A copy of the scripts, so that the stand-ins' build directories stay out of the tree.
mkdir -p "$tmp/tree/script" "$tmp/bin"
cp "$source_dir"/script/{bootstrap,run,test} "$tmp/tree/script/"

# Nothing is installed; apt-get notes what it would install; the build tools and the game do
# nothing at all.
cat >"$tmp/bin/dpkg-query" <<'STUB'
#!/bin/sh
exit 1
STUB
cat >"$tmp/bin/apt-get" <<'STUB'
#!/bin/sh
[ "$1" = install ] || exit 0
shift
for word in "$@"; do
  case "$word" in -*) ;; *) echo "$word" >>"$INSTALL_LOG" ;; esac
done
STUB
for tool in cmake ctest sudo; do
  printf '#!/bin/sh\n[ "$(basename "$0")" = sudo ] && exec "$@"\nexit 0\n' >"$tmp/bin/$tool"
done
mkdir -p "$tmp/run-build/ui" "$tmp/test-build"
printf '#!/bin/sh\nexit 0\n' >"$tmp/run-build/ui/duzuverezur"
chmod +x "$tmp"/bin/* "$tmp/run-build/ui/duzuverezur"

with_stand_ins() {
  PATH="$tmp/bin:$PATH" RUN_BUILD_DIR="$tmp/run-build" BUILD_DIR="$tmp/test-build" timeout 30 "$@"
}
for script in run test; do
  : >"$tmp/$script.log"
  INSTALL_LOG="$tmp/$script.log" with_stand_ins "$tmp/tree/script/$script" >"$tmp/$script.out" 2>&1 ||
    { fail "script/$script failed:"; cat "$tmp/$script.out"; }
done
player=$(LC_ALL=C sort -u "$tmp/run.log")
tester=$(LC_ALL=C sort -u "$tmp/test.log")
test_only=$(LC_ALL=C comm -13 <(echo "$player") <(echo "$tester"))

grep -qxF qt6-base-dev <<<"$player" || fail "script/run installs no Qt to build with: $player"
# Tools that no player needs, whatever the lists come to hold besides.
for package in clang libgtest-dev xvfb xdotool imagemagick lintian appstream desktop-file-utils; do
  grep -qxF "$package" <<<"$tester" || fail "script/test does not install $package"
  ! grep -qxF "$package" <<<"$player" || fail "script/run installs the test-only $package"
done
# clang's runtimes (the sanitizers', the fuzzer's), by the name this release gives them.
clang_runtime='libclang-rt(-[0-9]+)?-dev'
grep -qxE "$clang_runtime" <<<"$tester" || fail "script/test does not install clang's runtimes"
! grep -qxE "$clang_runtime" <<<"$player" || fail "script/run installs clang's runtimes"
# Everything script/test installs beyond the player's set is listed as test-only.
listed_test_only=$("$tmp/tree/script/bootstrap" --list test | LC_ALL=C sort -u |
                   LC_ALL=C comm -23 - <("$tmp/tree/script/bootstrap" --list run | LC_ALL=C sort -u))
[ "$test_only" = "$listed_test_only" ] || fail "script/test installs other packages than the two lists name"
overlap=$(LC_ALL=C comm -12 <(echo "$player") <(echo "$listed_test_only"))
[ -z "$overlap" ] || fail "script/run installs test-only packages: $overlap"
# When everything is there, both say nothing.
cat >"$tmp/bin/dpkg-query" <<'STUB'
#!/bin/sh
for word in "$@"; do
  case "$word" in -*) ;; *) echo "$word installed" ;; esac
done
STUB
for script in run test; do
  out=$(INSTALL_LOG=/dev/null with_stand_ins "$tmp/tree/script/bootstrap" "$script" 2>&1)
  [ -z "$out" ] || fail "script/bootstrap $script is not quiet when everything is there: $out"
done

[ "$failures" -eq 0 ] || exit 1
echo "script/run installs $(wc -l <<<"$player") packages, script/test $(wc -l <<<"$test_only") more, none of them for the player"
