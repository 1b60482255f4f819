#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What the site costs, against the one-label window built and served the
same way: the bytes a browser transfers (the brotli copies), and the time from
navigation to the first whole frame in headless Chromium, the median of RUNS
fresh loads from 127.0.0.1, split where the time goes: the .wasm received,
compiled and started (streaming, as it arrives), and the program's own start
up to its first whole frame. Then the calculator's first frame over a
throttled network (20 Mbit/s, 40 ms), and on a second visit, when its
service worker has kept the site and the browser the compiled module,
against the first. Prints the figures; asserts nothing.

Usage: measure.py SITE LABEL_SITE [RUNS]"""
import contextlib
import os
import statistics
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
sys.path.insert(0, os.path.join(here, "..", "..", "web", "tests"))
import serve  # noqa: E402
from browser import Browser, chromium_path  # noqa: E402


def sizes(site):
    """Bytes as stored, gzip and brotli, of what the page loads."""
    found = {}
    for name in sorted(os.listdir(site)):
        path = os.path.join(site, name)
        if name.endswith((".br", ".gz")) or not os.path.isfile(path):
            continue
        found[name] = tuple(os.path.getsize(p) if os.path.exists(p) else os.path.getsize(path)
                            for p in (path, path + ".gz", path + ".br"))
    return found


# Marks the moment the module is compiled and instantiated, for the split.
INSTANTIATED_MARK = """
for (const name of ["instantiateStreaming", "instantiate"]) {
  const original = WebAssembly[name];
  WebAssembly[name] = function (...args) {
    return original.apply(this, args).then((result) => {
      performance.mark("instantiated");
      return result;
    });
  };
}
"""

STAY = float(os.environ.get("STAY", 10))
PHASES = """({
  received: performance.getEntriesByType("resource").find((e) => e.name.endsWith(".wasm")).responseEnd,
  instantiated: performance.getEntriesByName("instantiated")[0].startTime,
  frame: performance.getEntriesByName("first-frame")[0].startTime,
})"""


# Fresh loads take nothing from the browser's cache, and keep no service
# worker from one load to the next.
FRESH = [("Network.setCacheDisabled", {"cacheDisabled": True})]
NO_WORKER = "navigator.serviceWorker.register = () => Promise.reject(new Error('not kept while measured'));"
THROTTLE = [("Network.emulateNetworkConditions", {
    "offline": False, "latency": 40, "downloadThroughput": 20e6 / 8, "uploadThroughput": 20e6 / 8})]


def first_frames(sites, runs, conditions=FRESH, second_visit=False):
    """Each site's loads' phases, the sites loaded in turn, so that a change
    in the machine's load falls on all alike. Second visits come after one
    first visit that stays a while, as a person would: its service worker
    keeps the site, and the browser keeps the compiled module once it is
    optimised."""
    times = [[] for _ in sites]
    with contextlib.ExitStack() as stack:
        urls = [stack.enter_context(serve.serving(site)) for site in sites]
        browser = stack.enter_context(Browser(640, 640))
        browser.call("Page.addScriptToEvaluateOnNewDocument", source=INSTANTIATED_MARK)
        if not second_visit:
            browser.call("Page.addScriptToEvaluateOnNewDocument", source=NO_WORKER)
        for run in range(runs + 1):  # the first load warms the browser itself
            for url, loads in zip(urls, times):
                for method, params in conditions:  # set again: a new page's process may not keep them
                    browser.call(method, **params)
                browser.open(url)
                browser.wait_for("document.body?.dataset.state === 'running'", 120)
                if second_visit and run == 0:
                    browser.wait_for("navigator.serviceWorker.controller !== null", 60)
                    time.sleep(STAY)
                loads.append(browser.evaluate(PHASES))
                browser.call("Page.navigate", url="about:blank")
    return [loads[1:] for loads in times]


def report(name, loads):
    times = [load["frame"] for load in loads]
    median = statistics.median(times)
    print(f"first whole frame, {name}: median {median:.0f} ms "
          f"(min {min(times):.0f}, max {max(times):.0f}, {len(loads)} loads)")
    received = statistics.median(load["received"] for load in loads)
    compiled = statistics.median(load["instantiated"] - load["received"] for load in loads)
    started = statistics.median(load["frame"] - load["instantiated"] for load in loads)
    print(f"  .wasm received at {received:.0f} ms, compiled and instantiated {compiled:.0f} ms later, "
          f"first frame {started:.0f} ms after that (medians)")
    return median


def main():
    site, label_site = sys.argv[1:3]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    totals = {}
    for name, directory in (("calculator", site), ("one-label window", label_site)):
        found = sizes(directory)
        print(f"{name}: {directory}")
        loaded = {file: found[file] for file in found if file.endswith((".html", ".js", ".wasm"))
                  and file != "service-worker.js"}  # fetched after the first frame
        for file, (raw, gz, br) in loaded.items():
            print(f"  {file:24} {raw:>10,} B   gzip {gz:>10,} B   brotli {br:>10,} B")
        totals[name] = sum(br for _, _, br in loaded.values())
        print(f"  transferred (brotli: page, .js, .wasm): {totals[name]:,} B")
    ratio = totals["calculator"] / totals["one-label window"]
    print(f"transferred size, calculator / one-label window: {ratio:.3f} (goal <= 1.10)")
    if not chromium_path():
        print("time to first frame: not measured, no chromium")
        return
    calculator, one_label = first_frames([site, label_site], runs)
    medians = {"calculator": report("calculator", calculator),
               "one-label window": report("one-label window", one_label)}
    ratio = medians["calculator"] / medians["one-label window"]
    print(f"time to first frame, calculator / one-label window: {ratio:.3f} (goal <= 1.06)")
    second = report("calculator, second visit", first_frames([site], runs, [], second_visit=True)[0])
    print(f"time to first frame, second visit / first, on 127.0.0.1: {second / medians['calculator']:.3f}")
    throttled_runs = max(3, runs // 2)
    first = report("calculator, throttled to 20 Mbit/s and 40 ms", first_frames([site], throttled_runs, FRESH + THROTTLE)[0])
    second = report("calculator, second visit, throttled", first_frames([site], throttled_runs, THROTTLE, True)[0])
    print(f"time to first frame, second visit / first, throttled: {second / first:.3f} (goal <= 0.5)")

if __name__ == "__main__":
    main()
