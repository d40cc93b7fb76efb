#!/usr/bin/env python3
"""Walks the real game as a screen reader meets it, through AT-SPI (pyatspi), with real keys
(xdotool) under a window manager: every control of each window named and of a role a reader
knows, the Tab order of each window, the chat used and the about box opened and closed from the
keyboard alone, a chat line read as the view's text. Run by screen_reader_test.sh, which gives it
a D-Bus session and an X display; argv: the game, a folder with a copy of images/ and map/,
the language ("en" or "zh_TW")."""
import os
import subprocess
import sys

import pyatspi
from reader import application, check, failures, key, showing, tree, type_text, until

GAME, WORK, LANGUAGE = sys.argv[1], sys.argv[2], sys.argv[3]

# The words a player of each language reads; the names are the game's own texts.
WORDS = {
    "en": {
        "login": "Log in", "nickname": "Nickname", "ok": "OK", "close": "Close", "afresh": "Start afresh",
        "character": "Character", "language": "Language", "player": "Player", "game": "Tiny Bramble RPG",
        "logo": "Credits", "editor logo": "Map editor", "exit": "Exit: leave the game", "quit": "Quit",
        "about": "About", "settings": "Settings", "chat": "Type a chat message here...",
        "chat box": "Chat message", "view": "Game view", "says": "Player says: hello",
        "passable": "Passable", "top": "Paint on top", "save": "Save map", "coins": "0 coins", "tools": "Tools",
        "brush": "Brush tool", "terrain": "Terrain brush", "fill": "Fill tool", "marks": "Mark blocked cells", "go to": "Go to a cell",
        "overview": "Show the world overview", "go to cell": "Go to cell", "column": "Column (0 to 399):",
        "row": "Row (0 to 399):", "world": "World overview", "rectangle": "Rectangle tool",
        "brush picture": "Brush", "palette": "Tile palette", "under pointer": "Tile under the pointer",
        "grass": "grass", "sand": "sand",
        "nothing selected": "Nothing selected", "all selected": "Selection: 400 × 400, 160000 cells",
        "language name": "English",
        "settings order": ["English", "x2", "Full screen", "Keys and pad buttons", "Stick dead zone",
                           "Restore defaults", "Close"],
    },
    "zh_TW": {
        "login": "登入遊戲", "nickname": "您的暱稱", "ok": "OK", "close": "Close", "afresh": "重新開始",
        "character": "角色選擇", "language": "語言", "player": "玩家", "game": "MyBrambleProject - [單機版]",
        "logo": "製作群", "editor logo": "地圖編輯模式", "exit": "出口：離開遊戲", "quit": "離開遊戲",
        "about": "關於作者", "settings": "設定", "chat": "請在此輸入聊天訊息...",
        "chat box": "聊天訊息", "view": "遊戲畫面", "says": "玩家 說: hello",
        "passable": "可通過", "top": "繪在最上層", "save": "儲存地圖", "coins": "金幣：0", "tools": "工具列",
        "brush": "筆刷工具", "terrain": "地形筆刷", "fill": "填滿工具", "marks": "標記無法通過的格子", "go to": "前往格子",
        "overview": "顯示世界全圖", "go to cell": "前往格子", "column": "欄(C)（0 到 399）：",
        "row": "列(R)（0 到 399）：", "world": "世界全圖", "rectangle": "矩形工具",
        "brush picture": "筆刷", "palette": "圖塊盤", "under pointer": "指標下的圖塊",
        "grass": "草地", "sand": "沙地",
        "nothing selected": "沒有選取", "all selected": "選取範圍：400 × 400，共 160000 格",
        "language name": "繁體中文",
        "settings order": ["繁體中文", "x2", "全螢幕", "按鍵與手把按鈕", "搖桿死區", "恢復預設值", "關閉"],
    },
}[LANGUAGE]


def window(app, role, name):
    def find():
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.getRoleName() == role and w.name == name and showing(w):
                return w
        return None
    return until(find, "the %s \"%s\"" % (role, name))


def focused(app):
    def find():
        for w in [app.getChildAtIndex(i) for i in range(app.childCount)]:
            if w is None or not showing(w):
                continue
            for node in tree(w):
                # Qt says a table's current cell is focused whether or not the table is.
                if node.getState().contains(pyatspi.STATE_FOCUSED) and node.getRoleName() != "table cell":
                    return node
        return None
    return until(find, "an object with the keyboard focus", 5)


def describe(node):
    return "%s \"%s\"" % (node.getRoleName(), node.name)


# Roles a reader knows as controls or as the content it reads; a filler holds others.
CONTAINERS = {"filler", "panel", "scroll pane", "viewport", "tool bar", "grouping"}


def check_named(win, where):
    """Every control shown in win has a name (a container only when it is a named group)."""
    for node in tree(win):
        if node is win or not showing(node):
            continue
        role = node.getRoleName()
        if role in ("filler", "panel", "scroll pane", "viewport", "table cell", "column header",
                    "scroll bar", "separator", "menu", "menu item", "list", "list item"):
            continue
        check(node.name != "", "%s: a %s without a name" % (where, role))


def walk_tab(app, expected, where):
    """Tabs round the window from where the focus is, back to it: the names met, in order, are
    expected; Shift+Tab then goes back to the last."""
    start = focused(app)
    met = [start.name]
    for _ in range(40):
        key("Tab")
        now = focused(app)
        if now == start:
            break
        met.append(now.name)
    check(met == expected, "%s: Tab order %s, expected %s" % (where, met, expected))
    key("shift+Tab")
    check(focused(app).name == expected[-1], "%s: Shift+Tab goes back" % where)
    key("Tab")


def labels_of(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def roles_of(win):
    return {(n.getRoleName(), n.name) for n in tree(win) if showing(n)}


def main():
    env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               LANGUAGE=LANGUAGE, LANG=LANGUAGE + ".UTF-8", LC_ALL="")
    game = subprocess.Popen([GAME], cwd=WORK, env=env)
    try:
        app = application(game.pid)
        w = WORDS

        # The login dialog: a dialog whose controls are named, in the Tab order of the form.
        login = window(app, "dialog", w["login"])
        check_named(login, "login dialog")
        shown = roles_of(login)
        for control in [("text", w["nickname"]), ("push button", w["ok"]), ("push button", w["close"]),
                        ("panel", w["character"]), ("radio button", "Pippa"), ("radio button", "Moss"),
                        ("image", "Pippa"), ("image", "Moss")]:
            check(control in shown, "login dialog: no %s \"%s\" among %s" % (control[0], control[1], sorted(shown)))
        # A choice is named by its value, and by the label a reader says with it.
        language = [n for n in tree(login) if n.getRoleName() == "combo box"][0]
        check(labels_of(language) == [w["language"]], "the language choice is labelled: %s" % labels_of(language))
        check(language.name == w["language name"], "the language choice says its value: " + language.name)
        first = focused(app)
        check(first.getRoleName() == "text" and first.name == w["nickname"],
              "the login dialog opens on the nickname box, named: " + describe(first))
        # A first start offers a nickname in the empty box: Enter alone logs in as it (the chat
        # line below says who spoke).
        check(first.queryText().getText(0, -1) == "", "a first start's nickname box is empty")
        walk_tab(app, [w["nickname"], "Pippa", w["language name"], w["ok"], w["close"]], "login dialog")

        # Enter logs in with the offered nickname: the game's frame.
        key("shift+Tab", "shift+Tab", "shift+Tab")  # back to the nickname box
        key("Return")
        main_window = window(app, "frame", w["game"])
        check_named(main_window, "main window")
        shown = roles_of(main_window)
        for control in [("push button", w["logo"]), ("push button", w["exit"]), ("push button", w["quit"]),
                        ("push button", w["about"]), ("push button", w["settings"]), ("push button", w["chat"]),
                        ("canvas", w["view"]), ("image", w["coins"]), ("tool bar", w["tools"])]:
            check(control in shown, "main window: no %s \"%s\" among %s" % (control[0], control[1], sorted(shown)))
        check(not any(name == w["save"] for _, name in shown), "the editor's controls are not shown while it is closed")
        # The chat from the keyboard alone: Enter opens it, Enter sends; the line is read as the view's text.
        key("Return")
        box = focused(app)
        check(box.getRoleName() == "text" and box.name == w["chat box"], "Enter opens the chat box: " + describe(box))
        type_text("hello")
        key("Return")
        view = [n for n in tree(main_window) if n.getRoleName() == "canvas"][0]
        until(lambda: view if w["says"] in view.description else None, "the chat line as the view's text")

        key("Tab")
        walk_tab(app, [w["logo"], w["exit"], w["quit"], w["about"], w["settings"], w["chat"]], "main window")

        # The about box from the keyboard: Tab to About, Space opens it, Enter closes it.
        while focused(app).name != w["about"]:
            key("Tab")
        key("space")
        about = window(app, "dialog", w["about"])
        check_named(about, "about box")
        key("Return")
        until(lambda: None if showing(about) else True, "the about box to close")

        # The settings window from its key: a dialog, every control named, Tab through all, Escape closes.
        key("ctrl+comma")
        settings = window(app, "dialog", w["settings"])
        check_named(settings, "settings window")
        walk_tab(app, w["settings order"], "settings window")
        key("Escape")
        until(lambda: None if showing(settings) else True, "the settings window to close")

        # The editor: the access code typed (Enter on the chat button opens the box), the logo
        # pressed from the keyboard; its buttons join the order.
        while focused(app).name != w["chat"]:
            key("Tab")
        key("Return")
        check(focused(app).name == w["chat box"], "Enter on the chat button opens the chat box")
        type_text("mapforge")
        key("Escape")
        while focused(app).name not in (w["logo"], w["editor logo"]):
            key("Tab")
        until(lambda: True if focused(app).name == w["editor logo"] else None, "the logo to name the editor")
        key("space")
        until(lambda: True if (("push button", w["save"]) in roles_of(main_window)) else None, "the editor's controls")
        check_named(main_window, "main window with the editor")
        shown = roles_of(main_window)
        for control in [("image", w["brush picture"]), ("image", w["palette"]), ("image", w["under pointer"]),
                        ("push button", w["passable"]), ("push button", w["top"]), ("push button", w["save"]),
                        ("check box", w["brush"]), ("check box", w["fill"]), ("check box", w["rectangle"]),
                        ("check box", w["terrain"]), ("check box", w["marks"]), ("push button", w["go to"]), ("check box", w["overview"])]:
            check(control in shown, "the editor: no %s \"%s\" among %s" % (control[0], control[1], sorted(shown)))
        # The tools are one choice, as radio buttons are: Tab reaches the chosen one, its key another.
        # The terrain brush is a switch beside them: with it the chosen tool lays terrain.
        # The selection's size comes first: a reader hears it by Tab, and whenever it changes.
        walk_tab(app, [w["editor logo"], w["exit"], w["quit"], w["about"], w["settings"], w["chat"],
                       w["nothing selected"], w["brush"],
                       w["terrain"], w["passable"], w["top"], w["save"], w["marks"], w["go to"], w["overview"]],
                 "main window with the editor")
        key("f")
        tools = {node.name: node for node in tree(main_window) if node.name in (w["brush"], w["fill"])}
        check(tools[w["fill"]].getState().contains(pyatspi.STATE_CHECKED) and
              not tools[w["brush"]].getState().contains(pyatspi.STATE_CHECKED), "F chooses the fill tool, as a reader hears")
        check(any(node.name == w["marks"] and node.getState().contains(pyatspi.STATE_CHECKED)
                  for node in tree(main_window)), "the blocked cells' marks are shown, and say so")

        # The terrain brush: T chooses it, and the brush and the tool say the terrain they paint.
        key("t")
        key("ctrl+Right")  # the palette's first tile: plain grass
        key("ctrl+Down")   # below it: sand
        def terrain_said():
            nodes = {node.name: node for node in tree(main_window) if node.name in (w["terrain"], w["brush picture"])}
            if len(nodes) < 2 or nodes[w["brush picture"]].description != w["sand"]:
                return None
            return nodes
        nodes = until(terrain_said, "the brush to say its terrain")
        check(nodes[w["terrain"]].getState().contains(pyatspi.STATE_CHECKED), "T chooses the terrain brush, as a reader hears")
        check(nodes[w["terrain"]].description == w["sand"], "the terrain brush says the terrain it paints: %s"
              % nodes[w["terrain"]].description)
        key("b")

        # The selection: Ctrl+A selects the whole world, and the size is what a reader hears.
        key("ctrl+a")
        until(lambda: True if any(node.name == w["all selected"] and showing(node) for node in tree(main_window)) else None,
              "the selection's size to be said")
        key("Escape")
        until(lambda: True if any(node.name == w["nothing selected"] and showing(node) for node in tree(main_window))
              else None, "Escape to select nothing, as a reader hears")

        # Going to a cell: two number fields, Tab between them, Enter goes.
        key("ctrl+shift+g")
        go_to = window(app, "dialog", w["go to cell"])
        check_named(go_to, "go-to dialog")
        field = until(lambda: focused(app) if focused(app).getRoleName() == "spin button" else None, "the column field")
        check(field.name == w["column"], "the go-to dialog starts at the column: %s" % describe(field))
        key("ctrl+a")
        type_text("390")
        key("Tab")
        check(focused(app).name == w["row"], "Tab goes to the row: %s" % describe(focused(app)))
        key("ctrl+a")
        type_text("395")
        key("Return")
        until(lambda: True if not showing(go_to) else None, "the go-to dialog to close")
        check(focused(app).name != w["row"], "Enter went")

        # The overview, asked for by its button.
        while focused(app).name != w["overview"]:
            key("Tab")
        key("space")
        until(lambda: True if any(node.name == w["world"] and node.getRoleName() != "label" and showing(node)
                                  for node in tree(main_window)) else None, "the world overview")
    finally:
        game.kill()
        game.wait()
    if failures:
        print("%d failures in %s" % (len(failures), LANGUAGE))
        sys.exit(1)
    print("the game as a screen reader meets it, in %s: fine" % LANGUAGE)


main()
