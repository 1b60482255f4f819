#!/usr/bin/env python3
"""What the site costs, against the one-label window built and served the
same way: the bytes a browser transfers (the brotli copies), and the time from
navigation to the first whole frame in headless Chromium, the median of RUNS
fresh loads from 127.0.0.1, split where the time goes: the .wasm received,
compiled and started (streaming, as it arrives), and the program's own start
up to its first whole frame. Prints the figures; asserts nothing.

Usage: measure.py SITE LABEL_SITE [RUNS]"""
import os
import statistics
import sys
import threading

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

PHASES = """({
  received: performance.getEntriesByType("resource").find((e) => e.name.endsWith(".wasm")).responseEnd,
  instantiated: performance.getEntriesByName("instantiated")[0].startTime,
  frame: performance.getEntriesByName("first-frame")[0].startTime,
})"""


def first_frames(site, runs):
    server = serve.make_server(site)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    times = []
    try:
        with Browser(640, 640) as browser:
            browser.call("Network.setCacheDisabled", cacheDisabled=True)
            browser.call("Page.addScriptToEvaluateOnNewDocument", source=INSTANTIATED_MARK)
            for _ in range(runs + 1):  # the first load warms the browser itself
                browser.open(url)
                browser.wait_for("document.body?.dataset.state === 'running'", 60)
                times.append(browser.evaluate(PHASES))
                browser.call("Page.navigate", url="about:blank")
    finally:
        server.shutdown()
        server.server_close()
    return times[1:]


def main():
    site, label_site = sys.argv[1:3]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    totals = {}
    for name, directory in (("calculator", site), ("one-label window", label_site)):
        found = sizes(directory)
        print(f"{name}: {directory}")
        for file, (raw, gz, br) in found.items():
            if file.endswith((".html", ".js", ".wasm")):
                print(f"  {file:24} {raw:>10,} B   gzip {gz:>10,} B   brotli {br:>10,} B")
        totals[name] = sum(br for file, (_, _, br) in found.items() if file.endswith((".html", ".js", ".wasm")))
        print(f"  transferred (brotli: page, .js, .wasm): {totals[name]:,} B")
    ratio = totals["calculator"] / totals["one-label window"]
    print(f"transferred size, calculator / one-label window: {ratio:.3f} (goal <= 1.10)")
    if not chromium_path():
        print("time to first frame: not measured, no chromium")
        return
    frames = {name: first_frames(directory, runs) for name, directory in (("calculator", site),
                                                                         ("one-label window", label_site))}
    medians = {}
    for name, loads in frames.items():
        times = [load["frame"] for load in loads]
        medians[name] = statistics.median(times)
        print(f"first whole frame, {name}: median {medians[name]:.0f} ms "
              f"(min {min(times):.0f}, max {max(times):.0f}, {runs} loads)")
        received = statistics.median(load["received"] for load in loads)
        compiled = statistics.median(load["instantiated"] - load["received"] for load in loads)
        started = statistics.median(load["frame"] - load["instantiated"] for load in loads)
        print(f"  .wasm received at {received:.0f} ms, compiled and instantiated {compiled:.0f} ms later, "
              f"first frame {started:.0f} ms after that (medians)")
    ratio = medians["calculator"] / medians["one-label window"]
    print(f"time to first frame, calculator / one-label window: {ratio:.3f} (goal <= 1.06)")


if __name__ == "__main__":
    main()
