#!/bin/bash
# SPDX-License-Identifier: MIT
# The Linux download where its users are: unpacked in fresh minimal Debian
# 12, 13 and testing systems that have no Qt (tools/release/debian-system.sh,
# each a system of its own, kept in the cache), and used there
# (tools/linux/in-system.sh); then the window's pictures from the three
# compared: the same pixels in each, and against the packaged build's
# (docs/screenshot.png) the share of pixels that differ, printed.
# Pictures and logs are left in RESULTS/RELEASE. Needs root.
# Usage: test.sh ARCHIVE RESULTS
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
archive=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
results=$2
case $archive in "$root"/*) ;; *) echo "$0: the archive must lie in the project, which the systems see" >&2; exit 2 ;; esac
mkdir -p "$results"
results=$(cd "$results" && pwd)
releases=(bookworm trixie testing)
started=$SECONDS
for release in "${releases[@]}"; do
    rm -rf "${results:?}/$release"
    mkdir -p "$results/$release"
    release_started=$SECONDS
    # The project is at /project in the system; the results are shared.
    tools=/project/${here#"$root"/}
    "$root/tools/release/debian-system.sh" --name linux-download --share "$results/$release" "$release" \
        "$tools/in-system.sh" "/project/${archive#"$root"/}" "$results/$release"
    echo "$release: $((SECONDS - release_started)) s" >&2
done

first=$results/${releases[0]}/screenshot.png
for release in "${releases[@]:1}"; do
    differ=$(compare -metric AE "$first" "$results/$release/screenshot.png" null: 2>&1 || true)
    [ "$differ" = 0 ] || { echo "FAIL: $release's window differs from ${releases[0]}'s in $differ pixels" >&2; exit 1; }
done
packaged=$(compare -metric AE "$first" "$root/docs/screenshot.png" null: 2>&1 || true)
size=$(identify -format '%w %h' "$first")
[ "$size" = "$(identify -format '%w %h' "$root/docs/screenshot.png")" ] \
    || { echo "FAIL: the window is $size, the packaged build's $(identify -format '%wx%h' "$root/docs/screenshot.png")" >&2; exit 1; }
echo "the window: the same pixels in ${releases[*]}; $packaged of $(awk -v s="$size" 'BEGIN { split(s, d, " "); print d[1] * d[2] }') differ from the packaged build's (docs/screenshot.png)"
echo "the download in fresh Debian systems: every check passed in $((SECONDS - started)) s"
