#!/usr/bin/env python3
"""The calculator's page in headless Chromium, used as a person would: boxes
ticked, counts typed, variants chosen, "Подсчитать" and "Очистить" pressed,
and each report copied out of the pane and compared with what the estimate's
own tests expect; the page asks nothing of any other address and logs no
error; "Выход" closes the calculator and the page offers to start it again;
a handler's failure in the test build shows the error box.

Usage: page_test.py SITE FAULT_SITE FORM_FILE SCREENSHOT_DIR [unittest options]"""
import os
import sys
import threading
import unittest
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "web"))
from browser import Browser, BrowserError, chromium_path, until  # noqa: E402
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
        for child in widget.findall("./widget"):
            walk(child, left + x, top + y, False)

    walk(ElementTree.parse(form_file).getroot().find("widget"), 0, 0, True)
    return rects


RECTS = control_rects(FORM_FILE)
# The size of the window's own font, in points.
FORM_POINT_SIZE = int(ElementTree.parse(FORM_FILE).getroot().find(
    "widget/property[@name='font']/font/pointsize").text)


def box_place(name):
    """Where a check box or option button is clicked: on its mark."""
    x, y, _, h = RECTS[name]
    return x + 8, y + h // 2


def centre(name):
    x, y, w, h = RECTS[name]
    return x + w // 2, y + h // 2


def start_server(directory):
    server = serve.make_server(directory)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


START_UP = [
    "Создать новую комнату GOLD = 50000 QP = 2000",
    "Сделать мирную комнату GOLD = 10000 QP = 500",
    "Запретить магию перемещения NO_ASTRAL GOLD = 10000 QP = 500",
    "Нельзя призывать NO_SUMMON GOLD = 10000 QP = 500",
    "Всего затрат: GOLD = 80000 QP = 3500",
]

# Steps: ("box", n) clicks CheckBoxn, ("variant", n) RadioButtonn,
# ("count", n, text) types into Editn, ("clear",) presses "Очистить".
CASES = {
    "start-up states": ([], START_UP),
    "fireplace with health regeneration": (
        [("box", 9), ("box", 10), ("count", 1, "10")],
        START_UP[:4] + [
            "Установить камин GOLD = 50000 QP = 1000",
            "Улучшить регенерацию здоровья от камина на 10% GOLD = 30000 QP = 1000",
            "Всего затрат: GOLD = 160000 QP = 5500",
        ]),
    "shop variant alone": (
        [("clear",), ("variant", 2)],
        ["Создать магазин в комнате GOLD = 150000 QP = 2500", "Всего затрат: GOLD = 150000 QP = 2500"]),
    "negative count of goods": (
        [("clear",), ("box", 1), ("box", 13), ("count", 4, "-5")],
        ["Создать новую комнату GOLD = 50000 QP = 2000",
         "Добавить товар в магазин в кол-ве -5 шт. GOLD = -250000 QP = -5000",
         "Всего затрат: GOLD = -200000 QP = -3000"]),
    "clear empties the counts too": (
        [("box", 10), ("count", 1, "7"), ("clear",)],
        ["Всего затрат: GOLD = 0 QP = 0"]),
    "every row, arena, count 1": (
        [("box", n) for n in (2, 4, 5, 7, 8, 9, 10, 11, 12, 13, 15)] + [("variant", 6)]
        + [("count", n, "1") for n in (1, 2, 3, 4)],
        ["Создать Орден/Клан GOLD = 100000 QP = 2500",
         "Создать новую комнату GOLD = 50000 QP = 2000",
         "Запретить использовать магию GOLD = 5000 QP = 300",
         "Сделать мирную комнату GOLD = 10000 QP = 500",
         "Запретить пользоваться возвратом GOLD = 2000 QP = 100",
         "Нельзя ничего выбрасывать в комнате GOLD = 2000 QP = 100",
         "Запретить магию перемещения NO_ASTRAL GOLD = 10000 QP = 500",
         "Нельзя призывать NO_SUMMON GOLD = 10000 QP = 500",
         "Установить мебель/предмет обстановки GOLD = 20000 QP = 1000",
         "Установить фонтан GOLD = 20000 QP = 500",
         "Установить камин GOLD = 50000 QP = 1000",
         "Улучшить регенерацию здоровья от камина на 1% GOLD = 3000 QP = 100",
         "Улучшить регенерацию магии от камина на 1% GOLD = 2000 QP = 50",
         "Улучшить регенерацию движения от камина на 1% GOLD = 2000 QP = 50",
         "Добавить товар в магазин в кол-ве 1 шт. GOLD = 50000 QP = 1000",
         "Создать в комнате Арену GOLD = 100000 QP = 1500",
         "Всего затрат: GOLD = 436000 QP = 11700"]),
}


class CalculatorPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server, cls.url = start_server(SITE)

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()

    def open(self, scale=1):
        browser = Browser(WIDTH + 64, HEIGHT + 64, scale)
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
        self.press(browser, centre("BitBtn3"))
        browser.wait_for("document.body?.dataset.state === 'stopped'", 10)
        self.assertEqual(browser.evaluate("document.getElementById('message-text').textContent"),
                         "Калькулятор закрыт.")
        self.assertTrue(browser.evaluate("document.getElementById('window').hidden"))
        browser.evaluate("document.querySelector('#message button').click()")
        browser.wait_for("document.body?.dataset.state === 'running'")
        self.press(browser, centre("BitBtn2"))
        self.assertEqual(self.read_report(browser, START_UP), START_UP)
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
        cleared = ["Всего затрат: GOLD = 0 QP = 0"]
        self.assertEqual(self.read_report(browser, cleared), cleared)
        focus_from_pane(1)
        browser.key(*enter)
        browser.wait_for("document.body?.dataset.state === 'stopped'", 10)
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


class ErrorBox(unittest.TestCase):
    """The test build: the layer's test form, whose handler fails after it has
    written its line; the program says on the console what box it shows."""

    def setUp(self):
        server, url = start_server(FAULT_SITE)
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)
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
                browser.click(left + 45, top + 102)  # "Own"
                until(lambda: browser.console().count("error box: Тревалон | Сбой для проверки.") == times, 10,
                      "the error box")
                os.makedirs(SCREENSHOTS, exist_ok=True)
                browser.screenshot(os.path.join(SCREENSHOTS, "error-box.png"))
                browser.key("Enter", "Enter", 13, "\r")
                until(lambda: browser.console().count("error box closed") == times, 10, "the box closed")
        self.assertEqual(browser.errors(), [])
        self.assertEqual(browser.evaluate("document.body.dataset.state"), "running")

    def test_status_line_takes_the_window_font(self):
        # The status line takes the tool-tip font, which in a page must be the
        # window's: the carried face, not the toolkit's own fallback, at the
        # size the form is drawn in.
        browser = self.browser
        until(lambda: any(line.startswith("tool-tip font:") for line in browser.console()), 10, "the font")
        self.assertIn(f"tool-tip font: Liberation Sans, {FORM_POINT_SIZE} pt", browser.console())

if __name__ == "__main__":
    if not chromium_path():
        print("SKIP: not installed: chromium", file=sys.stderr)
        sys.exit(77)
    unittest.main(argv=[sys.argv[0]] + sys.argv[5:], verbosity=2)
