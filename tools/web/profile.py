#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Where a page's time to its first frame goes, from Chromium's own sampling
profiler: one fresh load of SITE's PAGE from 127.0.0.1 (as measure.py loads
it), sampled every 100 us from navigation until READY holds, and the
main thread's samples summed by phase: the page's own script, Qt's start
(the application object, its fonts, the platform), the window built (its
forms and controls), showing and painting it, the browser's garbage
collector and work outside scripts, and idle time (waiting for the network
or for the next frame). A phase is the outermost function of a sample's
stack that names one, so a paint inside the window's constructor counts to
the constructor. The program needs its function names for the split: link
it with --profiling-funcs. Then the heaviest functions by their own time and, of the
program's, with what they call,
and the resource and mark times of the load.

Usage: profile.py SITE [PAGE] [READY]
PAGE is the page's path (index.html); READY a script expression
(document.body?.dataset.state === 'running')."""
import collections
import os
import re
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
sys.path.insert(0, os.path.join(here, "..", "..", "web", "tests"))
import serve  # noqa: E402
from browser import Browser  # noqa: E402

# Outermost match wins; checked in this order for each frame.
PHASES = [
    ("window built", re.compile(r"TCalc::TCalc|setupUi|CreateForm|TForm::TForm|loadForm")),
    ("window shown and painted", re.compile(
        r"QWidget::show|QWidget::setVisible|QWidgetRepaintManager|QWasmCompositor|QWasmBackingStore"
        r"|QWidgetPrivate::(show|paint|drawWidget)|QApplication::notify.*Paint|QWasmWindow::|requestUpdate")),
    ("Qt's start", re.compile(
        r"QApplication::QApplication|QGuiApplication|QCoreApplication|QWasmIntegration|QWasmFontDatabase"
        r"|QFontDatabase|registerCarriedFonts|__wasm_call_ctors")),
]
SPECIAL = {"(idle)": "idle", "(garbage collector)": "garbage collector", "(program)": "browser, outside scripts"}


def load(site, page, ready):
    with serve.serving(site) as url, Browser(640, 640) as browser:
        browser.call("Network.setCacheDisabled", cacheDisabled=True)
        browser.call("Profiler.enable")
        browser.call("Profiler.setSamplingInterval", interval=100)
        browser.call("Profiler.start")
        browser.open(url + page)
        browser.wait_for(ready, 120)
        profile = browser.call("Profiler.stop")["profile"]
        timing = browser.evaluate("""({
          resources: performance.getEntriesByType("resource").map(
            (e) => [e.name.split("/").pop(), e.startTime, e.responseEnd]),
          marks: performance.getEntriesByType("mark").map((e) => [e.name, e.startTime]),
          navigation: performance.timeOrigin })""")
    return profile, timing


def phase_of(stack):
    """stack: frames from the root out to the leaf."""
    for frame in stack:
        name = frame["functionName"]
        for phase, pattern in PHASES:
            if pattern.search(name):
                return phase
    leaf = stack[-1]
    if leaf["functionName"] in SPECIAL:
        return SPECIAL[leaf["functionName"]]
    if any(frame["url"].endswith((".html", "/")) for frame in stack):
        return "page's script"
    if any(frame["url"].endswith(".wasm") or frame["url"].startswith("wasm://") for frame in stack):
        return "program, other"
    return "scripts, other"


def main():
    site = sys.argv[1]
    page = sys.argv[2] if len(sys.argv) > 2 else "index.html"
    ready = sys.argv[3] if len(sys.argv) > 3 else "document.body?.dataset.state === 'running'"
    profile, timing = load(site, page, ready)
    nodes = {node["id"]: node for node in profile["nodes"]}
    parent = {}
    for node in profile["nodes"]:
        for child in node.get("children", []):
            parent[child] = node["id"]

    def stack(node_id):
        frames = []
        while node_id is not None:
            frames.append(nodes[node_id]["callFrame"])
            node_id = parent.get(node_id)
        return frames[::-1][1:]  # without the root

    phases = collections.Counter()
    own = collections.Counter()
    inclusive = collections.Counter()
    stacks = {}
    for sample, delta in zip(profile["samples"], profile["timeDeltas"][1:] + [0]):
        if sample not in stacks:
            stacks[sample] = stack(sample) or [{"functionName": "(root)", "url": ""}]
        frames = stacks[sample]
        phases[phase_of(frames)] += delta / 1000
        own[frames[-1]["functionName"] or "(anonymous)"] += delta / 1000
        for name in {frame["functionName"] for frame in frames if frame["url"].endswith(".wasm")
                     or frame["url"].startswith("wasm")}:
            inclusive[name] += delta / 1000
    total = sum(phases.values())
    print(f"main thread, navigation to first frame: {total:.0f} ms sampled")
    for phase, ms in phases.most_common():
        print(f"  {ms:8.1f} ms  {100 * ms / total:5.1f}%  {phase}")
    print("heaviest functions by own time:")
    for name, ms in own.most_common(25):
        print(f"  {ms:8.1f} ms  {name[:110]}")
    print("the program's heaviest functions with what they call:")
    for name, ms in inclusive.most_common(int(os.environ.get("TOP", 40))):
        print(f"  {ms:8.1f} ms  {name[:110]}")
    print("resources (start, end, ms from navigation):")
    for name, start, end in timing["resources"]:
        print(f"  {start:8.1f} {end:8.1f}  {name}")
    for name, time in timing["marks"]:
        print(f"  mark {name}: {time:.1f} ms")


if __name__ == "__main__":
    main()
