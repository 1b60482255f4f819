# SPDX-License-Identifier: MIT
"""The table of expected reports, estimate/tests/reports.txt: for each case
what is set in a cleared window and every line "Подсчитать" then writes."""
import os

REPORTS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "estimate", "tests",
                            "reports.txt")


def report_cases(path=REPORTS_FILE):
    """{name: {"boxes": [n...], "variant": n, "fields": [text x 4], "lines": [line...]}}"""
    cases, case = {}, None
    with open(path, encoding="utf-8") as table:
        for line in table.read().split("\n"):
            if not line or line.startswith("#"):
                continue
            if line.startswith("case "):
                case = cases[line[5:]] = {"boxes": [], "variant": 1, "fields": [""] * 4, "lines": []}
            elif case is None:
                raise ValueError(f"{path}: no case before {line!r}")
            elif line.startswith("> "):
                case["lines"].append(line[2:])
            elif line.startswith("boxes "):
                case["boxes"] = [int(n) for n in line[6:].split(" ")]
            elif line.startswith("variant "):
                case["variant"] = int(line[8:])
            elif len(line) >= 7 and line.startswith("field ") and line[6] in "1234" and line[7:8] in ("", " "):
                case["fields"][int(line[6]) - 1] = line[8:]
            else:
                raise ValueError(f"{path}: cannot read {line!r}")
    return cases


def expected_report(name):
    """The lines of the report recorded for the case NAME."""
    return report_cases()[name]["lines"]
