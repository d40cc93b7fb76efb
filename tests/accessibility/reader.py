"""What the game's screen-reader tests share: driving the keyboard as a player does (xdotool) and
finding the game on the accessibility bus (AT-SPI), with failures counted rather than stopping."""
import subprocess
import time

import pyatspi

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)
    time.sleep(0.25)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)
    time.sleep(0.25)


def tree(node):
    """Every object under node, node first."""
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from tree(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def until(find, what, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    raise SystemExit("gave up waiting for " + what)


def application(pid):
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        return None
    return until(find, "the game on the accessibility bus")
