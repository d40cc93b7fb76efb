/*
 * Builds the about window from child widgets laid out at design size: icon, title, subtitle, a
 * two-row table and an OK button. The constructor makes each control and then calls retranslate,
 * which fills in the translated texts and runs again on each language change. setScale resizes the
 * finished form afterwards, so it can be called repeatedly. Qt's parent ownership deletes the
 * children; c_ only points at them.
 */
#include "ui/AboutBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>

#include "platform/GameFolders.h"
#include "ui/Accessibility.h"
#include "ui/DesignSizes.h"
#include "ui/FormControls.h"
#include "ui/FormScale.h"
#include "ui/WindowScale.h"

namespace ui {

AboutBox::AboutBox(QWidget* parent) : QWidget(parent, Qt::Window) {
    setFont(PixelFont("Tahoma", 11));
    resize(design::kAboutBox);
    move(0, 0);

    c_.icon = new QLabel(this);
    c_.icon->setGeometry(38, 6, 32, 32);
    c_.icon->setPixmap(LoadFormPicture(platform::ImagePath("about_icon.bmp"), true));

    c_.title = new QLabel(QStringLiteral("Tiny Bramble RPG"), this);
    c_.title->setGeometry(168, 8, 176, 30);
    c_.title->setFont(PixelFont("Arial Black", 21, true));
    FitWidthToText(*c_.title);

    c_.subtitle = new QLabel(this);
    c_.subtitle->setGeometry(8, 44, 386, 18);
    c_.subtitle->setFont(PixelFont("Arial", 16));

    c_.details = new QTableWidget(2, 2, this);
    c_.details->setGeometry(38, 88, 469, 105);
    c_.details->verticalHeader()->hide();
    c_.details->setEditTriggers(QAbstractItemView::NoEditTriggers);
    c_.details->setShowGrid(true);
    c_.details->setSelectionMode(QAbstractItemView::NoSelection);
    c_.details->setTabKeyNavigation(false);  // Tab leaves the table for OK, as everywhere else
    // Every cell gets an item here because item() returns null for an empty cell, and retranslate
    // writes through it unchecked.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) c_.details->setItem(row, column, new QTableWidgetItem);
    QHeaderView* header = c_.details->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);  // the value column widens to fill the grid
    c_.details->setColumnWidth(0, 150);
    c_.details->setColumnWidth(1, 313);

    c_.okButton = new QPushButton(this);
    c_.okButton->setGeometry(216, 208, 121, 41);
    c_.okButton->setFont(PixelFont("新細明體", 15));
    connect(c_.okButton, &QPushButton::clicked, this, &QWidget::close);

    setTabOrder(c_.details, c_.okButton);
    SetAccessibleRole(*this, QAccessible::Dialog);
    // Comes last: it dereferences the icon, subtitle, table, its items and the button.
    retranslate();
}

void AboutBox::retranslate() {
    setWindowTitle(tr("About"));
    c_.icon->setAccessibleName(tr("Tiny Bramble RPG"));
    c_.details->setAccessibleName(tr("About the game"));
    c_.subtitle->setText(tr("Kelmor Netcraft 2006 Final Project  Single player"));
    // The subtitle's length differs by language, so its width is measured again after each new
    // text.
    FitWidthToText(*c_.subtitle);
    c_.details->setHorizontalHeaderLabels({tr("Key"), tr("Value")});
    c_.details->item(0, 0)->setText(tr("Author"));
    c_.details->item(0, 1)->setText(QStringLiteral("Quillon"));
    c_.details->item(1, 0)->setText(tr("Description"));
    c_.details->item(1, 1)->setText(tr("A simple role-playing game"));
    c_.okButton->setText(tr("OK"));
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
    // OK is the box's only answer: Enter gives it wherever the focus is, Escape too.
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AboutBox::changeEvent(QEvent* event) {
    // Other change events arrive here too, and setFont in the constructor can send one before any
    // control exists; the type test keeps retranslate away from null pointers then.
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

AboutBox::~AboutBox() = default;

void AboutBox::setScale(qreal scale) {
    // The game's scale where the screen holds the box, else the largest that it holds.
    scale = FittingScale(scale, AvailableArea(this).size(), FrameAround(*this),
                         [this](qreal at) { return ScaledSize(DesignSize(*this), at); });
    ScaleForm(*this, scale);
    FitWidthToText(*c_.title);
    FitWidthToText(*c_.subtitle);
    // Column widths are set from the design numbers each time: at scale 1.5 they become 225 and
    // 470 (469.5 rounded). The second is the stretched last section, so the header may widen it
    // further.
    c_.details->setColumnWidth(0, int(std::lround(150 * scale)));
    c_.details->setColumnWidth(1, int(std::lround(313 * scale)));
    c_.details->resizeRowsToContents();
}

}  // namespace ui
