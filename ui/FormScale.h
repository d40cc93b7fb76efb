#pragma once
// A window shown at a scale of its design. A form is built once at its design size; at another
// scale what the design says is multiplied (each control's place and size, its font, its picture
// and its icon), always from the design itself, so scales may change back and forth without
// rounding piling up. Controls in a layout keep to it: their fonts and pictures are scaled, the
// layout places them. Pictures grow nearest-neighbour: every pixel of the design a block.
//
// The design is kept on each control, taken the first time its form is scaled; code that changes
// the design later (a control moved, a picture replaced) says so through the functions below.
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QSize>

class QLabel;
class QWidget;

namespace ui {

// Shows `form` and the controls in it at `scale` (1: the design). The form's own size is its
// design size times the scale; a form with a layout takes the size its layout asks for.
void ScaleForm(QWidget& form, qreal scale);
// The scale of the form `widget` is in (1 outside any).
qreal FormScaleOf(const QWidget* widget);
// A window that shows a form at a scale without being that form (the game's window, around its
// play area): what opens over it (a message, say) takes its scale.
void SetWindowScale(QWidget& window, qreal scale);

// Marks a container whose controls the form's code placed (a panel, a group of choices, a tool
// bar): the form scaler scales them with the form. Containers with a layout need no mark.
void PlaceByDesign(QWidget& container);

// Tool tips, the application's, at the scale of the one window that has them.
void ScaleToolTips(qreal scale);

// The form's size at scale 1, and a new one (the game's window widens for the editor).
QSize DesignSize(const QWidget& form);
void SetDesignSize(QWidget& form, QSize size);
// A control's place in its form at scale 1, and a new one, shown at the form's scale at once.
QRect DesignGeometry(const QWidget& control);
void SetDesignGeometry(QWidget& control, const QRect& geometry);
// A label's picture at scale 1, shown at the form's scale at once.
void SetDesignPixmap(QLabel& label, const QPixmap& pixmap);
// A point of a control in its own design units (a mouse position, say).
QPoint ToDesign(const QWidget& control, QPointF point);

// A rectangle of the design at `scale`: its edges, not its size, are rounded, so controls that
// touch in the design touch at every scale.
QRect ScaledRect(const QRect& design, qreal scale);
// A design size at `scale`, rounded up: never less room than the scale asks for.
QSize ScaledSize(QSize design, qreal scale);
// A font at `scale`: its pixel or point size multiplied.
QFont ScaledFont(QFont font, qreal scale);
// A picture at `scale`, every pixel a block.
QPixmap ScaledPixmap(const QPixmap& design, qreal scale);

}  // namespace ui
