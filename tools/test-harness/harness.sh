# shellcheck shell=bash
# Sourced by the test scripts. require TOOL...: ends the script with 77, the
# code ctest reports as a skip, naming the tools that are not installed.
require() {
    local tool missing=()
    for tool; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "SKIP: not installed: ${missing[*]}" >&2
    exit 77
}
