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
    ("push button", "Background Color, white, #FFFFFF", "Press"),
    ("push button", "Text Color, black, #000000", "Press"),
    ("push button", "Active Link Color, red, #FF0000", "Press"),
    ("push button", "Link Color, blue, #0000FF", "Press"),
    ("push button", "Visited Link Color, magenta, #FF00FF", "Press"),
    ("label", "Page sample", None),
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
    ("image", "Selected color, white, #FFFFFF", None),
    ("push button", "Use the nearest color that passes", None),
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


TEXT_EVENTS = ("object:text-changed:insert", "object:text-changed:delete", "object:text-caret-moved")


class Events:
    """The events of one control, as a reader hears them: by default its text and caret events."""

    def __init__(self, source, kinds=TEXT_EVENTS):
        self.source = source
        self.kinds = kinds
        self.seen = []
        self.listener = Atspi.EventListener.new(self.heard)
        for kind in self.kinds:
            self.listener.register(kind)

    def heard(self, event):
        if event.source == self.source:
            self.seen.append((event.type, event.detail1, event.detail2, event.any_data))

    def stop(self):
        for kind in self.kinds:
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


class Changes(Events):
    """Every text change and caret move of one control, in order."""

    KINDS = ("object:text-changed:insert", "object:text-changed:delete", "object:text-caret-moved")

    def changes(self):
        return [(kind.split(":")[-1], offset, str(data)) for kind, offset, _, data in self.seen
                if kind.startswith("object:text-changed")]

    def carets(self):
        return [offset for kind, offset, _, _ in self.seen if kind == "object:text-caret-moved"]


def replay(text, changes):
    """The text a reader holds after hearing the changes (offsets in characters)."""
    for kind, offset, data in changes:
        if kind == "insert":
            text = text[:offset] + data + text[offset:]
        elif text[offset:offset + len(data)] != data:
            raise Failed("a deletion of %r at %d from %r tells text the box did not hold" % (data, offset, text))
        else:
            text = text[:offset] + text[offset + len(data):]
    return text


def check_characters(main):
    """Offsets count characters, as readers do, after emoji and other pairs; the caret's place at
    the end of the text and the character under a point are told as a magnifier needs them."""
    title = find(main, "text", "Page Title")
    text = "a\U0001F600b\U0001D49Cc e\u0301f \U0001F1E9\U0001F1EA x"
    ask("setting the title", Atspi.EditableText.set_text_contents, title, text)
    count = ask("the title's length", Atspi.Text.get_character_count, title)
    if count != len(text):
        fail("the title holding %r counts %d characters, not %d" % (text, count, len(text)))
    whole = ask("the title's text", Atspi.Text.get_text, title, 0, -1)
    if whole != text:
        fail("the title's text reads %r, not %r" % (whole, text))
    for i in range(len(text)):
        one = ask("a character of the title", Atspi.Text.get_text, title, i, i + 1)
        if one != text[i]:
            fail("character %d of the title reads %r, not %r" % (i, one, text[i]))
    ask("moving the title's caret", Atspi.Text.set_caret_offset, title, 3)
    caret = ask("the title's caret", Atspi.Text.get_caret_offset, title)
    if caret != 3:
        fail("the caret set after the emoji is told at %d, not 3" % caret)
    events = Changes(title)
    # The length is the text's in UTF-8 bytes, as libatspi documents it.
    ask("inserting into the title", Atspi.EditableText.insert_text, title, 2, "\U0001F600", 4)
    pump(0.5)
    events.stop()
    # The position counts characters; the text is what libatspi makes of the bridge's event.
    told = events.changes()
    if [(kind, offset) for kind, offset, _ in told] != [("insert", 2)] or not told[0][2].startswith("\U0001F600"):
        fail("an emoji inserted after 'a\U0001F600' is told as %r" % told)
    # A magnifier follows the caret at the end of the text, and reads the character under a point.
    ask("setting the title", Atspi.EditableText.set_text_contents, title, "WMi")
    end = ask("the place at the title's end", Atspi.Text.get_character_extents, title, 3, Atspi.CoordType.SCREEN)
    last = ask("the place of the title's last character", Atspi.Text.get_character_extents, title, 2,
               Atspi.CoordType.SCREEN)
    if end.width <= 0 or end.height <= 0 or abs(end.x - (last.x + last.width)) > 1:
        fail("the caret's place at the title's end is told as %d,%d %dx%d (the last character ends at %d)" %
             (end.x, end.y, end.width, end.height, last.x + last.width))
    for i in range(3):
        place = ask("a character's place", Atspi.Text.get_character_extents, title, i, Atspi.CoordType.SCREEN)
        for x in (place.x, place.x + place.width // 2, place.x + place.width - 1):
            got = ask("the character at a point", Atspi.Text.get_offset_at_point, title, x,
                      place.y + place.height // 2, Atspi.CoordType.SCREEN)
            if got != i:
                fail("the point %d,%d in character %d of 'WMi' is told as character %d" %
                     (x, place.y + place.height // 2, i, got))


def check_correction_and_undo(app, main):
    """A colour field's range rule and an undo are each told once, as the box ends up."""
    press(find(main, "push button", "Background Color, white, #FFFFFF"))
    dialog = wait_for("the colour dialog", lambda: window(app, "Color Selection"))
    field = find(dialog, "text", "Red value")
    if "Value" not in ask("the interfaces", field.get_interfaces):
        fail("the Red value field offers no Value interface")
    else:
        ask("setting the red value", Atspi.Value.set_current_value, field, 300)
        pump(0.3)
        value = ask("the red value", Atspi.Value.get_current_value, field)
        if value != 255:
            fail("the red value set to 300 is told as %s, not 255" % value)
    ask("setting the red field", Atspi.EditableText.set_text_contents, field, "77")
    ask("focusing the red field", Atspi.Component.grab_focus, field)
    wait_for("the focus on the red field", lambda: "focused" in states(field))
    ask("moving the red field's caret", Atspi.Text.set_caret_offset, field, 2)
    pump(0.3)
    events = Changes(field)
    Atspi.generate_keyboard_event(0, "9", Atspi.KeySynthType.STRING)
    wait_for("the corrected red value", lambda: ask("the red text", Atspi.Text.get_text, field, 0, -1) == "255")
    pump(0.5)
    events.stop()
    if events.changes() != [("delete", 0, "77"), ("insert", 0, "255")]:
        fail("typing 9 after 77 in the red field is told as %r" % events.changes())
    if events.carets() != [3]:
        fail("typing 9 after 77 in the red field moved the caret, told as %s" % events.carets())
    description = ask("the red field's description", field.get_description)
    if "255" not in description:
        fail("the red field does not tell why 779 became 255: %r" % description)
    press(find(dialog, "push button", "Cancel"))
    wait_for("the colour dialog to close", lambda: not window(app, "Color Selection"))

    title = find(main, "text", "Page Title")
    ask("setting the title", Atspi.EditableText.set_text_contents, title, "")
    # With no window manager, only a click activates the main window again after the dialog.
    box = ask("the title's place", Atspi.Component.get_extents, title, Atspi.CoordType.SCREEN)
    Atspi.generate_mouse_event(box.x + box.width // 2, box.y + box.height // 2, "b1c")
    ask("focusing the title", Atspi.Component.grab_focus, title)
    wait_for("the focus on the title", lambda: "focused" in states(title))
    Atspi.generate_keyboard_event(0, "undo me", Atspi.KeySynthType.STRING)
    wait_for("the typed title", lambda: ask("the title's text", Atspi.Text.get_text, title, 0, -1) == "undo me")
    pump(0.3)
    events = Changes(title)
    control = 1 << 2  # the Control modifier
    Atspi.generate_keyboard_event(control, None, Atspi.KeySynthType.LOCKMODIFIERS)
    Atspi.generate_keyboard_event(0x7A, None, Atspi.KeySynthType.SYM)  # z
    Atspi.generate_keyboard_event(control, None, Atspi.KeySynthType.UNLOCKMODIFIERS)
    pump(0.8)
    events.stop()
    now = ask("the title's text", Atspi.Text.get_text, title, 0, -1)
    if now == "undo me":
        fail("Ctrl+Z in the title changed nothing")
    elif not events.changes():
        fail("Ctrl+Z in the title was told with no text event")
    elif replay("undo me", events.changes()) != now:
        fail("Ctrl+Z in the title, from 'undo me' to %r, was told as %r" % (now, events.changes()))
    caret = ask("the title's caret", Atspi.Text.get_caret_offset, title)
    if events.carets()[-1:] != [caret]:
        fail("Ctrl+Z in the title put the caret at %d, told as %s" % (caret, events.carets()))


def check_filtered_edits(app, main, folder):
    """A reader's set and insert reach the page as the boxes show them."""
    title = find(main, "text", "Page Title")
    ask("setting the title", Atspi.EditableText.set_text_contents, title, "Home")
    keywords = find(main, "text", "Page Keywords")
    ask("setting the keywords", Atspi.EditableText.set_text_contents, keywords, "k1\ufdd0k2\x01")
    shown = ask("the keywords", Atspi.Text.get_text, keywords, 0, -1)
    if shown != "k1\ufffdk2":
        fail("the keywords set to 'k1\\ufdd0k2\\x01' hold %r" % shown)
    description = find(main, "text", "Short Page Description")
    ask("setting the description", Atspi.EditableText.set_text_contents, description, "ab")
    ask("inserting into the description", Atspi.EditableText.insert_text, description, 1, "\x02\u2028\ufdd1", 3)
    ask("setting HTTP-EQUIV", Atspi.EditableText.set_text_contents, find(main, "text", "HTTP-EQUIV"), "refresh")
    content = find(main, "text", "CONTENT")
    ask("setting CONTENT", Atspi.EditableText.set_text_contents, content, "c")
    ask("inserting into CONTENT", Atspi.EditableText.insert_text, content, 1, "1\r\n2\x00", 5)
    path = os.path.join(folder, "filtered.htm")
    press(find(main, "push button", "Generate File"))
    save = wait_for("the Save As dialog", lambda: window(app, "Save As"))
    name_box = wait_for("the focused file name box", lambda: next(
        (node for node in walk(save) if role(node) == "text" and "focused" in states(node)), None))
    ask("naming the page", Atspi.EditableText.set_text_contents, name_box, path)
    Atspi.generate_keyboard_event(0xFF0D, None, Atspi.KeySynthType.SYM)  # Return
    wait_for("the page on disk", lambda: os.path.exists(path) and os.path.getsize(path) > 0)
    wait_for("the Save As dialog to close", lambda: not window(app, "Save As"))
    with open(path, "rb") as page:
        written = page.read().decode("utf-8-sig")
    for expected in ('CONTENT="k1\ufffdk2"', "a\r\n\ufffdb", 'CONTENT="c1 2"'):
        if expected not in written:
            fail("the page written after a reader's edits lacks %r:\n%s" % (expected, written))
    for stray in ("\x00", "\x01", "\x02", "\u2028", "\ufdd0", "\ufdd1"):
        if stray in written:
            fail("the page written after a reader's edits holds %r" % stray)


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

        swatches = [row[1] for row in MAIN_WINDOW if "Color, " in row[1] and "#" in row[1]]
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
        check_characters(main_window)
        check_correction_and_undo(app, main_window)
        check_filtered_edits(app, main_window, work.name)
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
    preview = next((node for node in walk(dialog)
                    if role(node) == "image" and name(node).startswith("Selected color")), None)
    if preview is None:
        fail("the colour dialog has no preview named after its colour")
        return
    names = Events(preview, ("object:property-change:accessible-name",))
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
    # Brown moves all three sliders from white; a reader hears the new colour once, in words.
    pump(0.5)
    names.stop()
    if name(preview) != "Selected color, brown, #996633":
        fail("the preview, with Brown chosen, is announced as %r" % name(preview))
    if len(names.seen) != 1:
        fail("choosing Brown changed the preview's name %d times, not once" % len(names.seen))


if __name__ == "__main__":
    sys.exit(main())
