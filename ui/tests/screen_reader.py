"""What a screen reader finds in the running calculator over AT-SPI.

Usage: screen_reader.py PID. Prints every object it hears, with its role and
name, then checks the window, the report pane, the buttons and the number
fields; exits with 1 naming what is wrong.
"""
import os
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "test-harness"))
from recorded_reports import expected_report  # noqa: E402

DEADLINE_SECONDS = 30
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


def main():
    pid = int(sys.argv[1])
    application = application_of(pid)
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

    for problem in problems:
        print(f"FAIL: {problem}", file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
