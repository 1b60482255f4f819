#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The calculator's page in headless Chromium, used as a person would: boxes
ticked, counts typed, variants chosen, "Подсчитать" and "Очистить" pressed,
and each report copied out of the pane and compared with the table of
expected reports (estimate/tests/reports.txt) the other tests read; the page asks nothing of any other address and logs no
error; Shift+F10 opens the menu of a field and the pane; "Выход" closes the
calculator and the page offers to start it again; a handler's failure in the
test build shows the error box, and a right click there opens Qt's context
menu in Russian.

Usage: page_test.py SITE FAULT_SITE FORM_FILE SCREENSHOT_DIR [unittest options]"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "web"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "test-harness"))
from browser import Browser, BrowserError, chromium_path, until  # noqa: E402
from qt_texts import translations  # noqa: E402
from recorded_reports import expected_report  # noqa: E402
import serve  # noqa: E402

SITE, FAULT_SITE, FORM_FILE, SCREENSHOTS = sys.argv[1:5]
WIDTH, HEIGHT = 520, 523


def control_rects(form_file):
    """Each control's rectangle within the window, from the form description."""
    rects = {}

    def walk(widget, left, top, is_form):
        rect = widget.find("./property[@name='geometry']/rect")
        x, y, w, h = (int(rect.find(k).text) for k in ("x", "y", "width", "height"))
        if is_form:
            x = y = 0
        rects[widget.get("name")] = (left + x, top + y, w, h)
        for child in widget.findall("./widget") + widget.findall("./layout/item/widget"):
            walk(child, left + x, top + y, False)

    walk(ElementTree.parse(form_file).getroot().find("widget"), 0, 0, True)
    return rects


RECTS = control_rects(FORM_FILE)
# The test build's form, whose button "Own" fails.
FAULT_RECTS = control_rects(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "vcl", "tests", "forms",
                                         "buttons.ui"))
# The size of the window's own font, in points.
FORM_POINT_SIZE = int(ElementTree.parse(FORM_FILE).getroot().find(
    "widget/property[@name='font']/font/pointsize").text)


# The canvases Qt draws its windows into, among the elements it makes in the
# page's element for its screen (behind a shadow root); a popup (a menu) is a
# window of its own. The main window's is the largest.
WINDOW_CANVASES = ("[...document.getElementById('window').querySelectorAll('*')].flatMap("
                   "(e) => e.shadowRoot ? [...e.shadowRoot.querySelectorAll('canvas')] : [])")
WINDOW_CANVAS = WINDOW_CANVASES + ".sort((a, b) => b.width - a.width)[0]"
# How many of Qt's windows are drawn on the page: the main window, and a menu
# while one is open.
SHOWN_CANVASES = WINDOW_CANVASES + ".filter((c) => c.getClientRects().length > 0).length"


def caption_sizes(form_file):
    """The point size of each check box's, option button's and label's caption."""
    root = ElementTree.parse(form_file).getroot()
    form_size = int(root.find("widget/property[@name='font']/font/pointsize").text)
    sizes = {}
    for widget in root.iter("widget"):
        if widget.get("class") in ("TCheckBox", "TRadioButton", "TLabel"):
            size = widget.find("./property[@name='font']/font/pointsize")
            sizes[widget.get("name")] = int(size.text) if size is not None else form_size
    return sizes


CAPTIONS = caption_sizes(FORM_FILE)


def caption_band(name, point_size):
    """Where a caption's letters are inked, in the window: right of a box's
    mark, across the middle of the letters, clear of an underline."""
    x, y, w, h = RECTS[name]
    letter = point_size * 4 / 3
    left = x + (23 if name.startswith(("CheckBox", "RadioButton")) else 0)
    middle = y + h / 2
    top, bottom = middle - 0.15 * letter, middle + 0.3 * letter
    # A rectangle may reach over a neighbour's edge or mark: the band ends
    # where the next thing on its row begins.
    right = min([x + w] + [other_x for other, (other_x, other_y, _, other_h) in RECTS.items()
                           if other != name and x < other_x < x + w and other_y < bottom and other_y + other_h > top])
    return [left, top, right, bottom]


def box_place(name):
    """Where a check box or option button is clicked: on its mark."""
    x, y, _, h = RECTS[name]
    return x + 8, y + h // 2


def centre(name):
    x, y, w, h = RECTS[name]
    return x + w // 2, y + h // 2


START_UP = expected_report("StartUp")

# Each navigator.clipboard.write the program makes, with its items' types and
# how it ended, and how many readText calls have answered.
WATCH_CLIPBOARD = """(() => {
    const clipboard = navigator.clipboard, write = clipboard.write.bind(clipboard);
    const readText = clipboard.readText.bind(clipboard);
    window.clipboardWrites = [];
    window.clipboardReads = 0;
    clipboard.write = (items) => {
        const entry = { types: items.map((item) => [...item.types].sort().join(" ")) };
        clipboardWrites.push(entry);
        return write(items).then(() => { entry.result = "ok"; },
                                 (error) => { entry.result = `${error.name}: ${error.message}`; throw error; });
    };
    clipboard.readText = () => readText().then((text) => { ++clipboardReads; return text; });
})()"""

# Steps: ("box", n) clicks CheckBoxn, ("variant", n) RadioButtonn,
# ("count", n, text) types into Editn, ("clear",) presses "Очистить"; then
# the report the table of expected reports records for what they set.
CASES = {
    "start-up states": ([], START_UP),
    "fireplace with health regeneration": (
        [("box", 9), ("box", 10), ("count", 1, "10")], expected_report("FireplaceWithHealth")),
    "shop variant alone": ([("clear",), ("variant", 2)], expected_report("RadioButton2")),
    "negative count of goods": (
        [("clear",), ("box", 1), ("box", 13), ("count", 4, "-5")], expected_report("NegativeCount")),
    "clear empties the counts too": (
        [("box", 10), ("count", 1, "7"), ("clear",)], expected_report("NothingChosen")),
    "every row, arena, count 1": (
        [("box", n) for n in (2, 4, 5, 7, 8, 9, 10, 11, 12, 13, 15)] + [("variant", 6)]
        + [("count", n, "1") for n in (1, 2, 3, 4)],
        expected_report("EveryRow")),
}


class CalculatorPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.url = cls.enterClassContext(serve.serving(SITE))

    def open(self, scale=1, width=WIDTH + 64, height=HEIGHT + 64, mobile=False):
        browser = Browser(width, height, scale, mobile)
        self.addCleanup(browser.close)
        browser.open(self.url)
        browser.wait_for("document.body?.dataset.state === 'running'")
        return browser

    def canvas_origin(self, browser):
        return browser.evaluate("(r => [r.left, r.top])(document.getElementById('window').getBoundingClientRect())")

    def press(self, browser, place):
        left, top = self.canvas_origin(browser)
        browser.click(left + place[0], top + place[1])

    def read_report(self, browser, expected):
        """The pane's text as a person copies it: a click, Ctrl+A, Ctrl+C."""
        self.press(browser, centre("Edit"))
        browser.control("a")
        browser.control("c")
        text = ""

        def copied():
            nonlocal text
            text = browser.clipboard().rstrip("\n")
            return text == "\n".join(expected)
        try:
            until(copied, 5, "the report on the clipboard")
        except BrowserError:
            pass
        return text.split("\n")

    def do(self, browser, step):
        if step[0] == "box":
            self.press(browser, box_place(f"CheckBox{step[1]}"))
        elif step[0] == "variant":
            self.press(browser, box_place(f"RadioButton{step[1]}"))
        elif step[0] == "count":
            self.press(browser, centre(f"Edit{step[1]}"))
            browser.control("a")
            browser.type(step[2])
        elif step[0] == "clear":
            self.press(browser, centre("BitBtn1"))

    def test_reports(self):
        browser = self.open()
        for name, (steps, expected) in CASES.items():
            with self.subTest(name):
                browser.call("Page.reload")
                browser.wait_for("document.body?.dataset.state === 'running'")
                for step in steps:
                    self.do(browser, step)
                self.press(browser, centre("BitBtn2"))
                self.assertEqual(self.read_report(browser, expected), expected)
        self.assertEqual(browser.errors(), [])
        foreign = [url for url in browser.requests() if not url.startswith((self.url, "data:", "blob:"))]
        self.assertEqual(foreign, [], "requests to other addresses")

    def test_exit_closes_and_offers_a_new_start(self):
        browser = self.open()
        self.assertFalse(browser.accessibility_ignored("#window"))
        self.press(browser, centre("BitBtn3"))
        browser.wait_for("document.body?.dataset.state === 'stopped'", 10)
        self.assertEqual(browser.evaluate("document.getElementById('message-text').textContent"),
                         "Калькулятор закрыт.")
        # Only the closed panel: the window neither drawn nor read out.
        self.assertEqual(browser.evaluate("getComputedStyle(document.getElementById('window')).display"), "none")
        self.assertTrue(browser.accessibility_ignored("#window"))
        os.makedirs(SCREENSHOTS, exist_ok=True)
        browser.screenshot(os.path.join(SCREENSHOTS, "page-closed.png"))
        browser.evaluate("document.querySelector('#message button').click()")
        browser.wait_for("document.body?.dataset.state === 'running'")
        self.press(browser, centre("BitBtn2"))
        self.assertEqual(self.read_report(browser, START_UP), START_UP)
        self.assertEqual(browser.errors(), [])

    def test_copy_with_nothing_selected_leaves_the_clipboard_alone(self):
        browser = self.open()
        self.press(browser, centre("BitBtn2"))
        self.assertEqual(self.read_report(browser, START_UP), START_UP)  # the last text the program copied
        browser.evaluate("navigator.clipboard.writeText('прежнее')", wait_promise=True)
        for field in ("Edit1", "Edit"):  # an empty count, and the pane with its selection dropped by the click
            with self.subTest(field):
                self.press(browser, centre(field))
                browser.control("c")
                self.assertEqual(browser.clipboard(), "прежнее")
        self.assertEqual(self.read_report(browser, START_UP), START_UP)

    def copy_out(self, browser):
        """Ctrl+A, Ctrl+C in the focused field: its text, as the program's own
        write put it on the clipboard (WATCH_CLIPBOARD installed)."""
        writes = browser.evaluate("clipboardWrites.length")
        browser.control("a")
        browser.control("c")
        until(lambda: browser.evaluate(f"clipboardWrites.length > {writes} && 'result' in clipboardWrites.at(-1)"),
              5, "the program's write of the clipboard")
        return browser.clipboard().rstrip("\n")

    def open_menu(self, browser, place):
        """A right click at place, and the context menu's window drawn."""
        count = WINDOW_CANVASES + ".length"
        canvases = browser.evaluate(count)
        left, top = self.canvas_origin(browser)
        browser.click(left + place[0], top + place[1], "right")
        until(lambda: browser.evaluate(count) > canvases, 5, "the context menu")
        browser.evaluate("new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn)))",
                         wait_promise=True)

    def test_copy_writes_one_item_and_logs_nothing(self):
        """Ctrl+C in a count (plain text) and in the pane (plain text and
        HTML): the program's one write of the clipboard succeeds, nothing is
        logged, and the clipboard holds the text."""
        browser = self.open()
        self.press(browser, centre("BitBtn2"))
        self.press(browser, centre("Edit1"))
        browser.type("12")
        browser.evaluate(WATCH_CLIPBOARD)
        cases = {"a count": ("Edit1", "12", "text/plain"),
                 "the pane": ("Edit", "\n".join(START_UP), "text/html text/plain")}
        for name, (field, text, types) in cases.items():
            with self.subTest(name):
                logged = len(browser.console(("warning", "error")))
                self.press(browser, centre(field))
                self.assertEqual(self.copy_out(browser), text)
                self.assertEqual(browser.evaluate("clipboardWrites.at(-1)"), {"types": [types], "result": "ok"})
                self.assertEqual(browser.console(("warning", "error"))[logged:], [])
        # The pane's menu after the copy: its selection copied, the text pasteable.
        self.open_menu(browser, centre("Edit"))
        os.makedirs(SCREENSHOTS, exist_ok=True)
        browser.screenshot(os.path.join(SCREENSHOTS, "page-pane-menu.png"))
        browser.key("Escape", "Escape", 27)
        self.assertEqual(browser.errors(), [])

    def test_ctrl_v_pastes_into_the_pane_and_a_count(self):
        browser = self.open()
        self.press(browser, centre("BitBtn2"))
        browser.evaluate(WATCH_CLIPBOARD)
        for field, pasted in (("Edit", "вставка\nвторая строка"), ("Edit1", "75")):
            with self.subTest(field):
                browser.evaluate(f"navigator.clipboard.writeText({json.dumps(pasted)})", wait_promise=True)
                self.press(browser, centre(field))
                browser.control("a")
                browser.control("v")
                # The paste arrives a moment after the key, through the page's paste event.
                text = None

                def pasted_in():
                    nonlocal text
                    text = self.copy_out(browser)
                    return text == pasted
                try:
                    until(pasted_in, 5, "the pasted text")
                except BrowserError:
                    pass
                self.assertEqual(text, pasted)
        self.assertEqual(browser.errors(), [])

    def test_context_menu_pastes_text_the_program_did_not_copy(self):
        """Where the page may read the clipboard (the tests grant it), a press
        in the window tells the program what the clipboard holds: the empty
        pane's menu then offers Paste, its only enabled entry, taken with
        Down and Enter."""
        browser = self.open()
        browser.evaluate(WATCH_CLIPBOARD)
        browser.evaluate("navigator.clipboard.writeText('вставка')", wait_promise=True)
        self.press(browser, centre("Edit"))
        until(lambda: browser.evaluate("clipboardReads > 0"), 5, "the program's read of the clipboard")
        self.open_menu(browser, centre("Edit"))
        browser.key("ArrowDown", "ArrowDown", 40)
        browser.key("Enter", "Enter", 13, "\r")
        self.assertEqual(self.copy_out(browser), "вставка")
        self.assertEqual(browser.errors(), [])

    def test_enter_presses_the_focused_button(self):
        """Return and keypad Enter on a focused button press it; in a field,
        on a box, and Escape anywhere, nothing runs: the pane keeps what was
        typed into it, which either command would replace or empty."""
        browser = self.open()
        enter, keypad = ("Enter", "Enter", 13, "\r"), ("Enter", "NumpadEnter", 13, "\r")
        escape = ("Escape", "Escape", 27)

        def back_tab():
            browser.key("Tab", "Tab", 9, modifiers=8)

        def focus_from_pane(steps):
            """The focus `steps` controls back from the pane: «Выход»,
            «Подсчитать», «Очистить»."""
            self.press(browser, centre("Edit"))
            for _ in range(steps):
                back_tab()

        self.press(browser, centre("Edit"))
        browser.type("42")
        self.press(browser, centre("Edit1"))
        for key in (enter, keypad, escape):
            browser.key(*key)
        back_tab()  # on the box «регенерация здоровья на»
        for key in (enter, keypad, escape):
            browser.key(*key)
        for steps in (1, 2, 3):
            focus_from_pane(steps)
            browser.key(*escape)
        self.assertEqual(self.read_report(browser, ["42"]), ["42"])

        focus_from_pane(2)
        browser.key(*enter)
        self.assertEqual(self.read_report(browser, START_UP), START_UP)
        focus_from_pane(3)
        browser.key(*keypad)  # «Очистить»
        browser.key("Tab", "Tab", 9)
        browser.key(*keypad)  # «Подсчитать»
        cleared = expected_report("NothingChosen")
        self.assertEqual(self.read_report(browser, cleared), cleared)
        focus_from_pane(1)
        browser.key(*enter)
        browser.wait_for("document.body?.dataset.state === 'stopped'", 10)
        self.assertEqual(browser.errors(), [])

    def test_shift_f10_opens_the_menu_of_a_field_and_the_pane(self):
        """Shift+F10 opens the menu of a field and of the pane, as the Menu
        key does: one more window drawn on the page, gone after Escape."""
        browser = self.open()
        before = browser.evaluate(SHOWN_CANVASES)
        for control in ("Edit1", "Edit"):
            with self.subTest(control):
                self.press(browser, centre(control))
                browser.key("F10", "F10", 121, modifiers=8)
                browser.wait_for(f"{SHOWN_CANVASES} === {before + 1}", 10)
                browser.key("Escape", "Escape", 27)
                browser.wait_for(f"{SHOWN_CANVASES} === {before}", 10)
        self.assertEqual(browser.errors(), [])

    def test_screenshots(self):
        os.makedirs(SCREENSHOTS, exist_ok=True)
        for scale in (1, 2):
            with self.subTest(scale=scale):
                browser = self.open(scale)
                browser.screenshot(os.path.join(SCREENSHOTS, f"page-{scale}x.png"))
                self.press(browser, centre("BitBtn2"))
                self.assertEqual(self.read_report(browser, START_UP), START_UP)
                browser.screenshot(os.path.join(SCREENSHOTS, f"page-{scale}x-report.png"))
                browser.close()

    def test_every_caption_is_drawn_whole(self):
        # A glyph Qt fails to draw leaves a hole in its caption's ink, which
        # no copied report can show. Each caption's ink is read from the
        # canvas in a band across its letters' middle (above an underline),
        # and no gap between its first and last inked column may be as wide
        # as 0.9 of the font's size: a space after a full stop is some 0.7, a
        # lost letter with its neighbours' bearings over 1.2.
        for scale in (1, 2):
            with self.subTest(scale=scale):
                browser = self.open(scale)
                until(lambda: browser.evaluate(f"!!({WINDOW_CANVAS})"), 10, "the window's canvas")
                inks = browser.evaluate("""((canvas, boxes) => {
                    const area = canvas.getBoundingClientRect(), origin = document.getElementById('window').getBoundingClientRect();
                    const ratio = canvas.width / area.width;
                    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
                    const result = {};
                    for (const [name, [left, top, right, bottom]] of Object.entries(boxes)) {
                        const x0 = Math.round((left + origin.left - area.left) * ratio), x1 = Math.round((right + origin.left - area.left) * ratio);
                        const y0 = Math.round((top + origin.top - area.top) * ratio), y1 = Math.round((bottom + origin.top - area.top) * ratio);
                        const columns = [];
                        for (let x = x0; x < x1; ++x) {
                            let ink = false;
                            for (let y = y0; y < y1 && !ink; ++y) {
                                const i = (y * canvas.width + x) * 4;
                                ink = pixels[i] * 0.299 + pixels[i + 1] * 0.587 + pixels[i + 2] * 0.114 < 128;
                            }
                            columns.push(ink ? 1 : 0);
                        }
                        result[name] = [columns.join(''), ratio];
                    }
                    return result;
                })(WINDOW_CANVAS, BOXES)""".replace("WINDOW_CANVAS", WINDOW_CANVAS).replace("BOXES", json.dumps(
                    {name: caption_band(name, size) for name, size in CAPTIONS.items()})))
                for name, (columns, ratio) in inks.items():
                    letter = CAPTIONS[name] * 4 / 3 * ratio  # the font's pixel size on the canvas
                    inked = columns.strip("0")
                    self.assertTrue(inked, f"{name}: no caption drawn")
                    widest = max((len(gap) for gap in inked.split("1")), default=0)
                    self.assertLess(widest, 0.9 * letter, f"{name}: a gap of {widest} px in its caption ({columns})")
                browser.close()

    def test_phone_shows_the_whole_window_crisp_and_takes_taps(self):
        browser = self.open(3, 390, 844, mobile=True)
        zoom, (left, top, right, bottom), (drawn, backing), pixel_ratio = browser.evaluate(
            "(c => [visualViewport.scale, (r => [r.left, r.top, r.right, r.bottom])(c.getBoundingClientRect()),"
            " [WINDOW_CANVAS.getBoundingClientRect().width, WINDOW_CANVAS.width], devicePixelRatio])"
            "(document.getElementById('window'))".replace("WINDOW_CANVAS", WINDOW_CANVAS))
        self.assertGreaterEqual(left * zoom, 0)
        self.assertGreaterEqual(top * zoom, 0)
        self.assertLessEqual(right * zoom, 390)
        self.assertLessEqual(bottom * zoom, 844)
        self.assertAlmostEqual(drawn, right - left, delta=1)
        self.assertAlmostEqual(backing, drawn * zoom * pixel_ratio, delta=1)  # a canvas pixel a screen pixel
        os.makedirs(SCREENSHOTS, exist_ok=True)
        browser.screenshot(os.path.join(SCREENSHOTS, "page-phone.png"))
        for place in (box_place("CheckBox9"), box_place("RadioButton6"), centre("BitBtn2")):
            browser.tap(left + place[0], top + place[1])
        expected = START_UP[:4] + ["Установить камин GOLD = 50000 QP = 1000", "Создать в комнате Арену GOLD = 100000 QP = 1500",
                                   "Всего затрат: GOLD = 230000 QP = 6000"]
        self.assertEqual(self.read_report(browser, expected), expected)
        self.assertEqual(browser.errors(), [])

    def test_wheel_scrolls_a_small_page_to_every_part_of_the_window(self):
        # 200 % zoom on an 800×600 screen, and that screen at 100 %.
        for width, height, scale in ((400, 300, 2), (800, 500, 1)):
            with self.subTest(f"{width}×{height} at {scale}"):
                browser = self.open(scale, width, height)
                for delta_x, delta_y, seen in ((0, 120, "r.bottom <= innerHeight"),
                                                (120, 0, "r.right <= document.documentElement.clientWidth"),
                                                (-120, -120, "r.top >= 0 && r.left >= 0")):
                    for _ in range(8):
                        browser.call("Input.dispatchMouseEvent", type="mouseWheel", x=width // 2, y=height // 2,
                                     deltaX=delta_x, deltaY=delta_y)
                    browser.wait_for(f"(r => {seen})(document.getElementById('window').getBoundingClientRect())", 10)
                browser.close()


class PageMessages(unittest.TestCase):
    """What the page says in place of the window when the calculator cannot
    come: the program's files missing or unreachable, JavaScript off."""
    UNREACHABLE = "Не удалось загрузить калькулятор. Проверьте связь и обновите страницу."

    def site_without(self, suffix=None):
        """The site on a server that lacks its files ending in suffix."""
        directory = tempfile.mkdtemp(prefix="web-test-site-")
        self.addCleanup(shutil.rmtree, directory)
        for name in os.listdir(SITE):
            if not suffix or not name.endswith((suffix, suffix + ".br", suffix + ".gz")):
                os.symlink(os.path.join(os.path.abspath(SITE), name), os.path.join(directory, name))
        return self.enterContext(serve.serving(directory))

    def test_missing_or_unreachable_program(self):
        # (what the server lacks, which requests never arrive)
        cases = {"the .js missing": (".js", []), "the .wasm missing": (".wasm", []),
                 "the .wasm unreachable": (None, ["*.wasm"])}
        for name, (missing, blocked) in cases.items():
            with self.subTest(name), Browser(WIDTH + 64, HEIGHT + 64) as browser:
                browser.call("Network.setBlockedURLs", urls=blocked)
                browser.open(self.site_without(missing))
                browser.wait_for("document.body?.dataset.state === 'stopped'")
                self.assertEqual(browser.evaluate("document.getElementById('message-text').textContent"),
                                 self.UNREACHABLE)
                self.assertEqual(browser.evaluate("document.querySelector('#message button').textContent"),
                                 "Запустить снова")

    def test_without_javascript_only_the_noscript_line_shows(self):
        with Browser(WIDTH + 64, HEIGHT + 64) as browser:
            browser.call("Emulation.setScriptExecutionDisabled", value=True)
            browser.open(self.site_without())
            browser.wait_for("document.readyState === 'complete'")
            # The window's place says only that; the licences stay linked below it.
            self.assertEqual(browser.evaluate("document.getElementById('screen').innerText.trim()"),
                             "Для работы калькулятора в браузере нужно включить JavaScript.")
            self.assertEqual(browser.evaluate("document.querySelector('footer a').getAttribute('href')"),
                             "licences/index.html")


class KeptSite(unittest.TestCase):
    """The site as its service worker keeps it: a second visit with the
    server gone, installing it as an app, and a new version on the server."""

    def serve(self, directory):
        server, url = serve.serve_in_background(directory)
        self.addCleanup(serve.stop, server)
        return server, url

    def visit(self, browser, url):
        browser.call("Page.navigate", url="about:blank")  # the last page of the site closed
        browser.wait_for("location.protocol === 'about:'")
        browser.open(url)
        browser.wait_for("document.body?.dataset.state === 'running' && navigator.serviceWorker.controller !== null")

    def test_second_visit_calculates_with_the_server_gone(self):
        server, url = self.serve(SITE)
        with Browser(WIDTH + 64, HEIGHT + 64) as browser:
            self.visit(browser, url)
            serve.stop(server)
            self.visit(browser, url)
            page = CalculatorPage()
            page.press(browser, centre("BitBtn2"))
            self.assertEqual(page.read_report(browser, START_UP), START_UP)
            self.assertEqual(browser.errors(), [])

    def test_installable_as_an_app(self):
        _, url = self.serve(SITE)
        with Browser(WIDTH + 64, HEIGHT + 64) as browser:
            self.visit(browser, url)
            self.assertEqual(browser.call("Page.getInstallabilityErrors")["installabilityErrors"], [])
            manifest = browser.evaluate("fetch('manifest.webmanifest').then((r) => r.json())", wait_promise=True)
            self.assertEqual((manifest["name"], manifest["short_name"], manifest["display"]),
                             ("Тревалон — калькулятор затрат", "Тревалон", "standalone"))

    def test_new_version_replaces_the_kept_one_whole(self):
        directory = os.path.join(tempfile.mkdtemp(prefix="web-test-site-"), "site")
        self.addCleanup(shutil.rmtree, os.path.dirname(directory))
        shutil.copytree(SITE, directory)
        _, url = self.serve(directory)
        version = ("document.querySelector('meta[name=version]')?.content || 'old'",
                   "fetch('trevalon-calc.js').then((r) => r.text()).then((t) => t.endsWith('// new\\n') ? 'new' : 'old')")
        with Browser(WIDTH + 64, HEIGHT + 64) as browser:
            self.visit(browser, url)
            # The next version: another page and program, each precompressed copy gone with its file.
            for name, text in (("index.html", '<meta name="version" content="new">\n'), ("trevalon-calc.js", "// new\n")):
                with open(os.path.join(directory, name), "a") as file:
                    file.write(text)
            for name in os.listdir(directory):
                if name.endswith((".br", ".gz")):
                    os.remove(os.path.join(directory, name))
            subprocess.run([os.path.join(HERE, "..", "..", "tools", "web", "service-worker.sh"), directory,
                            os.path.join(HERE, "..", "service-worker.js")], check=True)

            def served():
                return [browser.evaluate(v, wait_promise=True) for v in version]

            with self.subTest("old"):  # the new one kept while the old page is open
                self.visit(browser, url)
                browser.wait_for("navigator.serviceWorker.getRegistration().then((r) => !!r.waiting)")
                self.assertEqual(served(), ["old"] * 2)
            with self.subTest("new"):
                # Then served, once the waiting worker has taken over: it does so
                # as the last page of the old one closes, and a visit that comes
                # before that is still the old one's. Never a mix.
                def new_served():
                    self.visit(browser, url)
                    page, program = served()
                    self.assertEqual(page, program)
                    return page == "new"

                until(new_served, 20, "the new version served")
            self.assertEqual(len(browser.evaluate("caches.keys()", wait_promise=True)), 1)
            self.assertEqual(browser.errors(), [])


class ErrorBox(unittest.TestCase):
    """The test build: the layer's test form, whose handler fails after it has
    written its line; the program says on the console what box it shows."""

    def setUp(self):
        url = self.enterContext(serve.serving(FAULT_SITE))
        self.browser = Browser(264, 214)
        self.addCleanup(self.browser.close)
        self.browser.open(url)
        self.browser.wait_for("document.body?.dataset.state === 'running'")

    def test_failing_handler_shows_the_error_box_and_the_program_goes_on(self):
        browser = self.browser
        left, top = browser.evaluate(
            "(r => [r.left, r.top])(document.getElementById('window').getBoundingClientRect())")
        for times in (1, 2):
            with self.subTest(times=times):
                own = FAULT_RECTS["Own"]
                browser.click(left + own[0] + own[2] // 2, top + own[1] + own[3] // 2)
                until(lambda: browser.console().count("error box: Тревалон | Сбой для проверки.") == times, 10,
                      "the error box")
                self.assertIn(f"error box buttons: {translations('QPlatformTheme')['OK']}", browser.console())
                os.makedirs(SCREENSHOTS, exist_ok=True)
                browser.screenshot(os.path.join(SCREENSHOTS, "error-box.png"))
                browser.key("Enter", "Enter", 13, "\r")
                until(lambda: browser.console().count("error box closed") == times, 10, "the box closed")
        self.assertEqual(browser.errors(), [])
        self.assertEqual(browser.evaluate("document.body.dataset.state"), "running")

    def test_context_menu_speaks_russian(self):
        """A right click on the pane opens Qt's context menu, every item
        of it a translation from the catalogue; Escape closes it."""
        browser = self.browser
        left, top = browser.evaluate(
            "(r => [r.left, r.top])(document.getElementById('window').getBoundingClientRect())")
        pane = FAULT_RECTS["Pane"]
        browser.click(left + pane[0] + pane[2] // 2, top + pane[1] + pane[3] // 2, "right")

        def menu():
            return next((line[len("menu: "):].split(" | ") for line in browser.console() if line.startswith("menu: ")),
                        None)
        until(menu, 10, "the context menu")
        os.makedirs(SCREENSHOTS, exist_ok=True)
        browser.screenshot(os.path.join(SCREENSHOTS, "context-menu.png"))
        russian = set(translations("QWidgetTextControl").values())
        self.assertEqual(len(menu()), 7, menu())
        for item in menu():
            self.assertIn(item, russian)
        browser.key("Escape", "Escape", 27)
        self.assertEqual(browser.errors(), [])

    def test_status_line_takes_the_window_font(self):
        # The status line takes the tool-tip font, which in a page must be the
        # window's: the carried face, not Qt's own fallback, at the
        # size the form is drawn in.
        browser = self.browser
        until(lambda: any(line.startswith("tool-tip font:") for line in browser.console()), 10, "the font")
        self.assertIn(f"tool-tip font: Trevalon Sans, {FORM_POINT_SIZE} pt", browser.console())

if __name__ == "__main__":
    if not chromium_path():
        print("SKIP: not installed: chromium", file=sys.stderr)
        sys.exit(77)
    unittest.main(argv=[sys.argv[0]] + sys.argv[5:], verbosity=2)
