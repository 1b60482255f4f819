# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2034 # its settings are for the scripts that source it
# Sourced by the build scripts for the cache folder, where Qt, the Debian
# systems and the like are kept; and by the web build's for Debian's emscripten
# laid out as the SDK folder Qt's build files look for, and Debian's node
# modules for emcc whatever node is first on PATH.
CACHE=${TREVALON_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/trevalon-calc}
EMSCRIPTEN_ROOT=${EMSCRIPTEN_ROOT:-/usr/share/emscripten}
EMSCRIPTEN_TOOLCHAIN=$EMSCRIPTEN_ROOT/cmake/Modules/Platform/Emscripten.cmake

# Qt reads EMSCRIPTEN_ROOT from $EMSDK/.emscripten and runs
# $EMSDK/upstream/emscripten/emcc; both lead back to the system's emscripten.
web_emsdk_layout() {
    EMSDK=$CACHE/emsdk-system
    # em-config: emscripten 3.1.69's toolchain file asks it where emscripten's cache is.
    if ! [ -x "$EMSDK/upstream/emscripten/em-config" ]; then
        mkdir -p "$EMSDK/upstream/emscripten"
        for tool in emcc em++ emar emranlib emcmake em-config; do
            ln -sf "/usr/bin/$tool" "$EMSDK/upstream/emscripten/$tool"
        done
        ln -sfn "$EMSCRIPTEN_ROOT/cmake" "$EMSDK/upstream/emscripten/cmake"
        echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$EMSDK/.emscripten"
    fi
    export EMSDK
}
# The toolchain file, reached through that folder, finds emscripten by this.
export EMSCRIPTEN=$EMSCRIPTEN_ROOT
if [ -d /usr/share/nodejs ]; then
    export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
fi
