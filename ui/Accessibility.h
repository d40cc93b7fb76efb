#pragma once
// What a screen reader is told of the game's controls where their Qt classes say too little: a
// window's role (a dialog, the game's frame), a group of choices, a picture that acts on a click.
#include <QAccessible>

class QString;
class QWidget;

namespace ui {

// `widget` reports `role` in place of what its class would say. A MouseLabel made a button this
// way is pressed by the reader's press action as by a click.
void SetAccessibleRole(QWidget& widget, QAccessible::Role role);

// `widget`'s description becomes `text`, and a reader following it is told of the change: for
// what the game draws rather than writes (the chat lines over the scene).
void SetAccessibleText(QWidget& widget, const QString& text);

}  // namespace ui
