#!/usr/bin/env python3
"""Walks the real game through AT-SPI (pyatspi) in English and in another language, the same way
with real keys (xdotool): the login dialog, the game's window, the settings window and the game's
window with the editor open. Every object shown is found at the same place in both walks; no name
or description of the other language may still be the English one, unless its translation file
says so on purpose (a text translated as itself, such as "OK") or it names one of the four
characters. Run by no_english_left_test.sh, which gives it a D-Bus session and an X display;
argv: the game, a folder with a copy of images/ and map/, the language, its translation file."""
import os
import re
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

import pyatspi
from reader import application, check, failures, key, showing, type_text, until

GAME, WORK, LANGUAGE, TS_FILE = sys.argv[1:5]
CHARACTERS = {"Pippa", "Rook", "Tansy", "Moss"}


def shown_window(app, role, unlike=None):
    def find():
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.getRoleName() == role and showing(w) and w != unlike:
                return w
        return None
    return until(find, "a %s" % role)


def snapshot(win):
    """Every object shown in win, by its place in the tree: (role, name, description)."""
    found = {}

    def visit(node, path):
        if node is None or not showing(node):
            return
        found[path] = (node.getRoleName(), node.name, node.description)
        for i in range(node.childCount):
            visit(node.getChildAtIndex(i), path + (i,))
    visit(win, ())
    return found


def path_of(win, target):
    def visit(node, path):
        if node is None:
            return None
        if node == target:
            return path
        for i in range(node.childCount):
            p = visit(node.getChildAtIndex(i), path + (i,))
            if p is not None:
                return p
        return None
    return visit(win, ())


def focused_in(win):
    def find():
        stack = [win]
        while stack:
            node = stack.pop()
            if node is None or not showing(node):
                continue
            if node.getState().contains(pyatspi.STATE_FOCUSED) and node.getRoleName() != "table cell":
                return node
            stack += [node.getChildAtIndex(i) for i in range(node.childCount)]
        return None
    return until(find, "an object with the keyboard focus", 5)


def walk(language, logo_path=None):
    """The four views of the game in `language`. The logo (which opens the editor once the chat box
    holds the access code) is at logo_path in the game's window, or, in English, named "Credits"."""
    config = tempfile.mkdtemp(dir=WORK)
    env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               XDG_CONFIG_HOME=config, LANG="C.UTF-8", LANGUAGE="", LC_ALL="")
    game = subprocess.Popen([GAME, "--language", language], cwd=WORK, env=env)
    views = {}
    try:
        app = application(game.pid)
        login = shown_window(app, "dialog")
        focused_in(login)
        views["login dialog"] = snapshot(login)
        key("Return")  # the nickname a first start offers
        main = shown_window(app, "frame")
        time.sleep(0.5)
        views["game's window"] = snapshot(main)
        if logo_path is None:
            logo_path = next((path for path, (role, name, _) in views["game's window"].items()
                              if role == "push button" and name == "Credits"), None)
            if logo_path is None:
                raise SystemExit("no logo named Credits in the English game's window")
        views["logo"] = logo_path
        key("ctrl+comma")
        settings = shown_window(app, "dialog")
        time.sleep(0.3)
        views["settings window"] = snapshot(settings)
        key("Escape")
        until(lambda: None if showing(settings) else True, "the settings window to close")
        # The access code in the chat box, then the logo pressed from the keyboard.
        key("Return")
        type_text("mapforge")
        key("Escape")
        for _ in range(40):
            node = focused_in(main)
            if path_of(main, node) == logo_path:
                break
            key("Tab")
        key("space")
        before = len(views["game's window"])
        until(lambda: True if len(snapshot(main)) > before + 10 else None, "the editor's controls")
        time.sleep(0.5)
        views["game's window with the editor"] = snapshot(main)
    finally:
        game.kill()
        game.wait()
    return views


def kept_as_english(ts_file):
    """The texts the game's translation and Qt's own give as themselves, as a reader hears them
    (no '&'): "OK", a key's name such as "Esc"."""
    kept = set()
    qt_ts = os.path.join(WORK, "qtbase.ts")
    subprocess.run(["/usr/lib/qt6/bin/lconvert", "-i", "/usr/share/qt6/translations/qtbase_%s.qm" % LANGUAGE,
                    "-o", qt_ts], check=True)
    messages = [m for f in (ts_file, qt_ts) for m in ElementTree.parse(f).getroot().iter("message")]
    for message in messages:
        source = message.findtext("source") or ""
        translation = message.find("translation")
        forms = [f.text or "" for f in translation.findall("numerusform")] or [translation.text or ""]
        for form in forms:
            if form == source:
                kept.add(source.replace("&", ""))
    return kept


def english(text, kept):
    def word(part):
        # No word (a number, a letter key, "x2"), or a text the translations keep as it is.
        return not re.search(r"[A-Za-z]{2}", part) or part in kept or part in CHARACTERS
    text = text.strip()
    # A key with its modifiers ("Ctrl+Shift+Z") is English only where one of its names is.
    return not (word(text) or all(word(part) for part in text.split("+")))


def main():
    english_views = walk("en")
    other = walk(LANGUAGE, english_views.pop("logo"))
    other.pop("logo")
    kept = kept_as_english(TS_FILE)
    compared = 0
    for view, objects in english_views.items():
        theirs = other.get(view, {})
        check(len(theirs) >= len(objects) * 0.9, "%s: %d objects in %s against %d in English" %
              (view, len(theirs), LANGUAGE, len(objects)))
        for path, (role, name, description) in objects.items():
            if path not in theirs:
                continue
            compared += 1
            _, their_name, their_description = theirs[path]
            if name and their_name == name and english(name, kept):
                check(False, "%s: the %s \"%s\" is still English" % (view, role, name))
            if description and their_description == description and english(description, kept):
                check(False, "%s: the %s's description \"%s\" is still English" % (view, role, description))
    if failures:
        print("%d failures in %s" % (len(failures), LANGUAGE))
        sys.exit(1)
    print("no English left in %s: %d objects compared" % (LANGUAGE, compared))


main()
