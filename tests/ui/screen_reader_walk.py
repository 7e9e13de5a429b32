"""Reads the running window as a screen reader does, through the AT-SPI bus.

Walks the application's accessible tree before and after a calculation and
after an overflow, and checks names, roles, the field's text, the labels'
texts, the change events a calculation sends, and the error box's alert.
Run by screen_reader_under_xvfb.sh with the system's /usr/bin/python3.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = " Calculs pour antennes Vantor"
PROMPT = "Frequence la plus basse pour la Vantor  :"

# Result labels by their top-left corner in the window, in the order the
# calculation writes them.
LABELS = [
    ("LabelTitre", (192, 45)), ("LabelB1", (112, 277)), ("LabelB2", (344, 405)),
    ("LabelA1", (192, 85)), ("LabelA2", (520, 269)), ("LabelH", (72, 340)),
    ("LabelH2", (72, 365)), ("LabelT", (392, 181)), ("LabelL1", (445, 95)),
    ("LabelL2", (457, 116)),
]
TEXTS_7100 = {
    "LabelTitre": "Vantor pour 7.100 Mhz a 35.500 Mhz.",
    "LabelB1": "B = 7.04 m", "LabelB2": "B = 7.04 m",
    "LabelA1": "A = 0.42 m", "LabelA2": "A = 0.42 m",
    "LabelH": "H = 9.26 m pour 30 Degres", "LabelH2": " (de 6.92 m, a 11.38 m)",
    "LabelT": "T = 14.82 m ",
    "LabelL1": "Fil conducteur : 2 x 7.465 m,", "LabelL2": "ou 14.930 m au total.",
}
OVERFLOW = "D\u00e9bordement en virgule flottante."

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def wait_for(find, what, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    print("FAIL: no", what)
    sys.exit(1)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "vantor":
            return app
    return None


ORIGIN = [0, 0]  # the window's client area on the screen


def window_corner(node):
    # Screen coordinates, which every bridge reports alike, less the
    # window's own corner.
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (extents.x - ORIGIN[0], extents.y - ORIGIN[1])


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def walk(frame):
    """The frame's controls: (role, name, corner) of each, and the field."""
    seen = {}
    for child in children(frame):
        seen[window_corner(child)] = child
    return seen


def pump(seconds, action=None):
    """Runs the event loop for `seconds`, doing `action` at its start."""
    if action is not None:
        GLib.timeout_add(50, lambda: (action(), False)[1])
    GLib.timeout_add(int(seconds * 1000), lambda: (pyatspi.Registry.stop(), False)[1])
    pyatspi.Registry.start()


def label_texts(controls):
    return {name: controls[corner].name for name, corner in LABELS}


def main():
    app = wait_for(application, "application 'vantor' on the AT-SPI bus")

    def shown_window():
        for child in children(app):
            if child is not None and child.name == TITLE and child.childCount >= 15:
                return child
        return None

    frame = wait_for(shown_window, "window named %r with its controls" % TITLE)
    check(frame.getRole() == pyatspi.ROLE_FRAME, "window role is %r" % frame.getRoleName())
    ORIGIN[:] = window_corner(frame)

    # Before a calculation.
    controls = walk(frame)
    field = controls.get((343, 5))
    button = controls.get((536, 7))
    check(field is not None and button is not None, "field and button at their places")
    check(field.getRole() == pyatspi.ROLE_TEXT, "field role is %r" % field.getRoleName())
    check(field.name == PROMPT, "field name is %r" % field.name)
    check(field.queryText().getText(0, -1) == "7.100", "field text")
    check(button.getRole() == pyatspi.ROLE_PUSH_BUTTON, "button role is %r" % button.getRoleName())
    check(button.name == "Calculer .....", "button name is %r" % button.name)
    for corner, text in (((13, 8), PROMPT), ((427, 8), "Mhz")):
        check(controls[corner].getRole() == pyatspi.ROLE_LABEL and controls[corner].name == text,
              "label %r" % text)
    check(controls[(8, 38)].getRole() == pyatspi.ROLE_IMAGE, "diagram role")
    for name, corner in LABELS:
        label = controls.get(corner)
        check(label is not None and label.getRole() == pyatspi.ROLE_LABEL, name + " is a label")
    check(all(text == "" for text in label_texts(controls).values()), "labels empty at start")
    print("tree before:", len(controls), "controls; field", repr(field.name))

    # A calculation: one name change per label, in the order they are written.
    events = []

    def on_event(event):
        try:
            corner = window_corner(event.source)
        except Exception:
            corner = None
        events.append((event.type, corner, event.source.name))

    pyatspi.Registry.registerEventListener(
        on_event, "object:property-change:accessible-name", "object:text-changed:insert")
    pump(2.0, lambda: button.queryAction().doAction(0))
    names = [(corner, data) for kind, corner, data in events
             if kind == "object:property-change:accessible-name" and corner != (343, 5)]
    expected = [(corner, TEXTS_7100[name]) for name, corner in LABELS]
    print("name changes seen:", len(names))
    for corner, data in names:
        print("   ", corner, repr(data))
    check(names == expected, "one name change per label, in order")
    controls = walk(frame)
    check(label_texts(controls) == TEXTS_7100, "label texts after 7.100")

    # The same calculation again changes no label, so nothing is announced.
    events.clear()
    pump(1.0, lambda: button.queryAction().doAction(0))
    check(not [e for e in events if e[1] != (343, 5)], "no events for unchanged labels")

    # A pasted exponent overflows: the error box is an alert; labels stay.
    field.queryEditableText().setTextContents("1e400")
    check(field.queryText().getText(0, -1) == "1e400", "field takes 1e400")
    events.clear()
    pyatspi.Registry.registerEventListener(on_event, "window:create", "object:state-changed:showing")
    pump(2.0, lambda: button.queryAction().doAction(0))

    def alert():
        for child in children(app):
            if child is not None and child.getRole() == pyatspi.ROLE_ALERT:
                return child
        return None

    box = wait_for(alert, "alert from the application", 5)
    texts = [node.name for node in children(box)]
    print("alert:", repr(box.name), texts)
    check(any(OVERFLOW in text for text in texts + [box.name, box.description]),
          "the alert says %r" % OVERFLOW)
    ok = [node for node in descendants(box) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    check(len(ok) == 1, "the alert has one button")
    pump(1.0, lambda: ok[0].queryAction().doAction(0))
    wait_for(lambda: None if alert() else True, "closing of the alert", 5)
    controls = walk(frame)
    check(label_texts(controls) == TEXTS_7100, "labels keep their texts after the overflow")
    check(field.queryText().getText(0, -1) == "1e400", "field keeps 1e400")

    if failures:
        sys.exit(1)
    print("screen reader view: as expected")


if __name__ == "__main__":
    main()
