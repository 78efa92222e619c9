#!/usr/bin/env bash
# Installed into a prefix, the game is one the desktops can name and picture: the desktop entry
# is named "Duzuverezur" and its icon lies in the hicolor theme under the entry's Icon name; the
# real program's windows lead to that entry: on X11 (and so on GNOME's Wayland session, through
# XWayland) their WM_CLASS is the entry's StartupWMClass, on Wayland (weston) their app_id is
# the entry's file name; KWin gives them the entry's icon, and GNOME Shell's top bar names the
# game by the entry.
# Usage: installed_identity.sh GAME CMAKE BUILD_DIR
source "$(dirname "$0")/lib.sh"
cmake=${2:?usage: $0 path/to/duzuverezur cmake build-dir} build=${3:?usage: $0 path/to/duzuverezur cmake build-dir}

prefix=$E2E_TMP/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$E2E_TMP/install.log" 2>&1 ||
    { cat "$E2E_TMP/install.log" >&2; e2e_fail "the install into $prefix failed"; }
entries=("$prefix"/share/applications/*.desktop)
((${#entries[@]} == 1)) && [[ -f ${entries[0]} ]] || e2e_fail "not one desktop entry installed: ${entries[*]}"
desktop=${entries[0]}
id=$(basename "$desktop" .desktop)
field() { sed -n "s/^$1=//p" "$desktop"; }
e2e_expect_eq "the desktop entry's name" "$(field Name)" Duzuverezur
icon=$(field Icon)
for size in 32x32 64x64 96x96; do
    [[ -f $prefix/share/icons/hicolor/$size/apps/$icon.png ]] || e2e_fail "no $size icon named '$icon' in the hicolor theme"
done
[[ -f $prefix/share/icons/hicolor/scalable/apps/$icon.svg ]] || e2e_fail "no scalable icon named '$icon' in the hicolor theme"
E2E_GAME=$prefix/games/duzuverezur

e2e_log "on X11: the window's class leads to the desktop entry"
e2e_start_session 1024x768
e2e_start_and_wait_for_info
wm_class=$(xprop -id "$MAIN" WM_CLASS)
[[ $wm_class =~ ^WM_CLASS\(STRING\)\ =\ \"([^\"]*)\",\ \"([^\"]*)\"$ ]] || e2e_fail "the main window's WM_CLASS: $wm_class"
# GNOME Shell matches the instance, then the class; KDE's task manager either, ignoring case.
startup_class=$(field StartupWMClass)
[[ ${BASH_REMATCH[1]} == "$startup_class" || ${BASH_REMATCH[2]} == "$startup_class" ]] ||
    e2e_fail "the window's WM_CLASS $wm_class does not name StartupWMClass=$startup_class"
xprop -id "$MAIN" _NET_WM_ICON | grep -q '^_NET_WM_ICON(CARDINAL) = ' || e2e_fail "the main window carries no icon of its own"
e2e_end_session

e2e_log "on Wayland: the window's app_id is the desktop entry's name"
OUTPUT_W=1024 OUTPUT_H=768
source "$(dirname "$0")/weston_lib.sh"
e2e_start_session 1280x1024
start_weston
start_game_on_wayland
wait_titled Programminfo 1 "the information dialog did not open"
app_ids=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\([^"]*\)").*/\1/p' <(e2e_protocol_log) | sort -u)
e2e_expect_eq "the app_id of the game's windows" "$app_ids" "$id"
e2e_end_session

source "$(dirname "$0")/desktops_lib.sh"
source "$(dirname "$0")/gnome_wayland_lib.sh"

e2e_log "on KWin's Wayland session: the window's icon is the entry's, from the hicolor theme"
# KWin finds the entry through XDG_DATA_DIRS; a script of its own lists its windows' desktop
# entries and icons in its log.
export XDG_DATA_DIRS=$prefix/share:/usr/share QT_LOGGING_RULES=js=true
e2e_start_session 1280x1024
start_kwin_wayland
unset XDG_DATA_DIRS QT_LOGGING_RULES
start_game_on_wayland
wait_titled Programminfo 1 "the information dialog did not open under KWin"
printf '%s\n' 'workspace.clientList().forEach(function (c) {' \
    '    print("WINDOW " + c.caption + " | " + c.desktopFileName + " | " + c.icon); });' >"$E2E_TMP/windows.js"
script=$(dbus-send --print-reply --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.loadScript \
    string:"$E2E_TMP/windows.js" string:duzuverezur-windows | awk '/int32/ {print $2}')
[[ -n $script ]] || e2e_fail "KWin did not load the script that lists its windows"
dbus-send --print-reply --dest=org.kde.KWin "/$script" org.kde.kwin.Script.run >/dev/null
listed=
for _ in $(seq 200); do
    listed=$(grep -a -m 1 '^js: WINDOW Duzuverezur V1\.0 | ' "$E2E_TMP/kwin_wayland.log" || true)
    [[ -n $listed ]] && break
    sleep 0.05
done
[[ -n $listed ]] || e2e_fail "KWin's script listed no main window of the game"
[[ $listed == *" | $id | "*"QIcon(\"$icon\""* ]] ||
    e2e_fail "KWin shows the main window with another entry or icon than $id.desktop's: $listed"
e2e_end_session

e2e_log "on GNOME's Wayland session: the top bar names the desktop entry"
# The shell finds the entry and a test extension of its own through XDG_DATA_DIRS; the
# extension notes what the top bar names.
shell_data=$E2E_TMP/shell-data shell_config=$E2E_TMP/shell-config
extension=focus-app@duzuverezur.tests
mkdir -p "$shell_data/gnome-shell/extensions" "$shell_config/glib-2.0/settings"
cp -r "$(dirname "$0")/focus_app_extension" "$shell_data/gnome-shell/extensions/$extension"
printf "[org/gnome/shell]\nenabled-extensions=['%s']\n" "$extension" >"$shell_config/glib-2.0/settings/keyfile"
GW_ENV=(GSETTINGS_BACKEND=keyfile "XDG_CONFIG_HOME=$shell_config" "XDG_DATA_DIRS=$shell_data:$prefix/share:/usr/share"
        "FOCUS_APP_LOG=$E2E_TMP/focus-app.log")
e2e_start_session 1380x900
start_gnome_wayland gnome-shell
start_game_on_gnome_wayland
e2e_wait_window '^Duzuverezur V1\.0$'
e2e_wait_window '^Programminfo$'
e2e_wait_active "$E2E_WIN"
named=
for _ in $(seq 200); do
    named=$(tail -n 1 "$E2E_TMP/focus-app.log" 2>/dev/null || true)
    [[ -n $named ]] && break
    sleep 0.05
done
e2e_expect_eq "the application the top bar names" "$named" "$id.desktop"$'\t'Duzuverezur
e2e_end_session

e2e_log "passed"
