#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What a screen reader finds on the calculator's page: Chromium's
accessibility tree (Accessibility.getFullAXTree over DevTools) once the
page's screen-reader layer is on. The controls expected are read from the
form description, the reports from the table of expected reports
(estimate/tests/reports.txt): every box by its caption with its checked
state, the variants grouped per group box with one checked in each, the
number fields named after their boxes with their text as value, the three
buttons, the report pane as multi-line text holding the report line by line
(as editable as the window's), and the totals in a
polite live region. The layer is on from the start, with no control named
in English. The cases are then worked through the mirrored controls alone,
as a screen-reader user works them: clicked, and by keys on the focused
element (Space, the arrows, typing, Tab in the window's tab order); and Tab
from the last leaves the window for the page's own link, and Shift+Tab
comes back, also from Qt's own input element (the window clicked), where
Shift+Tab at the first control leaves the window too; a number field's
context menu, opened with a right click, is read in Russian.

Usage: accessibility_test.py SITE FORM_FILE QT_VERSION [unittest options]"""
import json
import os
import re
import sys
import unittest
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "web"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "test-harness"))
from browser import Browser, BrowserError, chromium_path, until  # noqa: E402
from qt_texts import translations  # noqa: E402
from recorded_reports import report_cases  # noqa: E402
import serve  # noqa: E402

SITE, FORM_FILE, QT_VERSION = sys.argv[1:4]
WIDTH, HEIGHT = 520, 523
ENABLE_BUTTON = "Enable Screen Reader"


def read_form(path):
    """The controls a screen reader should find, from the form description:
    {"boxes": {name: (caption, checked)}, "groups": [(title, [(name, caption, checked)])],
     "fields": {name: caption of the box on its row}, "buttons": [caption], "report": name,
     "report_read_only": whether the user may not type into the pane}"""
    form = {"boxes": {}, "groups": [], "fields": {}, "buttons": [], "report": None, "names": {}, "kinds": {},
            "checked": {}, "tabstops": []}

    def text(widget, name):
        node = widget.find(f"./property[@name='{name}']/string")
        return node.text or "" if node is not None else ""

    def checked(widget):
        node = widget.find("./property[@name='checked']/bool")
        return node is not None and node.text == "true"

    def rect(widget):
        node = widget.find("./property[@name='geometry']/rect")
        return tuple(int(node.find(k).text) for k in ("x", "y", "width", "height"))

    def walk(widget):
        children = widget.findall("./widget") + widget.findall("./layout/item/widget")
        radios = [(c.get("name"), text(c, "text"), checked(c)) for c in children if c.get("class") == "TRadioButton"]
        if radios:
            form["groups"].append((text(widget, "title").strip(), radios))
        boxes = [c for c in children if c.get("class") == "TCheckBox"]
        for child in children:
            kind, name = child.get("class"), child.get("name")
            form["names"][name] = text(child, "accessibleName") or text(child, "text")
            form["kinds"][name] = kind
            form["checked"][name] = checked(child)
            if kind == "TCheckBox":
                form["boxes"][name] = (text(child, "text"), checked(child))
            elif kind == "TEdit":
                # Named after the box on its row, to its left.
                x, y, _, h = rect(child)
                row = [b for b in boxes if rect(b)[0] < x]
                box = min(row, key=lambda b: abs((rect(b)[1] + rect(b)[3] / 2) - (y + h / 2)))
                form["fields"][name] = text(box, "text")
            elif kind == "TBitBtn":
                form["buttons"].append(text(child, "text"))
            elif kind == "TRichEdit":
                read_only = child.find("./property[@name='readOnly']/bool")
                form["report"] = text(child, "accessibleName")
                form["cleared"] = text(child, "ClearedAnnouncement")
                form["report_read_only"] = read_only is not None and read_only.text == "true"
            walk(child)

    root = ElementTree.parse(path).getroot()
    walk(root.find("widget"))
    form["tabstops"] = [stop.text for stop in root.findall("./tabstops/tabstop")]
    return form


FORM = read_form(FORM_FILE)
CLEAR, CALCULATE = FORM["buttons"][0], FORM["buttons"][1]
CASES = report_cases()


class Tree:
    """One snapshot of the page's accessibility tree. Nodes are looked for
    among those a screen reader is given (not ignored); a node's
    descendants are all the nodes below it, ignored or not."""

    def __init__(self, nodes):
        self.nodes = {n["nodeId"]: n for n in nodes}
        self.kept = [n for n in nodes if not n.get("ignored")]

    @staticmethod
    def role(node):
        return node.get("role", {}).get("value")

    @staticmethod
    def name(node):
        return (node.get("name", {}).get("value") or "").strip()

    @staticmethod
    def value(node):
        return node.get("value", {}).get("value", "")

    @staticmethod
    def property(node, name):
        for prop in node.get("properties", []):
            if prop["name"] == name:
                return prop["value"].get("value")
        return None

    def find(self, role, name=None):
        return [n for n in self.kept if self.role(n) == role and (name is None or self.name(n) == name)]

    def one(self, role, name):
        found = self.find(role, name)
        if len(found) != 1:
            raise AssertionError(f"{len(found)} nodes {role} {name!r}, not one")
        return found[0]

    def descendants(self, node):
        for child in node.get("childIds", []):
            child = self.nodes.get(child)
            if child:
                yield child
                yield from self.descendants(child)

    def checked(self, node):
        return self.property(node, "checked") == "true"


class ScreenReaderLayer(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.url = cls.enterClassContext(serve.serving(SITE))

    def setUp(self):
        self.browser = Browser(WIDTH + 64, HEIGHT + 64)
        self.addCleanup(self.browser.close)
        self.browser.open(self.url)
        self.browser.wait_for("document.body?.dataset.state === 'running'")
        self.browser.call("DOM.enable")
        self.browser.call("Accessibility.enable")
        # The layer is on by itself: no button to find first.
        self.wait(lambda tree: tree.find("checkbox"), "the mirrored controls")

    def tree(self):
        return Tree(self.browser.call("Accessibility.getFullAXTree")["nodes"])

    def wait(self, condition, what, seconds=10):
        """The tree once condition holds on it."""
        found = None

        def holds():
            nonlocal found
            found = self.tree()
            return condition(found)
        until(holds, seconds, what)
        return found

    def element(self, node):
        return self.browser.call("DOM.resolveNode", backendNodeId=node["backendDOMNodeId"])["object"]["objectId"]

    def press(self, node):
        """A click on the mirrored element, as a screen reader's activation."""
        self.browser.call("Runtime.callFunctionOn", objectId=self.element(node),
                          functionDeclaration="function () { this.click(); }", userGesture=True)

    def focus(self, node):
        """The browser's focus on the mirrored element, as a screen reader
        in forms mode moves it."""
        self.browser.call("Runtime.callFunctionOn", objectId=self.element(node),
                          functionDeclaration="function () { this.focus(); }")

    def focused_name(self):
        """The accessible name of the element with the browser's focus, and
        whether it is in the window's layer."""
        return tuple(json.loads(self.browser.evaluate("""(() => {
            let e = document.activeElement;  // the layer is in the screen's shadow root
            while (e.shadowRoot && e.shadowRoot.activeElement) e = e.shadowRoot.activeElement;
            const name = (e.getAttribute("aria-label") || e.textContent || "").trim();
            return JSON.stringify([name, !!e.closest(".qt-window-a11y-container")]);
        })()""")))

    def type_into(self, node, text):
        """What was in the mirrored field replaced by text, typed."""
        self.browser.call("Runtime.callFunctionOn", objectId=self.element(node),
                          functionDeclaration="function () { this.focus(); this.select(); }")
        self.browser.call("Input.insertText", text=text)

    def report_pane(self, tree):
        return tree.one("textbox", FORM["report"])

    def report_is(self, lines):
        return lambda tree: self.report_pane(tree) and self.value(self.report_pane(tree)) == "\n".join(lines)

    @staticmethod
    def value(node):
        return Tree.value(node).rstrip("\n")

    def assert_controls(self, tree, boxes, variants, fields):
        """Every box with its state, each group's variants, the fields' values.
        boxes: the ticked box names; variants: the checked radio names."""
        for name, (caption, _) in FORM["boxes"].items():
            with self.subTest(box=caption):
                self.assertEqual(tree.checked(tree.one("checkbox", caption)), name in boxes)
        for title, radios in FORM["groups"]:
            with self.subTest(group=title):
                group = tree.one("group", title)
                inside = [n for n in tree.descendants(group) if tree.role(n) == "radio"]
                self.assertEqual([tree.name(n) for n in inside], [caption for _, caption, _ in radios])
                self.assertEqual([tree.checked(n) for n in inside], [name in variants for name, _, _ in radios])
        for name, caption in FORM["fields"].items():
            with self.subTest(field=caption):
                field = tree.one("textbox", caption)
                self.assertEqual(self.value(field), fields.get(name, ""))
                self.assertNotEqual(tree.property(field, "readonly"), True)

    def test_tree_before_and_after_calculate(self):
        tree = self.tree()
        start_boxes = {name for name, (_, on) in FORM["boxes"].items() if on}
        start_variants = {name for _, radios in FORM["groups"] for name, _, on in radios if on}
        self.assert_controls(tree, start_boxes, start_variants, {})
        for caption in FORM["buttons"]:
            tree.one("button", caption)
        self.assertEqual(tree.find("button", ENABLE_BUTTON), [])
        # Every control is named in Russian, without the spaces its caption
        # is padded with; the fields' units are text, not fields of their own.
        controls = [n for n in tree.kept if tree.role(n) in ("button", "checkbox", "radio", "textbox", "group")]
        for node in controls:
            raw = node.get("name", {}).get("value") or ""
            with self.subTest(control=raw):
                self.assertEqual(raw, raw.strip())
                self.assertTrue(not raw or any("\u0400" <= c <= "\u04ff" for c in raw), f"{raw!r} is not Russian")
        # (Qt's own text input, unnamed, stands outside the layer.)
        self.assertEqual(sorted(tree.name(n) for n in tree.find("textbox") if tree.name(n)),
                         sorted([*FORM["fields"].values(), FORM["report"]]))
        pane = self.report_pane(tree)
        # Multi-line, and as editable as the window's pane.
        self.assertEqual((self.value(pane), tree.property(pane, "multiline"), tree.property(pane, "readonly")),
                         ("", True, FORM["report_read_only"]))

        self.press(tree.one("button", CALCULATE))
        lines = CASES["StartUp"]["lines"]
        tree = self.wait(self.report_is(lines), "the report in the pane")
        pane = self.report_pane(tree)
        self.assertEqual((tree.property(pane, "multiline"), tree.property(pane, "readonly")),
                         (True, FORM["report_read_only"]))
        self.assert_controls(tree, start_boxes, start_variants, {})
        # What the polite live regions hold: the totals, announced, alone.
        live = [n for n in tree.nodes.values() if tree.property(n, "live") == "polite"]
        said = {tree.name(d) for n in live for d in [n, *tree.descendants(n)]} - {""}
        self.assertEqual(said, {lines[-1]})

    def test_cases_worked_through_the_mirrored_controls(self):
        """From a cleared window: the case's boxes ticked, its variant chosen
        and its fields typed, all on the mirrored elements; then the report
        and the controls as the tree shows them."""
        for case in ("StartUpWithMore", "EveryRow", "NothingChosen"):
            with self.subTest(case):
                expected = CASES[case]
                tree = self.tree()
                self.press(tree.one("button", CLEAR))
                tree = self.wait(lambda t: not any(t.checked(n) for n in t.find("checkbox")), "the boxes cleared")
                boxes = {f"CheckBox{n}" for n in expected["boxes"]}
                variant = f"RadioButton{expected['variant']}"
                fields = {f"Edit{i + 1}": text for i, text in enumerate(expected["fields"]) if text}
                for name in sorted(boxes):
                    self.press(tree.one("checkbox", FORM["boxes"][name][0]))
                caption = {n: c for _, radios in FORM["groups"] for n, c, _ in radios}[variant]
                self.press(tree.one("radio", caption))
                for name, text in fields.items():
                    self.type_into(tree.one("textbox", FORM["fields"][name]), text)
                self.press(tree.one("button", CALCULATE))
                tree = self.wait(self.report_is(expected["lines"]), f"the report of {case}")
                self.assert_controls(tree, boxes, {variant}, fields)

    def test_cases_worked_by_keys_on_the_mirrored_controls(self):
        """From a cleared window, every step by a key on the focused mirrored
        element: Space on «Очистить», on each box of the case, Down to its
        variant, its numbers typed, Enter on «Подсчитать». A key the window
        took instead went to the control holding the window's focus, and the
        report would differ."""
        variants = [name for _, radios in FORM["groups"] for name, _, _ in radios]
        for case in ("StartUpWithMore", "EveryRow"):
            with self.subTest(case):
                expected = CASES[case]
                tree = self.tree()
                self.focus(tree.one("button", CLEAR))
                self.browser.key(" ", "Space", 32, " ")
                tree = self.wait(lambda t: not any(t.checked(n) for n in t.find("checkbox")), "the boxes cleared")
                for number in sorted(expected["boxes"]):
                    self.focus(tree.one("checkbox", FORM["boxes"][f"CheckBox{number}"][0]))
                    self.browser.key(" ", "Space", 32, " ")
                self.focus(tree.one("radio", FORM["names"][variants[0]]))
                for _ in range(variants.index(f"RadioButton{expected['variant']}")):
                    self.browser.key("ArrowDown", "ArrowDown", 40)
                for index, text in enumerate(expected["fields"]):
                    if text:
                        self.focus(tree.one("textbox", FORM["fields"][f"Edit{index + 1}"]))
                        self.browser.type(text)
                self.focus(tree.one("button", CALCULATE))
                self.browser.key("Enter", "Enter", 13, "\r")
                tree = self.wait(self.report_is(expected["lines"]), f"the report of {case}")
                boxes = {f"CheckBox{n}" for n in expected["boxes"]}
                fields = {f"Edit{i + 1}": text for i, text in enumerate(expected["fields"]) if text}
                self.assert_controls(tree, boxes, {f"RadioButton{expected['variant']}"}, fields)

    @staticmethod
    def tab_order():
        """(name, role) of each mirrored control Tab stops at: the window's
        tab stops in their order, of the variants the checked one."""
        roles = {"TCheckBox": "checkbox", "TEdit": "textbox", "TRadioButton": "radio", "TBitBtn": "button",
                 "TRichEdit": "textbox"}
        return [(FORM["names"][name], roles[FORM["kinds"][name]]) for name in FORM["tabstops"]
                if FORM["kinds"][name] in roles and (FORM["kinds"][name] != "TRadioButton" or FORM["checked"][name])]

    def test_tab_moves_among_the_mirrored_controls(self):
        stops = self.tab_order()
        self.focus(self.tree().one(stops[0][1], stops[0][0]))
        visited = [self.focused_name()]
        for _ in stops[1:]:
            self.browser.key("Tab", "Tab", 9)
            visited.append(self.focused_name())
        self.assertEqual(visited, [(name, True) for name, _ in stops])
        for _ in stops[1:]:
            self.browser.key("Tab", "Tab", 9, modifiers=8)
        self.assertEqual(self.focused_name(), (stops[0][0], True))

    def test_tab_leaves_the_layer_and_shift_tab_comes_back(self):
        """Tab from the first mirrored control runs through the others and
        on to the page's own link; Shift+Tab from there is back on the
        last."""
        first, last = self.tab_order()[0], self.tab_order()[-1]
        self.focus(self.tree().one(first[1], first[0]))
        link = ("Лицензии и исходные тексты", False)
        for _ in range(len(self.tab_order()) + 5):
            if self.focused_name() == link:
                break
            self.browser.key("Tab", "Tab", 9)
        self.assertEqual(self.focused_name(), link, "Tab never left the window")
        self.browser.key("Tab", "Tab", 9, modifiers=8)
        self.assertEqual(self.focused_name(), (last[0], True))

    def click_on_canvas(self, node):
        """A click where the mirrored element lies: on the window's canvas,
        which puts the browser's focus on Qt's own input element."""
        x, y = self.browser.call(
            "Runtime.callFunctionOn", objectId=self.element(node), returnByValue=True,
            functionDeclaration="function () { const r = this.getBoundingClientRect();"
                                " return [r.left + r.width / 2, r.top + r.height / 2]; }")["result"]["value"]
        self.browser.click(x, y)

    def browser_focus(self):
        """Where the browser's focus is: "input" (Qt's own input element),
        "layer", "window" (elsewhere in the window's element), or the
        focused element's text outside it."""
        return self.browser.evaluate("""(() => {
            let e = document.activeElement;
            while (e.shadowRoot && e.shadowRoot.activeElement) e = e.shadowRoot.activeElement;
            if (e["data-qinputcontext"] !== undefined) return "input";
            if (e.closest(".qt-window-a11y-container")) return "layer";
            if (document.getElementById("window").contains(document.activeElement)) return "window";
            return e === document.body ? "" : e.textContent.trim();
        })()""")

    def pane_shows_focus(self):
        """Whether the window draws the pane's frame in the focus colour
        (blue beside the grey of a frame without the focus), read off the
        canvas across the frame's left edge."""
        pixels = json.loads(self.browser.evaluate("""(() => {
            const root = document.querySelector("#qt-shadow-container").shadowRoot;
            const pane = [...root.querySelectorAll("textarea")].pop(), canvas = root.querySelector("canvas");
            const r = pane.getBoundingClientRect(), c = canvas.getBoundingClientRect();
            const k = canvas.width / c.width;
            const row = canvas.getContext("2d").getImageData(Math.round((r.left - c.left) * k),
                Math.round((r.top - c.top + r.height / 2) * k), Math.round(3 * k), 1).data;
            return JSON.stringify(Array.from(row));
        })()"""))
        return any(pixels[i + 2] - pixels[i] > 60 for i in range(0, len(pixels), 4))

    def test_tab_from_qt_input_leaves_the_window_both_ways(self):
        """With the browser's focus on Qt's own input element (the window
        clicked, no screen reader), Tab runs through the window's controls
        and from the last on to the page's link, Shift+Tab from there comes
        back to the last, and Shift+Tab at the first leaves the window too.
        Taken by Qt, Tab at the last control wrapped to the first. While
        the link has the focus, the window draws none."""
        stops = self.tab_order()
        link = "Лицензии и исходные тексты"
        self.click_on_canvas(self.tree().one(stops[1][1], stops[1][0]))
        self.assertEqual(self.browser_focus(), "input")
        self.browser.key("Tab", "Tab", 9, modifiers=8)  # to the first, in the window
        self.assertEqual(self.browser_focus(), "input")
        self.browser.key("Tab", "Tab", 9, modifiers=8)
        self.assertNotIn(self.browser_focus(), ("input", "layer", "window"),
                         "Shift+Tab from the first control stayed in the window")

        self.click_on_canvas(self.tree().one(stops[-1][1], stops[-1][0]))
        self.assertEqual(self.browser_focus(), "input")
        self.browser.key("Tab", "Tab", 9)
        self.assertEqual(self.browser_focus(), link, "Tab from the last control stayed in the window")
        # The window left is inactive: no focus drawn beside the link's.
        until(lambda: not self.pane_shows_focus(), 5, "the pane drawn without the focus")
        self.browser.key("Tab", "Tab", 9, modifiers=8)
        self.assertIn(self.browser_focus(), ("input", "layer", "window"))
        self.assertEqual(self.focused_name(), (stops[-1][0], True))
        until(self.pane_shows_focus, 5, "the pane drawn with the focus")
        # Back in the window, Tab from the last control leaves it again.
        self.browser.key("Tab", "Tab", 9)
        self.assertEqual(self.browser_focus(), link)

    def test_clear_empties_the_fields_and_the_pane(self):
        tree = self.tree()
        field = next(iter(FORM["fields"]))
        self.type_into(tree.one("textbox", FORM["fields"][field]), "42")
        self.press(tree.one("button", CALCULATE))
        tree = self.wait(lambda t: self.value(self.report_pane(t)), "a report")
        self.press(tree.one("button", CLEAR))
        first = {name for _, radios in FORM["groups"] for name, _, _ in radios[:1]}
        tree = self.wait(self.report_is([]), "the pane emptied")
        self.assert_controls(tree, set(), first, {})
        # The polite live region says so, in place of the totals.
        tree = self.wait(lambda t: self.live_text(t) == {FORM["cleared"]}, "the clearing said", seconds=5)

    @staticmethod
    def live_text(tree):
        live = [n for n in tree.nodes.values() if tree.property(n, "live") == "polite"]
        return {tree.name(d) for n in live for d in [n, *tree.descendants(n)]} - {""}

    def test_field_context_menu_reads_in_russian(self):
        """A right click on a number field opens Qt's context menu, whose
        items the layer mirrors: each one a translation from the catalogue."""
        tree = self.tree()
        field = tree.one("textbox", next(iter(FORM["fields"].values())))
        x, y = self.browser.call(
            "Runtime.callFunctionOn", objectId=self.element(field), returnByValue=True,
            functionDeclaration="function () { const r = this.getBoundingClientRect();"
                                " return [r.left + r.width / 2, r.top + r.height / 2]; }")["result"]["value"]
        self.browser.click(x, y, "right")
        tree = self.wait(lambda t: t.find("menuitem"), "the context menu's items")
        # Read without the accelerator's mark and the shortcut.
        names = [re.sub(r"\s+(Ctrl|Shift|Alt|Meta)\+.*$", "", tree.name(n)) for n in tree.find("menuitem")]
        russian = {text.replace("&", "") for text in translations("QLineEdit").values()}
        self.assertEqual(len(names), 7, names)
        for name in names:
            self.assertIn(name, russian)
        self.browser.key("Escape", "Escape", 27)
        self.wait(lambda t: not t.find("menuitem"), "the context menu closed")


if __name__ == "__main__":
    if not chromium_path():
        print("SKIP: not installed: chromium", file=sys.stderr)
        sys.exit(77)
    # Qt for the web mirrors widgets for screen readers from 6.5 on, and
    # carries our changes to that layer from 6.8 on (web/qt-patches).
    if tuple(int(n) for n in QT_VERSION.split(".")[:2]) < (6, 8):
        print(f"SKIP: Qt {QT_VERSION} for the web has no screen-reader layer to test", file=sys.stderr)
        sys.exit(77)
    try:
        unittest.main(argv=[sys.argv[0]] + sys.argv[4:], verbosity=2)
    except BrowserError as error:
        sys.exit(f"FAIL: {error}")
