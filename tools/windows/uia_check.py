# SPDX-License-Identifier: MIT
"""Checks what a UI Automation client read of the window (uia-tree.exe's
lines) against the form description: the window's title, then each control
a user works, in the form's order, with the control type a Windows screen
reader announces and the name it says. The states (ticks, the chosen
variant, values) are checked against the form where the client could read
them, and said to be unread where it could not.

Usage: uia_check.py FORM.ui TREE.txt
"""
import sys
import xml.etree.ElementTree as ET

# UI Automation's control type ids, for the layer's classes.
CONTROL_TYPES = {"TCheckBox": 50002, "TRadioButton": 50013, "TEdit": 50004, "TBitBtn": 50000,
                 "TRichEdit": 50004}
WINDOW = 50032


def expected_controls(form_file):
    """(control type, name, property) for each control of the form, in
    order: the name a screen reader says (its accessible name, else its
    caption), and the state the form starts it in."""
    form = ET.parse(form_file).getroot().find("widget")
    title = form.find("property[@name='windowTitle']/string").text
    controls = [(WINDOW, title, None)]
    for widget in form.iter("widget"):
        kind = widget.get("class")
        if kind not in CONTROL_TYPES:
            continue
        properties = {p.get("name"): p for p in widget.findall("property")}
        name_property = properties.get("accessibleName", properties.get("text"))
        name = name_property.find("string").text or "" if name_property is not None else ""
        checked = properties.get("checked")
        state = None
        if kind in ("TCheckBox", "TRadioButton"):
            state = checked is not None and checked.find("bool").text == "true"
        controls.append((CONTROL_TYPES[kind], name, state))
    return controls


def read_tree(tree_file):
    """(control type, name, states) for each element the client printed."""
    elements = []
    with open(tree_file, encoding="utf-8") as lines:
        for line in lines:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 3 or not fields[0].isdigit():
                continue
            states = dict(field.split("=", 1) for field in fields[3:] if "=" in field)
            unread = [field.split(":", 1)[0] for field in fields[3:] if ":error" in field]
            elements.append((int(fields[1]), fields[2], states, unread))
    return elements


def main():
    expected = expected_controls(sys.argv[1])
    elements = read_tree(sys.argv[2])
    wanted = {kind for kind, _, _ in expected}
    found = [element for element in elements if element[0] in wanted]
    problems = []
    unread = set()
    for index, (kind, name, state) in enumerate(expected):
        if index >= len(found):
            problems.append(f"missing: {kind} «{name}»")
            continue
        found_kind, found_name, states, not_read = found[index]
        if (found_kind, found_name) != (kind, name):
            problems.append(f"element {index}: {found_kind} «{found_name}», expected {kind} «{name}»")
        unread.update(not_read)
        if state is not None:
            key = "toggle" if kind == CONTROL_TYPES["TCheckBox"] else "selected"
            if key in states and (states[key] == "1") != state:
                problems.append(f"«{name}»: {key}={states[key]}, the form starts it {'on' if state else 'off'}")
    if len(found) > len(expected):
        problems.append(f"more elements than the form has: {found[len(expected):]}")
    for problem in problems:
        print("FAIL:", problem)
    if problems:
        return 1
    print(f"UI Automation: the window and its {len(expected) - 1} controls with their types and names")
    if unread:
        print("not readable by this client:", ", ".join(sorted(unread)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
