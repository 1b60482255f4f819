# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the packaging tests. validate_metainfo FILE: appstreamcli's
# validation, failing on any error or warning but the accepted ones below.
#
# Accepted: url-homepage-missing. The program has no home page to name;
# appstreamcli 1.0 asks for one with a warning (which fails its validation),
# 0.16 does not ask.
ACCEPTED_APPSTREAM_ISSUES="url-homepage-missing"

validate_metainfo() { # FILE
    local report status=0 issues
    report=$(appstreamcli validate --no-net --no-color "$1" 2>&1) || status=$?
    printf '%s\n' "$report"
    # Lines as "W: ID:LINE: TAG DETAIL"; errors and warnings only.
    issues=$(awk '/^[EW]: / { print $3 }' <<<"$report" | sort -u)
    for accepted in $ACCEPTED_APPSTREAM_ISSUES; do
        issues=$(grep -vxF "$accepted" <<<"$issues" || true)
    done
    if [ -n "$issues" ]; then
        echo "FAIL: appstreamcli validate: $(tr '\n' ' ' <<<"$issues")" >&2
        return 1
    fi
    # A failure with no error or warning listed is one this cannot read.
    if [ "$status" -ne 0 ] && ! grep -qE '^[EW]: ' <<<"$report"; then
        echo "FAIL: appstreamcli validate failed (exit $status)" >&2
        return 1
    fi
}
