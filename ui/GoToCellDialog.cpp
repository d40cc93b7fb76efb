/*
 * Asks the player for a map cell in a modal dialog with two number boxes. AskForCell builds the
 * dialog, runs it and reads the cell back only when it was accepted. The boxes' ranges keep the
 * answer on the map, so no check follows.
 */
#include "ui/GoToCellDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

#include "ui/Accessibility.h"
#include "ui/FormControls.h"
#include "ui/FormScale.h"
#include "ui/WindowScale.h"

namespace ui {

namespace {
// The range has to come before the value: a new spin box stops at 99, so a starting value of 150
// would be cut to 99 if set first.
QSpinBox* CellBox(int value, int last, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(0, last);
    box->setValue(value);
    box->setAccelerated(true);
    return box;
}
}  // namespace

GoToCellDialog::GoToCellDialog(game::GridPoint from, qreal scale, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("goToCellDialog"));
    setWindowTitle(tr("Go to cell"));
    SetAccessibleRole(*this, QAccessible::Dialog);
    column_ = CellBox(from.x, game::kMapWidth - 1, this);
    row_ = CellBox(from.y, game::kMapHeight - 1, this);
    column_->setObjectName(QStringLiteral("column"));
    row_->setObjectName(QStringLiteral("row"));
    auto* form = new QFormLayout;
    form->addRow(tr("&Column (0 to %1):").arg(game::kMapWidth - 1), column_);
    form->addRow(tr("&Row (0 to %1):").arg(game::kMapHeight - 1), row_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Go"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    column_->setFocus();
    column_->selectAll();
    // At the game's scale where the screen holds the dialog, else at the largest scale it holds:
    // its design font and the style's measures, as every form.
    setFont(PixelFont("Tahoma", 11));
    // Really resizes the dialog and reports the outcome. The font must be set before the first
    // call, since ScaleForm then stores it as the design.
    const auto showAt = [this](qreal at) {
        ScaleForm(*this, at);
        return size();
    };
    // The inner calls may leave the dialog at a size that was only tried, so the outer call
    // applies the chosen scale. Repeated tries do not add up, as each starts from the design.
    showAt(FittingScale(scale, AvailableArea(parent).size(), kFrameAllowance, showAt));
}

game::GridPoint GoToCellDialog::cell() const { return {column_->value(), row_->value()}; }

// Gives nothing when the dialog is cancelled or closed; accepting it unchanged gives the starting
// cell.
std::optional<game::GridPoint> AskForCell(game::GridPoint from, qreal scale, QWidget* parent) {
    GoToCellDialog dialog(from, scale, parent);
    PlaceOnScreen(dialog, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.cell();
}

}  // namespace ui
