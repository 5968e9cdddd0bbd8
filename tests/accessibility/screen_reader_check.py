"""Reads Velumark as a screen reader does, over AT-SPI, and fails on what would leave a reader
waiting or guessing: an action that does not return at once, a question that is not answered in
time, a control without a name or role, a missing text or caret event while typing, a focused
button called "default", and a drop-down list that hides whether it is open or what it holds.

Run by tests/accessibility/run on its own X server and session bus, which also limits the whole
run; every question and every wait here is bounded.
Usage: screen_reader_check.py <velumark executable>
"""

import os
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# The questions asked are those Qt 6.4 answers (and readers still ask); libatspi calls some of them
# deprecated.
warnings.filterwarnings("ignore", r"Atspi\..* is deprecated", DeprecationWarning)

ANSWER_SECONDS = 3  # any question a reader asks must be answered within this
ACTION_SECONDS = 1  # an action must return at once; whatever it opens comes after
APPEAR_SECONDS = 10  # a window a command opens must show within this

# One table per window: the controls a reader must find, by role and name, with the actions each
# must offer. Besides these, every control that takes the focus or has an action must have a name
# and a role.
MAIN_WINDOW = [
    ("text", "Page Title", "SetFocus"),
    ("text", "Page Keywords", "SetFocus"),
    ("text", "Short Page Description", "SetFocus"),
    ("text", "HTTP-EQUIV", "SetFocus"),
    ("text", "CONTENT", "SetFocus"),
    ("text", "BASE HREF", "SetFocus"),
    ("text", "BASE TARGET", "SetFocus"),
    ("text", "Background Image URL", None),
    ("push button", "Background Color, #FFFFFF", "Press"),
    ("push button", "Text Color, #000000", "Press"),
    ("push button", "Active Link Color, #FF0000", "Press"),
    ("push button", "Link Color, #0000FF", "Press"),
    ("push button", "Visited Link Color, #FF00FF", "Press"),
    ("check box", "Background Image", "Toggle"),
    ("check box", "Insert the ISINDEX Tag", "Toggle"),
    ("push button", "Generate File", "Press"),
    ("push button", "About", "Press"),
    ("push button", "Image Gallery Tool", "Press"),
    ("push button", "Exit", "Press"),
]
MESSAGE_BOX = [
    ("label", "Please add a title.", None),
    ("push button", "OK", "Press"),
]
ABOUT_WINDOW = [
    ("push button", "OK", "Press"),
]
COLOR_DIALOG = [
    ("combo box", "Basic Colors", "ShowMenu"),
    ("push button", "OK", "Press"),
    ("push button", "Cancel", "Press"),
    ("scroll bar", "Red", None),
    ("scroll bar", "Green", None),
    ("scroll bar", "Blue", None),
    ("text", "Red value", "SetFocus"),
    ("text", "Green value", "SetFocus"),
    ("text", "Blue value", "SetFocus"),
    ("image", "Selected color", None),
]
GALLERY_TOOL = [
    ("text", "HTML before the image", "SetFocus"),
    ("text", "Image folder in SRC", "SetFocus"),
    ("text", "Further IMG attributes", "SetFocus"),
    ("text", "HTML after the image", "SetFocus"),
    ("push button", "Generate", "Press"),
    ("push button", "Files/Directories", "Press"),
    ("push button", "Cancel", "Press"),
]
DIRECTORIES_DIALOG = [
    ("combo box", "Image drive, ", "ShowMenu"),
    ("tree", "Image folder", None),
    ("list", "Image files", None),
    ("combo box", "Creation Criteria, *.gif;*.jpg", "ShowMenu"),
    ("combo box", "Destination drive, ", "ShowMenu"),
    ("tree", "Destination folder", None),
    ("push button", "OK", "Press"),
    ("push button", "Cancel", "Press"),
]

# What a reader asks a text control after each typed letter or caret move.
BOUNDARIES = [
    Atspi.TextBoundaryType.CHAR,
    Atspi.TextBoundaryType.WORD_START,
    Atspi.TextBoundaryType.WORD_END,
    Atspi.TextBoundaryType.SENTENCE_START,
    Atspi.TextBoundaryType.SENTENCE_END,
    Atspi.TextBoundaryType.LINE_START,
    Atspi.TextBoundaryType.LINE_END,
]
LISTS = ("list", "tree", "table", "tree table")
NOT_A_ROLE = ("unknown", "invalid", "redundant object")


class Failed(Exception):
    pass


failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, flush=True)


def ask(what, call, *args, limit=ANSWER_SECONDS):
    """One question to the program; no answer, or a late one, ends the run."""
    started = time.monotonic()
    try:
        answer = call(*args)
    except GLib.Error as error:
        raise Failed("no answer to %s within %s s: %s" % (what, limit, error.message))
    took = time.monotonic() - started
    if took > limit:
        raise Failed("%s took %.1f s" % (what, took))
    return answer


def pump(seconds):
    """Lets AT-SPI events arrive for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, test, seconds=APPEAR_SECONDS):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        result = test()
        if result:
            return result
        pump(0.1)
    raise Failed("%s did not happen within %s s" % (what, seconds))


def role_value(*names):
    """A role's number; libatspi renames some roles (PUSH_BUTTON is BUTTON from 2.52 on), never
    their numbers."""
    for role_name in names:
        if hasattr(Atspi.Role, role_name):
            return int(getattr(Atspi.Role, role_name))
    raise AttributeError("libatspi knows no role " + " or ".join(names))


# The tables' names for the roles they use, by number: libatspi's own names change between versions
# ("push button" is "button" in 2.56).
ROLE_NAMES = {
    role_value("TEXT"): "text",
    role_value("PUSH_BUTTON", "BUTTON"): "push button",
    role_value("CHECK_BOX"): "check box",
    role_value("LABEL"): "label",
    role_value("COMBO_BOX"): "combo box",
    role_value("SCROLL_BAR"): "scroll bar",
    role_value("IMAGE"): "image",
    role_value("TREE"): "tree",
    role_value("LIST"): "list",
    role_value("TABLE"): "table",
    role_value("TREE_TABLE"): "tree table",
    role_value("UNKNOWN"): "unknown",
    role_value("INVALID"): "invalid",
    role_value("REDUNDANT_OBJECT"): "redundant object",
}


def role(node):
    """The node's role under the tables' name for it; another role under libatspi's name and
    number, which no table uses."""
    value = int(ask("a role", node.get_role))
    if value in ROLE_NAMES:
        return ROLE_NAMES[value]
    return "%s (role %d)" % (Atspi.role_get_name(value), value)


def name(node):
    return ask("a name", node.get_name)


def states(node):
    state_set = ask("the states", node.get_state_set)
    return {state.value_nick for state in state_set.get_states()}


def actions(node):
    if not ask("the interfaces", node.get_interfaces).count("Action"):
        return []
    count = ask("the number of actions", Atspi.Action.get_n_actions, node)
    return [ask("an action's name", Atspi.Action.get_action_name, node, i) for i in range(count)]


def children(node):
    count = ask("the number of children", node.get_child_count)
    # A long list is read item by item as the reader moves; a few items stand for the rest.
    if count > 40 and role(node) in LISTS:
        count = 40
    return [ask("a child", node.get_child_at_index, i) for i in range(count)]


def walk(node):
    yield node
    for child in children(node):
        if child is not None:
            yield from walk(child)


def describe(node):
    return "%s %r" % (role(node), name(node))


def press(node, action="Press"):
    """A reader's press: it must return at once, before whatever the press opens."""
    names = actions(node)
    if action not in names:
        raise Failed("%s offers no %s action (it offers %s)" % (describe(node), action, names))
    Atspi.set_timeout(ACTION_SECONDS * 1000, ACTION_SECONDS * 1000)
    try:
        ask("%s on %s" % (action, describe(node)), node.do_action, names.index(action), limit=ACTION_SECONDS)
    finally:
        Atspi.set_timeout(ANSWER_SECONDS * 1000, ANSWER_SECONDS * 1000)


def window(app, title):
    for child in children(app):
        if child is not None and name(child) == title and "visible" in states(child):
            return child
    return None


def find(top, wanted_role, wanted_name):
    for node in walk(top):
        if role(node) == wanted_role and (name(node) == wanted_name or
                                          (wanted_name.endswith(", ") and name(node).startswith(wanted_name))):
            return node
    return None


def check_window(top, table):
    """The window's table, then a name and a role for every control in it."""
    title = describe(top)
    if os.environ.get("VELUMARK_DUMP_TREE"):
        for node in walk(top):
            print("   ", describe(node), sorted(states(node)), actions(node))
    for wanted_role, wanted_name, action in table:
        node = find(top, wanted_role, wanted_name)
        if node is None:
            fail("%s has no %s named %r" % (title, wanted_role, wanted_name))
        elif action and action not in actions(node):
            fail("%s %r offers no %s action" % (title, wanted_name, action))
    for node in walk(top):
        node_states = states(node)
        node_actions = [a for a in actions(node) if a not in ("Increase", "Decrease")]
        if "focusable" not in node_states and not node_actions:
            continue
        node_role = role(node)
        if node_role in NOT_A_ROLE:
            fail("%s: a control without a role: %r" % (title, name(node)))
        if not name(node).strip() and node_role not in LISTS:
            fail("%s: a %s without a name" % (title, node_role))


def check_text_questions(top):
    """Every text control answers every boundary question at every offset, the end included."""
    for node in walk(top):
        if role(node) != "text" or "Text" not in ask("the interfaces", node.get_interfaces):
            continue
        where = describe(node)
        if "editable" in states(node) and "enabled" in states(node):
            ask("setting the text of " + where, Atspi.EditableText.set_text_contents, node, "One two. Three")
        length = ask("the length of " + where, Atspi.Text.get_character_count, node)
        for offset in range(length + 1):
            for boundary in BOUNDARIES:
                for question in (Atspi.Text.get_text_at_offset, Atspi.Text.get_text_before_offset,
                                 Atspi.Text.get_text_after_offset):
                    ask("%s(%d, %s) of %s" % (question.__name__, offset, boundary.value_nick, where), question,
                        node, offset, boundary)


class Events:
    """The text and caret events of one control, as a reader hears them."""

    def __init__(self, source):
        self.source = source
        self.seen = []
        self.listener = Atspi.EventListener.new(self.heard)
        for kind in ("object:text-changed:insert", "object:text-changed:delete", "object:text-caret-moved"):
            self.listener.register(kind)

    def heard(self, event):
        if event.source == self.source:
            self.seen.append((event.type, event.detail1, event.detail2, event.any_data))

    def stop(self):
        for kind in ("object:text-changed:insert", "object:text-changed:delete", "object:text-caret-moved"):
            self.listener.deregister(kind)


def check_typing(main):
    """Typing into the title and moving its caret raise what a reader speaks from."""
    title = find(main, "text", "Page Title")
    # With no window manager on the test's X server, nothing activates the window but a click.
    box = ask("the title's place", Atspi.Component.get_extents, title, Atspi.CoordType.SCREEN)
    Atspi.generate_mouse_event(box.x + box.width // 2, box.y + box.height // 2, "b1c")
    ask("focusing the title", Atspi.Component.grab_focus, title)
    wait_for("the focus on the title", lambda: "focused" in states(title))
    events = Events(title)
    Atspi.generate_keyboard_event(0, "hello world", Atspi.KeySynthType.STRING)
    wait_for("the typed text in the title",
             lambda: ask("the title's text", Atspi.Text.get_text, title, 0, -1) == "hello world")
    pump(0.5)
    inserted = "".join(str(any_data) for kind, _, _, any_data in events.seen if kind.startswith("object:text-changed:insert"))
    if inserted != "hello world":
        fail("typing 'hello world' into the title was announced as inserted text %r" % inserted)
    carets = [offset for kind, offset, _, _ in events.seen if kind == "object:text-caret-moved"]
    if not carets or carets[-1] != 11:
        fail("typing into the title moved the caret, announced as %s" % carets)
    # The questions a reader asks right after typing, at the end of the text.
    for boundary in BOUNDARIES:
        ask("the title's text at its end (%s)" % boundary.value_nick, Atspi.Text.get_text_at_offset, title, 11,
            boundary)
    events.seen.clear()
    Atspi.generate_keyboard_event(0xFF50, None, Atspi.KeySynthType.SYM)  # Home
    wait_for("the caret event of Home", lambda: any(
        kind == "object:text-caret-moved" and offset == 0 for kind, offset, _, _ in events.seen))
    events.seen.clear()
    Atspi.generate_keyboard_event(0xFFFF, None, Atspi.KeySynthType.SYM)  # Delete
    wait_for("the text event of Delete", lambda: any(
        kind.startswith("object:text-changed:delete") and str(data) == "h" for kind, _, _, data in events.seen))
    events.stop()


def text_range(what, call, node, offset, boundary):
    answer = ask(what, call, node, offset, boundary)
    return (answer.content, answer.start_offset, answer.end_offset)


# What a reader moving word by word is told, in a one-line and a multi-line box alike:
# (text, question, offset, answer). A word holds the blanks and marks after it; nothing lies before
# the first word or after the last.
WORD_QUESTIONS = [
    ("Hello world. Second one here.", "before", 6, ("Hello ", 0, 6)),
    ("Hello world. Second one here.", "after", 6, ("Second ", 13, 20)),
    ("Hello world. Second one here.", "at", 8, ("world. ", 6, 13)),
    ("Hello world.", "before", 0, ("", 0, 0)),
    ("Hello world.", "after", 7, ("", 12, 12)),
    ("Hello world.", "at", 13, ("", -1, -1)),
    ("\u05d0\u05d1\u05d2 \u05d3\u05d4\u05d5", "after", 1, ("\u05d3\u05d4\u05d5", 4, 7)),
]


def check_reading(main):
    """Word questions in both kinds of box, and where characters are drawn."""
    questions = {"before": Atspi.Text.get_text_before_offset, "at": Atspi.Text.get_text_at_offset,
                 "after": Atspi.Text.get_text_after_offset}
    for box_name in ("Page Title", "Page Keywords"):
        box = find(main, "text", box_name)
        for text, side, offset, expected in WORD_QUESTIONS:
            ask("setting the text of " + box_name, Atspi.EditableText.set_text_contents, box, text)
            got = text_range("the word %s %d in %r" % (side, offset, text), questions[side], box, offset,
                             Atspi.TextBoundaryType.WORD_START)
            if got != expected:
                fail("%s: the word %s offset %d of %r is %r, not %r" % (box_name, side, offset, text, got, expected))
        # A magnifier follows the caret by these: right-to-left text is drawn from the box's right.
        whole = ask("the place of " + box_name, Atspi.Component.get_extents, box, Atspi.CoordType.SCREEN)
        for text in ("\u05d0\u05d1\u05d2 \u05d3\u05d4\u05d5", "ab \u05d0\u05d1\u05d2"):
            ask("setting the text of " + box_name, Atspi.EditableText.set_text_contents, box, text)
            places = [ask("a character's place", Atspi.Text.get_character_extents, box, i, Atspi.CoordType.SCREEN)
                      for i in range(len(text))]
            for i, place in enumerate(places):
                if place.width <= 0 or place.x < whole.x or place.x + place.width > whole.x + whole.width:
                    fail("%s: character %d of %r is placed at %d+%d, outside the box at %d+%d" %
                         (box_name, i, text, place.x, place.width, whole.x, whole.width))
            hebrew = [places[i].x for i, c in enumerate(text) if "\u05d0" <= c <= "\u05ea"]
            if hebrew != sorted(hebrew, reverse=True):
                fail("%s: the Hebrew letters of %r are not placed right to left: %s" % (box_name, text, hebrew))


def check_removed_text(main):
    """Deleting a character from a multi-line box tells the reader which one."""
    box = find(main, "text", "Page Keywords")
    ask("setting the keywords", Atspi.EditableText.set_text_contents, box, "one\u00e9")
    ask("focusing the keywords", Atspi.Component.grab_focus, box)
    wait_for("the focus on the keywords", lambda: "focused" in states(box))
    ask("moving the keywords' caret", Atspi.Text.set_caret_offset, box, 4)
    events = Events(box)
    Atspi.generate_keyboard_event(0xFF08, None, Atspi.KeySynthType.SYM)  # BackSpace
    try:
        wait_for("the text event of BackSpace in the keywords", lambda: any(
            kind.startswith("object:text-changed:delete") for kind, _, _, _ in events.seen))
        pump(0.3)
        removed = [(offset, length, str(data)) for kind, offset, length, data in events.seen
                   if kind.startswith("object:text-changed:delete")]
        if removed != [(3, 1, "\u00e9")]:
            fail("BackSpace after 'one\u00e9' in the keywords was announced as removing %r" % removed)
    finally:
        events.stop()


def check_buttons_not_default(main):
    for button_name in ("About", "Generate File"):
        button = find(main, "push button", button_name)
        ask("focusing " + button_name, Atspi.Component.grab_focus, button)
        wait_for("the focus on " + button_name, lambda: "focused" in states(button))
        if "is-default" in states(button):
            fail("the focused button %r is announced as the default button" % button_name)


def main():
    program = os.path.abspath(sys.argv[1])
    # A screen reader tells the programs on the session that it is there.
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))), None,
                  Gio.DBusCallFlags.NONE, ANSWER_SECONDS * 1000, None)
    Atspi.set_timeout(ANSWER_SECONDS * 1000, ANSWER_SECONDS * 1000)
    work = tempfile.TemporaryDirectory(prefix="velumark-a11y-")
    home = os.path.join(work.name, "home")
    os.makedirs(home)
    for image in ("cat.gif", "dog.jpg"):
        open(os.path.join(work.name, image), "wb").close()
    runtime = os.path.join(work.name, "runtime")
    os.makedirs(runtime, mode=0o700)
    environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_RUNTIME_DIR=runtime)
    environment.pop("QT_QPA_PLATFORM", None)
    environment.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)  # the reader's flag on the bus is enough
    velumark = None
    try:
        velumark = subprocess.Popen([program], cwd=work.name, env=environment)
        app = wait_for("Velumark on the accessibility bus", lambda: next(
            (child for child in children(Atspi.get_desktop(0)) if child is not None and name(child) == "Velumark"),
            None))
        main_window = wait_for("the main window", lambda: window(app, "Velumark"))
        check_window(main_window, MAIN_WINDOW)

        press(find(main_window, "push button", "Image Gallery Tool"))  # with no title yet
        message = wait_for("the missing-title message", lambda: window(app, "Error Message"))
        check_window(message, MESSAGE_BOX)
        press(find(message, "push button", "OK"))
        wait_for("the message to close", lambda: not window(app, "Error Message"))

        press(find(main_window, "push button", "About"))
        about = wait_for("the About window", lambda: window(app, "About Velumark"))
        check_window(about, ABOUT_WINDOW)
        press(find(about, "push button", "OK"))
        wait_for("the About window to close", lambda: not window(app, "About Velumark"))

        swatches = [row[1] for row in MAIN_WINDOW if "Color, #" in row[1]]
        for swatch in swatches:
            press(find(main_window, "push button", swatch))
            dialog = wait_for("the colour dialog from " + swatch, lambda: window(app, "Color Selection"))
            if swatch == swatches[0]:
                check_window(dialog, COLOR_DIALOG)
                check_list(dialog)
            press(find(dialog, "push button", "Cancel"))
            wait_for("the colour dialog to close", lambda: not window(app, "Color Selection"))

        check_typing(main_window)
        check_reading(main_window)
        check_removed_text(main_window)
        check_buttons_not_default(main_window)
        check_text_questions(main_window)

        press(find(main_window, "push button", "Image Gallery Tool"))
        tool = wait_for("the Image Gallery Tool", lambda: window(app, "Image Gallery Tool"))
        check_window(tool, GALLERY_TOOL)
        press(find(tool, "push button", "Files/Directories"))
        directories = wait_for("the Select Directories dialog", lambda: window(app, "Select Directories"))
        check_window(directories, DIRECTORIES_DIALOG)
        press(find(directories, "push button", "Cancel"))
        wait_for("the Select Directories dialog to close", lambda: not window(app, "Select Directories"))
        check_text_questions(tool)
        press(find(tool, "push button", "Cancel"))
        wait_for("the Image Gallery Tool to close", lambda: not window(app, "Image Gallery Tool"))
        if velumark.poll() is not None:
            fail("Velumark ended during the run with status %s" % velumark.returncode)
    except Failed as failure:
        fail(str(failure))
    finally:
        if velumark is not None:
            velumark.kill()
            velumark.wait()
        work.cleanup()
    if failures:
        print("%d accessibility failure(s)" % len(failures))
        return 1
    print("A screen reader can reach, hear and operate every control it was shown.")
    return 0


def check_list(dialog):
    """The Basic Colors list tells whether it is open and, once chosen, which colour."""
    combo = find(dialog, "combo box", "Basic Colors")
    if "collapsed" not in states(combo):
        fail("the closed Basic Colors list is not announced as collapsed")
    press(combo, "ShowMenu")
    wait_for("the Basic Colors list to open", lambda: "expanded" in states(combo))
    if "collapsed" in states(combo):
        fail("the open Basic Colors list is announced as collapsed")
    for key in (0xFF54, 0xFF54, 0xFF0D):  # Down, Down, Return: from Black to Brown
        Atspi.generate_keyboard_event(key, None, Atspi.KeySynthType.SYM)
        pump(0.1)
    wait_for("the Basic Colors list to close", lambda: "collapsed" in states(combo))
    chosen = wait_for("the chosen colour in the list's name", lambda: name(combo) != "Basic Colors" and name(combo))
    if chosen != "Basic Colors, Brown":
        fail("the Basic Colors list, with Brown chosen, is announced as %r" % chosen)


if __name__ == "__main__":
    sys.exit(main())
