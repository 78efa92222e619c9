#!/usr/bin/env bash
# The window comes up without what it does not need: no image format plugin (the pictures are
# bitmaps and PNG, which Qt reads itself) and no sound library before the first sound. Each
# of them costs memory and time at every start.
source "$(dirname "$0")/lib.sh"

e2e_start_session 1024x768
e2e_start_and_wait_for_info
e2e_close_info
# What the program does right after its first paint is counted too: F2's dialog, shown and
# closed again, comes after all of it.
xdotool key F2
e2e_wait_window '^Programminfo$'
INFO=$E2E_WIN
e2e_close_info
maps=$(cat "/proc/$E2E_GAME_PID/maps")
plugins=$(grep -o '[^/]*/imageformats/[^ ]*' <<<"$maps" | sort -u || true)
[[ -z $plugins ]] || e2e_fail "image format plugins loaded at start-up: $plugins"
sound=$(grep -o 'libpulse[^ ]*' <<<"$maps" | sort -u || true)
[[ -z $sound ]] || e2e_fail "the sound library is loaded before any sound: $sound"

e2e_log "passed"
