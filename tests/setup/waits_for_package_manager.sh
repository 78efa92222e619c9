#!/usr/bin/env bash
# script/bootstrap against the real apt-get, pointed by APT_CONFIG at a sandbox of its own (its
# own dpkg status, package lists, cache and locks in a temporary directory, and no sources), so
# that the machine's apt and dpkg are never touched. While another process holds one of the
# locks that apt needs, bootstrap says that it waits and carries on once the lock is free; held
# past BOOTSTRAP_LOCK_WAIT, it gives up and says why.
# Usage: waits_for_package_manager.sh SOURCE_DIR HOLD_LOCK
set -euo pipefail
source_dir=$1 hold_lock=$2
command -v apt-get >/dev/null 2>&1 || { echo "SKIP: apt-get is not installed; this is a test of Debian's apt"; exit 77; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The sandbox holds every package of the player's set as installed already, so the install
# finds nothing to do and never runs dpkg.
sandbox=$tmp/apt
mkdir -p "$sandbox"/etc/{apt.conf.d,sources.list.d,preferences.d} "$sandbox"/dpkg/{updates,info} \
         "$sandbox"/state/lists/partial "$sandbox"/cache/archives/partial "$sandbox/log"
: >"$sandbox/etc/sources.list"
for package in $("$source_dir/script/bootstrap" --list run); do
  printf 'Package: %s\nStatus: install ok installed\nArchitecture: all\nVersion: 1.0\nMaintainer: Nobody <nobody@example.invalid>\nDescription: stand-in\n\n' "$package"
done >"$sandbox/dpkg/status"
cat >"$sandbox/apt.conf" <<EOF
Dir::Etc "$sandbox/etc/";
Dir::Etc::main "/dev/null";
Dir::Etc::parts "$sandbox/etc/apt.conf.d/";
Dir::Etc::sourcelist "$sandbox/etc/sources.list";
Dir::Etc::sourceparts "$sandbox/etc/sources.list.d/";
Dir::Etc::preferencesparts "$sandbox/etc/preferences.d/";
Dir::State "$sandbox/state/";
Dir::State::status "$sandbox/dpkg/status";
Dir::Cache "$sandbox/cache/";
Dir::Log "$sandbox/log/";
EOF
export APT_CONFIG=$sandbox/apt.conf
apt-get -qq update >"$tmp/apt.out" 2>&1 && apt-get -qq install -y g++ >>"$tmp/apt.out" 2>&1 ||
  { cat "$tmp/apt.out"; echo "FAIL: apt-get does not work in the sandbox"; exit 1; }

# dpkg-query finds nothing installed, so bootstrap goes to apt-get.
mkdir -p "$tmp/bin"
printf '#!/bin/sh\nexit 1\n' >"$tmp/bin/dpkg-query"
printf '#!/bin/sh\nexec "$@"\n' >"$tmp/bin/sudo"
chmod +x "$tmp"/bin/*

# bootstrap_while_held LOCK WAIT RELEASE: runs `script/bootstrap run` with BOOTSTRAP_LOCK_WAIT
# set to WAIT while another process holds LOCK; with RELEASE=release that process lets go as
# soon as bootstrap says that it waits, else only when bootstrap has ended. Leaves bootstrap's
# output in $output and its exit status in $status.
bootstrap_while_held() {
  local lock=$1 wait=$2 release=$3 line
  coproc holder { exec "$hold_lock" "$lock"; }
  local holder_in=${holder[1]} holder_pid=$holder_PID
  read -r -t 30 line <&"${holder[0]}" && [ "$line" = held ] || { fail "could not take $lock"; return; }
  output= status=
  # The holder's input stays open in the parent alone, so that closing it there lets go.
  exec {bootstrap}< <(exec {holder_in}>&-
                      PATH="$tmp/bin:$PATH" BOOTSTRAP_LOCK_WAIT=$wait timeout 60 "$source_dir/script/bootstrap" run 2>&1 &&
                        echo "exit status 0" || echo "exit status $?")
  while read -r -t 90 line <&"$bootstrap"; do
    case $line in
      "exit status "*) status=${line#exit status } ;;
      *) output+="$line"$'\n' ;;
    esac
    if [ "$release" = release ] && [[ $line == "bootstrap: waiting for "* ]]; then
      exec {holder_in}>&-
    fi
  done
  exec {bootstrap}<&-
  exec {holder_in}>&- 2>/dev/null || true
  wait "$holder_pid" 2>/dev/null || true
}

# The locks in the order apt takes them: the package lists' (update), then dpkg's front end's
# and the download directory's (install).
for lock in state/lists/lock dpkg/lock-frontend cache/archives/lock; do
  bootstrap_while_held "$sandbox/$lock" 60 release
  [ "$status" = 0 ] || fail "$lock held for a while: bootstrap ended with status $status:"$'\n'"$output"
  grep -q "^bootstrap: waiting for another package manager to finish .*$sandbox/$lock" <<<"$output" ||
    fail "$lock held for a while: bootstrap did not say that it waits for it:"$'\n'"$output"
  grep -q '^bootstrap: done' <<<"$output" || fail "$lock held for a while: bootstrap did not finish:"$'\n'"$output"
done

bootstrap_while_held "$sandbox/dpkg/lock-frontend" 1 keep
[ -n "$status" ] && [ "$status" != 0 ] || fail "a lock held for good: bootstrap ended with status '$status'"
grep -q "^bootstrap: gave up after waiting 1 s for another package manager: .*$sandbox/dpkg/lock-frontend" <<<"$output" ||
  fail "a lock held for good: bootstrap did not say why it gave up:"$'\n'"$output"
grep -q '^bootstrap: done' <<<"$output" && fail "a lock held for good: bootstrap claims to be done:"$'\n'"$output"

[ "$failures" -eq 0 ] || exit 1
echo "bootstrap waits for each of apt's locks and gives up after BOOTSTRAP_LOCK_WAIT"
