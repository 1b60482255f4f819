# SPDX-License-Identifier: MIT
"""Drives Debian's headless Chromium through its DevTools protocol: a page
opened at a given size and device scale, mouse and keys sent to it, scripts
evaluated in it, pictures of it taken, and every request, console message and
uncaught error it makes kept for the tests to look at."""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket


class BrowserError(Exception):
    pass


def until(condition, seconds, what):
    """Polls condition until it returns something true, for up to seconds."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise BrowserError(f"timed out after {seconds} s waiting for {what}")
        time.sleep(0.05)


def chromium_path():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


class Browser:
    def __init__(self, width, height, scale=1, mobile=False):
        self.profile = tempfile.mkdtemp(prefix="web-test-profile-")
        arguments = [chromium_path(), "--headless", "--remote-debugging-port=0",
                     f"--user-data-dir={self.profile}", "--no-first-run", "--no-default-browser-check",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--disable-extensions", "--disable-default-apps", "--mute-audio",
                     # a page navigated away from is closed, not kept to come back to
                     "--disable-back-forward-cache", "about:blank"]
        if os.geteuid() == 0:
            arguments.insert(1, "--no-sandbox")  # Chromium refuses to start sandboxed as root
        self.process = subprocess.Popen(arguments, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.events = []
        self.next_id = 0
        try:
            port_file = os.path.join(self.profile, "DevToolsActivePort")
            port = until(lambda: os.path.exists(port_file) and open(port_file).readline().strip(), 30,
                         "Chromium's DevTools port")
            pages = until(lambda: [t for t in self.targets(port) if t["type"] == "page"], 30, "a page")
            self.socket = websocket.create_connection(pages[0]["webSocketDebuggerUrl"], timeout=30,
                                                      suppress_origin=True)
            for domain in ("Page", "Runtime", "Network", "Log"):
                self.call(f"{domain}.enable")
            self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                      deviceScaleFactor=scale, mobile=mobile)
            if mobile:
                self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
            self.call("Emulation.setFocusEmulationEnabled", enabled=True)
        except BaseException:
            self.close()
            raise

    @staticmethod
    def targets(port):
        try:
            with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=5) as answer:
                return json.load(answer)
        except OSError:
            return []

    def close(self):
        if getattr(self, "socket", None):
            self.socket.close()
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise BrowserError(f"{method}: {message['error']}")
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def drain(self):
        """Takes in the events that arrived while nothing was asked."""
        self.call("Runtime.evaluate", expression="0")

    def evaluate(self, expression, wait_promise=False):
        result = self.call("Runtime.evaluate", expression=expression, awaitPromise=wait_promise,
                           returnByValue=True, userGesture=True)
        if "exceptionDetails" in result:
            raise BrowserError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def open(self, url):
        self.call("Browser.grantPermissions", origin=url.split("/", 3)[0] + "//" + url.split("/", 3)[2],
                  permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        self.call("Page.navigate", url=url)

    def wait_for(self, expression, seconds=30):
        # Just after a navigation the new document may have no body yet:
        # conditions on it are written document.body?.… A condition may be
        # a promise, waited for.
        return until(lambda: self.evaluate(expression, wait_promise=True), seconds, expression)

    def click(self, x, y, button="left"):
        held = {"left": 1, "right": 2}[button]
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button,
                      buttons=0 if kind == "mouseReleased" else held, clickCount=1)

    def tap(self, x, y):
        """A finger's touch, in the page's CSS pixels."""
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def key(self, key, code, key_code, text="", modifiers=0):
        """One key pressed and released; modifiers: 2 Ctrl, 8 Shift."""
        self.call("Input.dispatchKeyEvent", type="keyDown", key=key, code=code, windowsVirtualKeyCode=key_code,
                  text=text, unmodifiedText=text, modifiers=modifiers)
        self.call("Input.dispatchKeyEvent", type="keyUp", key=key, code=code, windowsVirtualKeyCode=key_code,
                  modifiers=modifiers)

    def type(self, text):
        for character in text:
            if character.isdigit():
                self.key(character, f"Digit{character}", ord(character), character)
            elif character == "-":
                self.key("-", "Minus", 189, "-")
            else:
                raise ValueError(f"no key for {character!r}")

    def control(self, letter):
        self.key(letter, f"Key{letter.upper()}", ord(letter.upper()), modifiers=2)

    def clipboard(self):
        return self.evaluate("navigator.clipboard.readText()", wait_promise=True)

    def accessibility_ignored(self, selector):
        """Whether the element is left out of what assistive technology reads."""
        root = self.call("DOM.getDocument")["root"]["nodeId"]
        node = self.call("DOM.querySelector", nodeId=root, selector=selector)["nodeId"]
        nodes = self.call("Accessibility.getPartialAXTree", nodeId=node, fetchRelatives=False)["nodes"]
        return all(n.get("ignored") for n in nodes)

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as file:
            file.write(base64.b64decode(data))

    # What the page did, from the events kept.
    def requests(self):
        self.drain()
        return [e["params"]["request"]["url"] for e in self.events if e["method"] == "Network.requestWillBeSent"]

    def errors(self):
        self.drain()
        found = []
        for event in self.events:
            params = event["params"]
            if event["method"] == "Runtime.exceptionThrown":
                found.append(params["exceptionDetails"].get("exception", {}).get("description")
                             or params["exceptionDetails"].get("text"))
            elif event["method"] == "Runtime.consoleAPICalled" and params["type"] in ("error", "assert"):
                found.append(" ".join(str(a.get("value", a.get("description"))) for a in params["args"]))
            elif event["method"] == "Log.entryAdded" and params["entry"]["level"] == "error":
                found.append(params["entry"]["text"])
        return found

    def console(self, kinds=None):
        """The console's messages, of the given kinds ("log", "warning", ...) or all."""
        self.drain()
        return [" ".join(str(a.get("value", a.get("description"))) for a in e["params"]["args"])
                for e in self.events if e["method"] == "Runtime.consoleAPICalled"
                and (kinds is None or e["params"]["type"] in kinds)]
