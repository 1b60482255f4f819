# shellcheck shell=bash
# Sourced by the tests that look for one of the toolkit's plug-ins. A plug-in
# is known by what it is: the keys in its metadata ("xcb", "wayland",
# "gtk3", "ibus"), which the toolkit looks plug-ins up by, not its file's
# name, which changes between versions (libqwayland-generic.so became
# libqwayland.so in Qt 6.10).

# qt_plugin_has_key FILE KEY: the plug-in's metadata (CBOR, embedded in the
# file) lists KEY among its "Keys": a text string of KEY's length, then KEY.
qt_plugin_has_key() {
    local header
    header=$(printf '\\x%x' $((0x60 + ${#2})))
    LC_ALL=C grep -qazP "dKeys[\\x80-\\x97][\\x60-\\x77a-z0-9_-]{0,80}?$header\\Q$2\\E" "$1"
}

# qt_plugin_with_key KEY FILE...: the first plug-in among FILEs with KEY.
qt_plugin_with_key() {
    local key=$1 plugin
    shift
    for plugin; do
        [ -f "$plugin" ] && qt_plugin_has_key "$plugin" "$key" && { echo "$plugin"; return 0; }
    done
    return 1
}
