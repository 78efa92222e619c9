// A GNOME Shell extension for the tests: notes each application that the shell's top bar names
// (the window tracker's focused application) as a line "DESKTOP-ENTRY-ID<TAB>NAME" in the file
// that FOCUS_APP_LOG names; an empty line when no application has the focus.
const { GLib, Shell } = imports.gi;

let tracker = null;
let handler = 0;

function init() {}

function enable() {
    tracker = Shell.WindowTracker.get_default();
    handler = tracker.connect('notify::focus-app', () => {
        const app = tracker.focus_app;
        const line = app ? `${app.get_id() || ''}\t${app.get_name()}\n` : '\n';
        const file = GLib.getenv('FOCUS_APP_LOG');
        const before = GLib.file_test(file, GLib.FileTest.EXISTS) ? GLib.file_get_contents(file)[1] : new Uint8Array();
        GLib.file_set_contents(file, new TextDecoder().decode(before) + line);
    });
}

function disable() {
    tracker.disconnect(handler);
    tracker = null;
}
