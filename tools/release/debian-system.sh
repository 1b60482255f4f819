#!/bin/bash
# SPDX-License-Identifier: MIT
# Makes a minimal Debian system of one release and runs a command in it, with
# this project's folder at /project (read-only). Usage:
#   debian-system.sh [--clone] [--share DIR]... RELEASE [COMMAND [ARGUMENT...]]
#   debian-system.sh --mirror [APT_DIR]     the archive it makes systems from
# RELEASE is a suite or code name (bookworm, trixie, testing, sid) or a
# release number (12, 13). The command defaults to an interactive shell.
# With --clone, it runs in a fresh clone of the project's committed state,
# made in the system at /root/trevalon-calc (the previous one removed).
# Each --share DIR (an absolute path) is this machine's folder DIR, writable,
# at the same path in the system, so that what is built there under it (with
# the paths inside it) is used here as it is. With --name NAME the system is
# one of its own, kept as RELEASE-NAME, so that what one use installs into
# it stays out of the others'.
#
# The system is made with `debootstrap --variant=minbase` from the Debian
# archive this machine's apt sources name, and kept under the cache
# (the cache folder of tools/web/env.sh, debian-system/RELEASE)
# for the next run; what is installed into it stays. It is made afresh where
# absent, and brought up to date with apt when its last update is older than
# DEBIAN_SYSTEM_MAX_AGE_DAYS (1). One run at a time uses a given system.
#
# The command gets a clean environment, but for WARNINGS_AS_ERRORS and JOBS
# where set. It runs in private mount and process namespaces: every mount made
# for it, and every process it leaves behind, ends with it, however it ends.
# Needs root.
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"

# The inner half, first process of the new namespaces: mounts, then the
# command in the system. The mounts are private to these namespaces.
if [ "${1:-}" = --inside ]; then
    root=$2 project=$3 shares=$4
    shift 4
    # The system's root a mount point of its own, as a root is: a command
    # that makes a system in turn (unshare's private propagation) needs it.
    mount --bind "$root" "$root"
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    mount --bind "$project" "$root/project"
    mount -o remount,bind,ro "$root/project"
    while IFS= read -r dir; do
        [ -n "$dir" ] || continue
        mkdir -p "$root$dir"
        mount --bind "$dir" "$root$dir"
    done <<<"$shares"
    # In the foreground, so that a terminal stays the command's; this shell
    # stays PID 1 (the command is not), and once it ends, so does every
    # process left in the namespace.
    status=0
    # A clean environment but for the build settings a caller gives.
    chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        ${WARNINGS_AS_ERRORS:+WARNINGS_AS_ERRORS=$WARNINGS_AS_ERRORS} ${JOBS:+JOBS=$JOBS} "$@" || status=$?
    exit "$status"
fi

# The Debian archive the machine's own apt sources name (one-line or deb822),
# whichever of the files exist. Under APT_DIR (/etc/apt) where given.
mirror() { # [APT_DIR]
    local file apt=${1:-/etc/apt}
    for file in "$apt/sources.list" "$apt"/sources.list.d/*.list "$apt"/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        case $file in
        *.sources) awk '/^URIs:/ { for (i = 2; i <= NF; i++) print $i }' "$file" ;;
        *) sed -n 's/^deb \(\[[^]]*\] \)\{0,1\}\([^ ]*\) .*/\2/p' "$file" ;;
        esac
    done | grep -E -m 1 '/debian/?$' | sed 's,/*$,,' || true
}

# --mirror [APT_DIR]: that archive, printed (empty where none is named).
if [ "${1:-}" = --mirror ]; then
    mirror "${2:-}"
    exit 0
fi

usage() { echo "usage: $0 [--clone] [--share DIR]... [--name NAME] RELEASE [COMMAND [ARGUMENT...]] | --mirror [APT_DIR]" >&2; exit 2; }
clone="" shares="" name=""
while [ $# -gt 0 ]; do
    case $1 in
    --clone) clone=1; shift ;;
    --name)
        case ${2:-} in *[!a-z0-9-]* | '') usage ;; esac
        name=-$2
        shift 2 ;;
    --share)
        case ${2:-} in /?*) ;; *) usage ;; esac
        [ -d "$2" ] || { echo "$0: no folder $2" >&2; exit 1; }
        shares+=$(cd "$2" && pwd -P)$'\n'
        shift 2 ;;
    *) break ;;
    esac
done
[ $# -ge 1 ] || usage
release=$1
shift
case $release in
12) release=bookworm ;;
13) release=trixie ;;
14) release=forky ;;
*[!a-z-]* | '') usage ;;
esac
[ "$(id -u)" -eq 0 ] || { echo "$0: needs root (debootstrap, chroot, mounts)" >&2; exit 1; }
for tool in debootstrap unshare chroot flock; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$0: not installed: $tool" >&2; exit 1; }
done

project=$(cd "$(dirname "$0")/../.." && pwd)
source "$project/tools/web/env.sh"
cache=$CACHE/debian-system
root=$cache/$release$name
mkdir -p "$cache"
say() { printf 'debian-system: %s\n' "$*" >&2; }

# Archive files of a suite that is not a release (testing, sid) may be past
# their Valid-Until against this clock.
apt_settings() {
    case $release in
    testing | unstable | sid | forky | experimental)
        echo 'Acquire::Check-Valid-Until "false";' >"$1/etc/apt/apt.conf.d/90valid-until" ;;
    esac
    # No recommended packages, as build.sh installs them, and no questions.
    echo 'APT::Install-Recommends "false";' >"$1/etc/apt/apt.conf.d/90no-recommends"
}

make_system() {
    local archive fresh
    archive=$(mirror)
    [ -n "$archive" ] || { say "no Debian archive in this machine's apt sources"; exit 1; }
    fresh=$cache/.$release$name.new
    rm -rf "$fresh"
    say "making $release$name from $archive"
    debootstrap --variant=minbase --include=git,ca-certificates "$release" "$fresh" "$archive" \
        >"$cache/$release$name.debootstrap.log" 2>&1 \
        || { tail -n 20 "$fresh/debootstrap/debootstrap.log" "$cache/$release$name.debootstrap.log" >&2 2>/dev/null; exit 1; }
    apt_settings "$fresh"
    echo "trevalon-$release" >"$fresh/etc/hostname"
    date -u +%s >"$fresh/.updated"
    rm -rf "$root"
    mv "$fresh" "$root"
}

# Runs the rest of the arguments in the system, in new mount and PID
# namespaces; the first process there is this script's inner half.
enter() {
    cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
    mkdir -p "$root/project"
    unshare --mount --pid --fork --propagation private -- "$0" --inside "$root" "$project" "$shares" "$@"
}

exec 9>"$cache/$release$name.lock"
if ! flock -n 9; then
    say "waiting for another run in $release$name to end"
    flock 9
fi
if ! [ -x "$root/usr/bin/apt-get" ] || ! [ -s "$root/.updated" ]; then
    make_system
elif [ $(( $(date -u +%s) - $(cat "$root/.updated") )) -gt $(( ${DEBIAN_SYSTEM_MAX_AGE_DAYS:-1} * 86400 )) ]; then
    say "updating $release$name"
    enter sh -c 'apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get full-upgrade -y -q' \
        >"$cache/$release$name.update.log" 2>&1 || { tail -n 20 "$cache/$release$name.update.log" >&2; exit 1; }
    date -u +%s >"$root/.updated"
fi
[ $# -gt 0 ] || set -- /bin/bash -l
if [ -n "$clone" ]; then
    set -- /bin/sh -c 'rm -rf /root/trevalon-calc && git clone -q /project /root/trevalon-calc &&
        cd /root/trevalon-calc && exec "$@"' sh "$@"
fi
enter "$@"
