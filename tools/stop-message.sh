# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by each of the project's scripts right after its `set -e...`: a
# command that stops the script names the script, the line and what it ran
# before the exit code. Functions and subshells inherit the trap (-E); a
# command substitution without errexit, which goes on, says nothing.
set -E
stop_status=0
trap 'stop_status=$?; [[ $- != *e* ]] || printf "%s: line %s: %s: stopped with exit code %s\n" \
    "${BASH_SOURCE[0]:-$0}" "$LINENO" "$BASH_COMMAND" "$stop_status" >&2' ERR
