#include "ui/AboutBox.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "platform/GameFolders.h"
#include "ui/FormControls.h"

namespace ui {

namespace {
struct Entry {
    const char* key;
    const char* value;
};
constexpr Entry kEntries[] = {{"作者", "Quillon"}, {"說明", "簡易角色版演遊戲製作"}};
}  // namespace

AboutBox::AboutBox(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QString::fromUtf8("關於作者"));
    setFont(FormFont("Tahoma", 11));
    resize(531, 266);
    move(0, 0);

    c_.icon = new QLabel(this);
    c_.icon->setGeometry(38, 6, 32, 32);
    c_.icon->setPixmap(LoadFormPicture(platform::ImagePath("about_icon.bmp"), true));

    c_.title = new QLabel(QStringLiteral("Tiny Bramble RPG"), this);
    c_.title->setGeometry(168, 8, 176, 30);
    c_.title->setFont(FormFont("Arial Black", 21, true));
    FitWidthToText(*c_.title);

    c_.subtitle = new QLabel(QString::fromUtf8("Kelmor Netcraft 2006 Final Project  單機版"), this);
    c_.subtitle->setGeometry(8, 44, 386, 18);
    c_.subtitle->setFont(FormFont("Arial", 16));
    FitWidthToText(*c_.subtitle);

    c_.details = new QTableWidget(int(std::size(kEntries)), 2, this);
    c_.details->setGeometry(38, 88, 469, 105);
    c_.details->setHorizontalHeaderLabels({QStringLiteral("Key"), QStringLiteral("Value")});
    c_.details->verticalHeader()->hide();
    c_.details->setEditTriggers(QAbstractItemView::NoEditTriggers);
    c_.details->setShowGrid(true);
    c_.details->setSelectionMode(QAbstractItemView::NoSelection);
    for (int row = 0; row < int(std::size(kEntries)); ++row) {
        c_.details->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(kEntries[row].key)));
        c_.details->setItem(row, 1, new QTableWidgetItem(QString::fromUtf8(kEntries[row].value)));
    }
    QHeaderView* header = c_.details->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);  // the value column widens to fill the grid
    c_.details->setColumnWidth(0, 150);
    c_.details->setColumnWidth(1, 313);

    c_.okButton = new QPushButton(QString::fromUtf8("確定"), this);
    c_.okButton->setGeometry(216, 208, 121, 41);
    c_.okButton->setFont(FormFont("新細明體", 15));
    connect(c_.okButton, &QPushButton::clicked, this, &QWidget::close);

    setTabOrder(c_.details, c_.okButton);
}

AboutBox::~AboutBox() = default;

}  // namespace ui
