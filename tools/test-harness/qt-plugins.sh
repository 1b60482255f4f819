# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the tests that look for one of Qt's plug-ins. A plug-in is known
# by what it is: the keys in its metadata ("xcb", "wayland", "gtk3", "ibus"),
# which Qt looks plug-ins up by, not its file's name, which changes between
# versions (libqwayland-generic.so became libqwayland.so in Qt 6.10). The
# keys are Qt's own reading of each file, from the log of a program run with
# QT_DEBUG_PLUGINS=1: 'checking directory path "FOLDER"', 'looking at
# "FILE"' (the whole path in Qt 6.4, the name alone in later ones), then 'Got
# keys from plugin meta data QList("KEY", ...)' for each plug-in its loaders
# look at.

# qt_plugin_keys LOG: "FILE KEY..." for each plug-in the log shows Qt reading.
qt_plugin_keys() {
    awk '
        /factoryloader: checking directory path "/ {
            folder = $0; sub(/.*checking directory path "/, "", folder); sub(/".*/, "", folder)
        }
        /factoryloader: looking at "/ {
            file = $0; sub(/.*looking at "/, "", file); sub(/".*/, "", file)
            if (file !~ /^\//) file = folder "/" file
        }
        /factoryloader: Got keys from plugin meta data/ && file != "" {
            keys = $0
            sub(/.*meta data[^(]*\(/, "", keys)
            sub(/\)[^)]*$/, "", keys)
            gsub(/[",]/, " ", keys)
            print file, keys
            file = ""
        }' "$1"
}

# qt_plugin_with_key LOG KEY FILE...: the first plug-in among FILEs that the
# log shows with KEY.
qt_plugin_with_key() {
    local log=$1 key=$2 plugin
    shift 2
    for plugin; do
        qt_plugin_keys "$log" | awk -v file="$plugin" -v key="$key" '
            $1 == file { for (i = 2; i <= NF; i++) if ($i == key) found = 1 }
            END { exit !found }' && { echo "$plugin"; return 0; }
    done
    return 1
}
