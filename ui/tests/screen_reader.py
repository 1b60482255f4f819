# SPDX-License-Identifier: MIT
"""What a screen reader finds in the running calculator over AT-SPI.

Usage: screen_reader.py PID. Prints every object it hears, with its role and
name, then checks the window, the report pane, the buttons and the number
fields, the focus at start, the caret after «Подсчитать» and its line within
the window's visible client, and what a screen reader is told at once after
Return on the focused «Подсчитать» (the totals) and «Очистить» (that the
report is cleared): announced where the program's Qt announces (6.8 and
later), else shown as a notification. Presses keys with xdotool, under X;
exits with 1 naming what is wrong.
"""
import os
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "test-harness"))
from recorded_reports import expected_report  # noqa: E402

WIDGET_TREE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "widget_tree.txt")

DEADLINE_SECONDS = 30
# Return pressed again for this long until what it should have said is heard.
HEARD_SECONDS = 10
# Under a window manager the window is active at once; without one, never.
ACTIVATION_SECONDS = 5
TEXT_ROLES = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY}


def application_of(pid):
    """The program's application object on the desktop, polled for."""
    deadline = time.monotonic() + DEADLINE_SECONDS
    while time.monotonic() < deadline:
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == pid:
                # The window registers a moment after the application does.
                if application.childCount > 0:
                    return application
        time.sleep(0.1)
    sys.exit(f"FAIL: no application with process id {pid} on the AT-SPI desktop")


def heard(accessible, depth=0):
    """(depth, role, name, states, object) for the object and all below it.
    The role is AT-SPI's enumerated one: its spoken name differs between
    versions ("push button", then "button")."""
    yield depth, accessible.getRole(), accessible.name, accessible.getState(), accessible
    for child in accessible:
        if child is not None:
            yield from heard(child, depth + 1)


TOTALS = expected_report("StartUp")[-1]


def caret_line_problems(report, totals):
    """Tab into the pane reads the line the caret is on: the totals, read
    from the caret on."""
    text = report.queryText()
    caret = text.caretOffset
    line, start, _ = text.getTextAtOffset(caret, pyatspi.TEXT_BOUNDARY_LINE_START)
    line = line.replace("\u2029", "\n").rstrip("\n")
    print(f"the caret at {caret}, on the line {line!r} from {start}")
    if line != totals or caret != start:
        return [f"after «Подсчитать» the caret is at {caret} on the line {line!r} starting at {start},"
                f" not at the start of {totals!r}"]
    return []


CLEARED = next(line.rstrip("\n").split(" = ", 1)[1] for line in open(WIDGET_TREE, encoding="utf-8")
               if line.strip().startswith("ClearedAnnouncement = "))


def start_focus_problems(frame, objects):
    """The window, once active, has the focus on the first box. A window
    system that never activates it (a headless compositor) leaves nothing to
    check."""
    deadline = time.monotonic() + ACTIVATION_SECONDS
    while not frame.getState().contains(pyatspi.STATE_ACTIVE):
        if time.monotonic() > deadline:
            print("the focus at start not checked: the window was never activated")
            return []
        time.sleep(0.1)
    focused = []
    while time.monotonic() < deadline and not focused:
        focused = [(role, accessible.name) for _, role, _, _, accessible in objects
                   if accessible.getState().contains(pyatspi.STATE_FOCUSED)]
        time.sleep(0.1)
    heard_as = [(role.value_nick, name) for role, name in focused]
    print(f"focused at start: {heard_as}")
    if focused != [(pyatspi.ROLE_CHECK_BOX, "Создать комнату")]:
        return [f"at start the focus is on {heard_as}, not on the check box «Создать комнату»"]
    return []


def extents(accessible):
    """(x, y, width, height) of the object on the screen. (Qt 6.4 gives the
    sizes wrong in the window's own coordinates.)"""
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def inside(inner, outer):
    x, y, width, height = inner
    left, top, outer_width, outer_height = outer
    return left <= x and top <= y and x + width <= left + outer_width and y + height <= top + outer_height


def caret_line_in_view_problems(frame, report):
    """The line the caret is on after «Подсчитать» (the totals) lies within
    the report pane and within the window's client, which the window's
    scroll area fills: in view, where the window fits its screen."""
    text = report.queryText()
    _, start, end = text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)
    line = tuple(text.getRangeExtents(start, max(start + 1, end - 1), pyatspi.DESKTOP_COORDS))
    pane, window = extents(report), extents(frame)
    print(f"the caret line at {line}, the report pane at {pane}, the window at {window}")
    problems = []
    if not inside(line, pane):
        problems.append(f"the caret line at {line} is outside the report pane at {pane}")
    if not inside(line, window):
        problems.append(f"the caret line at {line} is outside the window's client at {window}")
    return problems


def focus_problems(button):
    """The focus put on the button, as a screen reader moves it."""
    button.queryComponent().grabFocus()
    deadline = time.monotonic() + DEADLINE_SECONDS
    while not button.getState().contains(pyatspi.STATE_FOCUSED):
        if time.monotonic() > deadline:
            return [f"«{button.name}» did not take the focus"]
        time.sleep(0.05)
    return []


def said_on_return(button, expected, kind):
    """What a screen reader is told at once after Return on the focused
    button, without the focus moving: (kind, text) for each, where kind is
    "announcement" (Qt 6.8 and later) or "notification" (a notification
    coming into view, which Orca says as it comes). Qt sends these once it
    has heard that someone listens, which it hears a moment after the
    listener is registered: pressed again until the expected is heard."""
    from gi.repository import GLib

    said = []

    def heard_announcement(event):
        said.append(("announcement", str(event.any_data)))

    def heard_shown(event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            said.append(("notification", event.source.name))

    problems = focus_problems(button)
    if problems:
        return problems
    listeners = ((heard_announcement, "object:announcement"), (heard_shown, "object:state-changed:showing"))
    for listener, event in listeners:
        pyatspi.Registry.registerEventListener(listener, event)
    context = GLib.MainContext.default()
    deadline = time.monotonic() + HEARD_SECONDS
    while (kind, expected) not in said and time.monotonic() < deadline:
        subprocess.run(["xdotool", "key", "--clearmodifiers", "Return"], check=True)
        press_ends = time.monotonic() + 1
        while (kind, expected) not in said and time.monotonic() < press_ends:
            context.iteration(False)
            time.sleep(0.02)
    for listener, event in listeners:
        pyatspi.Registry.deregisterEventListener(listener, event)
    print(f"said after Return on «{button.name}»: {said}")
    if (kind, expected) not in said:
        problems.append(f"Return on «{button.name}» had {said} said, not the {kind} {expected!r}")
    elif set(said) != {(kind, expected)}:
        problems.append(f"Return on «{button.name}» had more said than the {kind} {expected!r}: {said}")
    if not button.getState().contains(pyatspi.STATE_FOCUSED):
        problems.append(f"the focus left «{button.name}» after Return")
    return problems


def main():
    pid = int(sys.argv[1])
    application = application_of(pid)
    # Qt announces from 6.8 on; before, it shows a notification.
    toolkit = f"{application.get_toolkit_name()} {application.get_toolkit_version()}"
    print(f"toolkit: {toolkit}")
    announces = toolkit.startswith("Qt ") and tuple(int(n) for n in toolkit[3:].split(".")[:2]) >= (6, 8)
    kind = "announcement" if announces else "notification"
    objects = list(heard(application))
    for depth, role, name, _, _ in objects:
        print(f"{'  ' * depth}{role.value_nick}: {name!r}")

    problems = []
    top_level = [(role, name) for depth, role, name, _, _ in objects if depth == 1]
    if (pyatspi.ROLE_FRAME, "Тревалон") not in top_level and (pyatspi.ROLE_WINDOW, "Тревалон") not in top_level:
        heard_as = [(role.value_nick, name) for role, name in top_level]
        problems.append(f"the window is heard as {heard_as}, not a frame or window named «Тревалон»")

    def find(role_choices, name):
        return next((accessible for _, role, heard_name, _, accessible in objects
                     if role in role_choices and heard_name == name), None)

    def has(role_choices, name):
        return find(role_choices, name) is not None

    if not has(TEXT_ROLES | {pyatspi.ROLE_TERMINAL, pyatspi.ROLE_DOCUMENT_TEXT}, "Отчёт"):
        problems.append("no text pane named «Отчёт»")
    for button in ("Очистить", "Подсчитать", "Выход"):
        if not has({pyatspi.ROLE_PUSH_BUTTON}, button):
            problems.append(f"no button named «{button}»")
    for field in ("регенерация здоровья на", "доп. регенерация магии на", "доп. регенерация движения",
                  "добавить товаров в магазин"):
        if not has(TEXT_ROLES, field):
            problems.append(f"no number field named «{field}»")

    # A control one can tab to must say what it is.
    unnamed = [role.value_nick for _, role, name, states, _ in objects
               if states.contains(pyatspi.STATE_FOCUSABLE) and not name.strip()]
    if unnamed:
        problems.append(f"focusable controls without a name: {unnamed}")

    frame = next((accessible for depth, role, name, _, accessible in objects
                  if depth == 1 and name == "Тревалон"), None)
    if frame:
        problems += start_focus_problems(frame, objects)

    # "Подсчитать" pressed as a screen reader user would, through its
    # action; the report is then read from the pane.
    calculate, report = find({pyatspi.ROLE_PUSH_BUTTON}, "Подсчитать"), find({pyatspi.ROLE_TEXT}, "Отчёт")
    if calculate and report:
        calculate.queryAction().doAction(0)
        expected = "\n".join(expected_report("StartUp"))
        deadline = time.monotonic() + DEADLINE_SECONDS
        while True:
            text = report.queryText().getText(0, -1).replace("\u2029", "\n").strip()
            if text == expected or time.monotonic() > deadline:
                break
            time.sleep(0.1)
        print(f"«Отчёт» after «Подсчитать»:\n{text}")
        if text != expected:
            problems.append(f"the report pane reads {text!r}")
        problems += caret_line_problems(report, TOTALS)
        if frame:
            problems += caret_line_in_view_problems(frame, report)
        # Heard at once from the keyboard, the focus left on the button;
        # the keys are pressed with xdotool, which drives X alone.
        if os.environ.get("QT_QPA_PLATFORM") == "wayland":
            print("Return not pressed: no keys under Wayland")
        else:
            problems += said_on_return(calculate, TOTALS, kind)
            clear = find({pyatspi.ROLE_PUSH_BUTTON}, "Очистить")
            if clear:
                problems += said_on_return(clear, CLEARED, kind)

    for problem in problems:
        print(f"FAIL: {problem}", file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
