#pragma once
// The editor's "Go to cell": a column and a row, Tab between them, Enter goes. (Tiled's "Go to
// Tile", on its key.)
#include <QDialog>
#include <optional>

#include "game/MapGrid.h"

class QSpinBox;

namespace ui {

class GoToCellDialog : public QDialog {
    Q_OBJECT
public:
    // Starts at `from` (the player's cell), at `scale` over `parent` where the screen holds it
    // (else at the largest scale it holds).
    GoToCellDialog(game::GridPoint from, qreal scale, QWidget* parent);
    game::GridPoint cell() const;

    QSpinBox* columnBox() const { return column_; }
    QSpinBox* rowBox() const { return row_; }

private:
    QSpinBox* column_;
    QSpinBox* row_;
};

// Asks for a cell over `parent`; none when the player cancels.
std::optional<game::GridPoint> AskForCell(game::GridPoint from, qreal scale, QWidget* parent);

}  // namespace ui
