#include "ui/Unit2.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "game/MyOnlineRPG.h"
#include "platform/Big5.h"
#include "platform/Messages.h"
#include "ui/FormControls.h"
#include "ui/Login.h"
#include "ui/Startup.h"
#include "ui/Unit1.h"

TForm2* Form2 = nullptr;

namespace {

// A button glyph: a 32 x 16 picture, the normal image left and the disabled one right.
QIcon GlyphIcon(const std::string& path) {
    const QPixmap glyphs = ui::LoadFormPicture(path, true);
    QIcon icon;
    if (glyphs.width() >= 32 && glyphs.height() >= 16) {
        icon.addPixmap(glyphs.copy(0, 0, 16, 16), QIcon::Normal);
        icon.addPixmap(glyphs.copy(16, 0, 16, 16), QIcon::Disabled);
    }
    return icon;
}

QLabel* Portrait(QWidget* parent, const char* path, int left, int top, int width, int height) {
    auto* label = new QLabel(parent);
    const QPixmap picture = ui::LoadFormPicture(path, false);
    label->setPixmap(picture);
    // Sized to its picture; the given size stands when the picture is missing.
    if (!picture.isNull()) {
        width = picture.width();
        height = picture.height();
    }
    label->setGeometry(left, top, width, height);
    return label;
}

QRadioButton* Choice(QWidget* parent, const char* caption, int left, int top, int width) {
    auto* radio = new QRadioButton(QString::fromUtf8(caption), parent);
    radio->setGeometry(left, top, width, 17);
    radio->setFont(ui::FormFont("新細明體", 15));
    return radio;
}

}  // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QString::fromUtf8("登入遊戲"));
    setFont(ui::FormFont("Tahoma", 11));
    resize(426, 449);
    move(0, 0);

    const QFont labelFont = ui::FormFont("新細明體", 16);
    Label2 = new QLabel(QString::fromUtf8("您的暱稱"), this);
    Label2->setGeometry(37, 72, 64, 16);
    Label2->setFont(labelFont);
    ui::FitWidthToText(*Label2);

    Edit2 = new QLineEdit(this);
    Edit2->setGeometry(112, 72, 193, 21);
    Edit2->setFrame(false);
    Edit2->setFont(labelFont);

    Label3 = new QLabel(QString::fromUtf8("角色選擇"), this);
    Label3->setGeometry(40, 104, 64, 16);
    Label3->setFont(labelFont);
    ui::FitWidthToText(*Label3);

    Image1 = Portrait(this, "images/portrait_1.bmp", 44, 136, 44, 89);
    Image2 = Portrait(this, "images/portrait_2.bmp", 144, 136, 40, 93);
    Image3 = Portrait(this, "images/portrait_3.bmp", 252, 169, 37, 56);
    Image4 = Portrait(this, "images/portrait_4.bmp", 327, 181, 34, 44);

    RadioButton1 = Choice(this, "Pippa", 40, 245, 61);
    RadioButton2 = Choice(this, "Rook", 144, 245, 58);
    RadioButton3 = Choice(this, "Tansy", 232, 245, 89);
    RadioButton4 = Choice(this, "Moss", 327, 245, 65);
    RadioButton1->setChecked(true);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(56, 288, 297, 25);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    BitBtn1 = new QPushButton(GlyphIcon("images/button_ok.bmp"), QStringLiteral("OK"), this);
    BitBtn1->setGeometry(87, 344, 97, 29);
    BitBtn1->setAutoDefault(true);  // Enter on it presses it
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

    BitBtn2 = new QPushButton(GlyphIcon("images/button_close.bmp"), QStringLiteral("&Close"), this);
    BitBtn2->setGeometry(232, 344, 105, 29);
    BitBtn2->setAutoDefault(true);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });

    // Tab order: OK, Close, nickname, the four choices; the progress bar takes no focus.
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, Edit2);
    setTabOrder(Edit2, RadioButton1);
    setTabOrder(RadioButton1, RadioButton2);
    setTabOrder(RadioButton2, RadioButton3);
    setTabOrder(RadioButton3, RadioButton4);
    ProgressBar1->setFocusPolicy(Qt::NoFocus);
}

TForm2::~TForm2() {
    if (Form2 == this) Form2 = nullptr;
}

void TForm2::BitBtn1Click() {
    const std::string nickname = platform::ToBig5(Edit2->text());
    if (const std::string refusal = NicknameRefusal(nickname); !refusal.empty()) {
        platform::ShowMessage(refusal);
        return;
    }
    if (!Form1) return;  // start-up never leaves the dialog without its game
    MyOnlineRPG& world = *Form1->world;
    StoreNickname(world, nickname);
    chosenKind = KindFromChoices(RadioButton1->isChecked(), RadioButton2->isChecked(), RadioButton3->isChecked());
    ProgressBar1->setValue(33);
    SetupCharacter(world, kPlayer, chosenKind);
    ProgressBar1->setValue(66);
    Form1->show();
    Form1->activateWindow();  // showing a form brings it to the front and gives it the keys
    Form1->Timer2->start();
    Form1->Timer1->start();
    ProgressBar1->setValue(100);
    hide();
}

void TForm2::BitBtn2Click() { close(); }

void TForm2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Focus starts at the first control in tab order.
    if (!shownOnce_) {
        shownOnce_ = true;
        BitBtn1->setFocus(Qt::OtherFocusReason);
    }
}

void TForm2::closeEvent(QCloseEvent* event) {
    // The main form: closing it, from anywhere and even while hidden, ends the application.
    event->accept();
    ui::EndApplication();
}

void TForm2::keyPressEvent(QKeyEvent* event) {
    // OK is the default button: Enter on any control that is not another button presses it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        BitBtn1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
