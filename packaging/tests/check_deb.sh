#!/usr/bin/env bash
# Builds the Debian package into a temporary directory and checks it against an install into a
# temporary prefix: the same files, the control fields the archive tools rely on, and nothing
# that lintian finds fault with.
# Usage: check_deb.sh CMAKE CPACK BUILD_DIR VERSION
set -euo pipefail
cmake=$1 cpack=$2 build=$3 version=$4

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/package" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; exit 1; }
arch=$(dpkg --print-architecture)
deb=$tmp/package/duzuverezur_${version}_$arch.deb
[ -f "$deb" ] || { echo "FAIL: no $(basename "$deb")"; ls "$tmp/package"; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The package installs below /usr what cmake --install puts below its prefix.
"$cmake" --install "$build" --prefix "$tmp/usr" >/dev/null
installed=$(cd "$tmp/usr" && find . -type f -printf 'usr/%P\n' | LC_ALL=C sort)
packaged=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort)
if [ "$installed" != "$packaged" ]; then
  fail "the package's files differ from the install's (< install, > package):"
  diff <(echo "$installed") <(echo "$packaged") || true
fi
# The listing the package tools show holds the same names.
listed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | LC_ALL=C sort)
[ "$listed" = "$packaged" ] || fail "dpkg-deb -c lists other files than the archive holds"

control() { dpkg-deb -f "$deb" "$1"; }
[ "$(control Package)" = duzuverezur ] || fail "Package is '$(control Package)'"
[ "$(control Version)" = "$version" ] || fail "Version is '$(control Version)', not $version"
[ "$(control Architecture)" = "$arch" ] || fail "Architecture is '$(control Architecture)'"
[ "$(control Section)" = games ] || fail "Section is '$(control Section)'"
[ -n "$(control Maintainer)" ] || fail "no Maintainer"
description=$(control Description)
[ "$(wc -l <<<"$description")" -gt 1 ] || fail "the Description has no long part: $description"
# The dependencies come from the libraries the executable links against: for each, the package
# that holds it on the release the package is built on (libqt6core6 on Debian 12, libqt6core6t64
# on 13), and the platform plugins, which it loads.
dpkg-deb -x "$deb" "$tmp/root"
depends=$(control Depends)
depended=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
libraries=$(readelf -d "$tmp/root/usr/games/duzuverezur" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
[ -n "$libraries" ] || fail "the packaged executable names no libraries"
packages=qt6-qpa-plugins
qt_core=
for library in $libraries; do
  owner=$(dpkg -S "*/$multiarch/$library" 2>/dev/null | sed -n '1s/:.*//p')
  [ -n "$owner" ] || { fail "no installed package holds $library"; continue; }
  packages+=" $owner"
  case $library in libQt6Core.so.*) qt_core=$owner ;; esac
done
for package in $(tr ' ' '\n' <<<"$packages" | sort -u); do
  grep -qxF "$package" <<<"$depended" || fail "Depends lacks $package: $depends"
done
# The executable uses Qt's private interfaces, which tie it to the Qt it was built against: the
# package asks for that Qt alone, by the virtual package Debian's Qt names its build with.
built_qt=$(grep -oE 'qt6-base(-private)?-abi \(= [^)]*\)' <<<"$(dpkg-query -W -f='${Provides}' "${qt_core:-libqt6core6}")" || true)
[ -n "$built_qt" ] || fail "the installed ${qt_core:-libqt6core6} provides no qt6-base-abi"
grep -qF "$built_qt" <<<"$depends" || fail "Depends lacks $built_qt: $depends"
# Installed from the package the executable is stripped, and its symbols resolve.
file_info=$(od -An -c -N4 "$tmp/root/usr/games/duzuverezur" 2>/dev/null | tr -d ' ' || true)
[ "$file_info" = 177ELF ] || fail "usr/games/duzuverezur is not an ELF executable"
if [ "$file_info" = 177ELF ] && command -v readelf >/dev/null; then
  ! readelf -S "$tmp/root/usr/games/duzuverezur" | grep -q '\.debug_info' || fail "the packaged executable is not stripped"
fi

# lintian, pedantic tags included, and no tag of any kind may stay.
if command -v lintian >/dev/null; then
  lintian --info --pedantic --display-experimental "$deb" >"$tmp/lintian.log" 2>&1 || true
  # lintian complains of being run as root, which is how the tests run in CI. Its AppStream
  # check fails on AppStream 1.0's warning of the homepage the game has not got; the metainfo
  # is validated by check_install.sh, which lets exactly that note pass.
  tags=$(grep -v -e '^running with root privileges' -e '^N:' \
              -e '^W: duzuverezur: appstream-metadata-validation-failed ' "$tmp/lintian.log" || true)
  [ -z "$tags" ] || fail "lintian reports:"$'\n'"$tags"
else
  fail "lintian is not installed; script/bootstrap installs it"
fi

[ "$failures" -eq 0 ] || exit 1
echo "the package holds the install's files and declares its dependencies"
