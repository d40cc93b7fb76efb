/*
 * Builds a fixed-size top-level window: an icon, a title, a subtitle, a read-only two-column table
 * and a button that closes it. The constructor does all the work, and the table's rows come from
 * kEntries. Controls are children of the window, so Qt deletes them with it.
 */
#include "ui/Unit5.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "ui/FormControls.h"

// The constructor leaves this alone, so whoever creates the box assigns it; the destructor clears
// it.
TForm5* Form5 = nullptr;

namespace {
struct Entry {
    const char* key;
    const char* value;
};
// The table takes its row count from this array, so a new entry adds a row without other changes.
constexpr Entry kEntries[] = {{"作者", "Quillon"}, {"說明", "簡易角色版演遊戲製作"}};
}  // namespace

TForm5::TForm5(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QString::fromUtf8("關於作者"));
    setFont(ui::FormFont("Tahoma", 11));
    resize(531, 266);
    move(0, 0);

    Image1 = new QLabel(this);
    Image1->setGeometry(38, 6, 32, 32);
    Image1->setPixmap(ui::LoadFormPicture("images/about_icon.bmp", true));

    Label1 = new QLabel(QStringLiteral("Tiny Bramble RPG"), this);
    Label1->setGeometry(168, 8, 176, 30);
    Label1->setFont(ui::FormFont("Arial Black", 21, true));
    ui::FitWidthToText(*Label1);

    Label2 = new QLabel(QString::fromUtf8("Kelmor Netcraft 2006 Final Project  單機版"), this);
    Label2->setGeometry(8, 44, 386, 18);
    Label2->setFont(ui::FormFont("Arial", 16));
    ui::FitWidthToText(*Label2);

    ValueListEditor1 = new QTableWidget(int(std::size(kEntries)), 2, this);
    ValueListEditor1->setGeometry(38, 88, 469, 105);
    ValueListEditor1->setHorizontalHeaderLabels({QStringLiteral("Key"), QStringLiteral("Value")});
    ValueListEditor1->verticalHeader()->hide();
    ValueListEditor1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ValueListEditor1->setShowGrid(true);
    ValueListEditor1->setSelectionMode(QAbstractItemView::NoSelection);
    for (int row = 0; row < int(std::size(kEntries)); ++row) {
        // The table takes ownership of each item.
        ValueListEditor1->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(kEntries[row].key)));
        ValueListEditor1->setItem(row, 1, new QTableWidgetItem(QString::fromUtf8(kEntries[row].value)));
    }
    QHeaderView* header = ValueListEditor1->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);  // the value column widens to fill the grid
    ValueListEditor1->setColumnWidth(0, 150);
    ValueListEditor1->setColumnWidth(1, 313);

    Button1 = new QPushButton(QString::fromUtf8("確定"), this);
    Button1->setGeometry(216, 208, 121, 41);
    Button1->setFont(ui::FormFont("新細明體", 15));
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    setTabOrder(ValueListEditor1, Button1);
}

TForm5::~TForm5() {
    // Guarded so that destroying another instance leaves the global pointer in place.
    if (Form5 == this) Form5 = nullptr;
}

// No WA_DeleteOnClose is set here, so the box survives closing and can be shown again.
void TForm5::Button1Click() { close(); }
