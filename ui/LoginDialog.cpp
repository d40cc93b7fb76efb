#include "ui/LoginDialog.h"

#include <QCloseEvent>
#include <QEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "game/Nickname.h"
#include "platform/GameFolders.h"
#include "platform/Settings.h"
#include "ui/Accessibility.h"
#include "ui/DesignSizes.h"
#include "ui/FormControls.h"
#include "ui/FormScale.h"
#include "ui/Language.h"
#include "ui/Messages.h"
#include "words/Words.h"

namespace ui {

namespace {

const QString kLastNicknameKey = QStringLiteral("lastNickname");
const QString kLastCharacterKey = QStringLiteral("lastCharacter");

// A button glyph: a 32 x 16 picture, the normal image left and the disabled one right.
QIcon GlyphIcon(const std::string& path) {
    const QPixmap glyphs = LoadFormPicture(path, true);
    QIcon icon;
    if (glyphs.width() >= 32 && glyphs.height() >= 16) {
        icon.addPixmap(glyphs.copy(0, 0, 16, 16), QIcon::Normal);
        icon.addPixmap(glyphs.copy(16, 0, 16, 16), QIcon::Disabled);
    }
    return icon;
}

QLabel* Portrait(QWidget* parent, const std::string& path, int left, int top, int width, int height) {
    auto* label = new MouseLabel(parent);
    const QPixmap picture = LoadFormPicture(path, false);
    label->setPixmap(picture);
    // Sized to its picture; the given size stands when the picture is missing.
    if (!picture.isNull()) {
        width = picture.width();
        height = picture.height();
    }
    label->setGeometry(left, top, width, height);
    return label;
}

// The characters' names, each a choice and its portrait's name.
constexpr const char* kCharacterNames[4] = {"Pippa", "Rook", "Tansy", "Moss"};

// A choice in the group whose place in the form starts at kGroupLeft, kGroupTop.
constexpr int kGroupLeft = 40, kGroupTop = 245;
QRadioButton* Choice(QWidget* group, int kind, int left, int width) {
    auto* radio = new QRadioButton(QString::fromLatin1(kCharacterNames[kind]), group);
    radio->setGeometry(left - kGroupLeft, 0, width, 17);
    radio->setFont(PixelFont("新細明體", 15));
    return radio;
}

}  // namespace

int KindFromChoices(bool first, bool second, bool third) {
    if (first) return 0;
    if (second) return 1;
    if (third) return 2;
    return 3;
}

LoginDialog::LoginDialog(QWidget* parent) : QWidget(parent, Qt::Window) {
    setFont(PixelFont("Tahoma", 11));
    resize(design::kLoginDialog);
    move(0, 0);

    const QFont labelFont = PixelFont("新細明體", 16);
    c_.nicknameLabel = new QLabel(this);
    c_.nicknameLabel->setGeometry(37, 72, 64, 16);
    c_.nicknameLabel->setFont(labelFont);

    c_.nicknameBox = new QLineEdit(this);
    c_.nicknameBox->setGeometry(112, 72, 193, 21);
    c_.nicknameBox->setFrame(false);
    c_.nicknameBox->setFont(labelFont);
    c_.nicknameLabel->setBuddy(c_.nicknameBox);  // the box is named by its label, as a screen reader says it

    c_.kindLabel = new QLabel(this);
    c_.kindLabel->setGeometry(40, 104, 64, 16);
    c_.kindLabel->setFont(labelFont);

    c_.portraits[0] = Portrait(this, platform::ImagePath("portrait_1.bmp"), 44, 136, 44, 89);
    c_.portraits[1] = Portrait(this, platform::ImagePath("portrait_2.bmp"), 144, 136, 40, 93);
    c_.portraits[2] = Portrait(this, platform::ImagePath("portrait_3.bmp"), 252, 169, 37, 56);
    c_.portraits[3] = Portrait(this, platform::ImagePath("portrait_4.bmp"), 327, 181, 34, 44);

    // The choices in a group of their own, as a reader presents them; the group draws nothing.
    c_.kindGroup = new QWidget(this);
    c_.kindGroup->setObjectName(QStringLiteral("kindGroup"));
    PlaceByDesign(*c_.kindGroup);
    c_.kindGroup->setGeometry(kGroupLeft, kGroupTop, 327 + 65 - kGroupLeft, 17);
    SetAccessibleRole(*c_.kindGroup, QAccessible::Grouping);
    c_.kindChoices[0] = Choice(c_.kindGroup, 0, 40, 61);
    c_.kindChoices[1] = Choice(c_.kindGroup, 1, 144, 58);
    c_.kindChoices[2] = Choice(c_.kindGroup, 2, 232, 89);
    c_.kindChoices[3] = Choice(c_.kindGroup, 3, 327, 65);
    c_.kindChoices[0]->setChecked(true);
    for (int kind = 0; kind < 4; ++kind)
        c_.portraits[kind]->setAccessibleName(QString::fromLatin1(kCharacterNames[kind]));
    // A click on a portrait chooses its character.
    for (int kind = 0; kind < 4; ++kind)
        connect(static_cast<MouseLabel*>(c_.portraits[kind]), &MouseLabel::mousePressed, this,
                [this, kind] { c_.kindChoices[kind]->setChecked(true); });

    // Whether the nickname is played before on this world, and the choice to start it anew.
    c_.progressState = new QLabel(this);
    c_.progressState->setObjectName(QStringLiteral("progressState"));
    c_.progressState->setGeometry(312, 66, 108, 16);
    c_.startAfresh = new QCheckBox(this);
    c_.startAfresh->setObjectName(QStringLiteral("startAfresh"));
    c_.startAfresh->setGeometry(312, 84, 108, 17);
    c_.startAfresh->hide();
    connect(c_.nicknameBox, &QLineEdit::textChanged, this, &LoginDialog::showProgressState);

    // The last login, filled in again; at a first start a nickname is offered in its place (shown
    // in the empty box), so that OK, or a pad's button alone, logs in at once.
    c_.nicknameBox->setText(platform::ReadSetting(kLastNicknameKey).toString());
    offersDefaultNickname_ = c_.nicknameBox->text().isEmpty();
    // Once the player edits the box, it holds what they typed: empty is no nickname.
    connect(c_.nicknameBox, &QLineEdit::textEdited, this, [this] {
        offersDefaultNickname_ = false;
        c_.nicknameBox->setPlaceholderText({});
    });
    const int lastKind = platform::ReadSetting(kLastCharacterKey, 0).toInt();
    c_.kindChoices[lastKind >= 0 && lastKind < 4 ? lastKind : 0]->setChecked(true);

    c_.progressBar = new QProgressBar(this);
    c_.progressBar->setGeometry(56, 288, 297, 25);
    c_.progressBar->setRange(0, 100);
    c_.progressBar->setValue(0);
    c_.progressBar->setTextVisible(false);

    c_.okButton = new QPushButton(GlyphIcon(platform::ImagePath("button_ok.bmp")), QString(), this);
    c_.okButton->setGeometry(87, 344, 97, 29);
    c_.okButton->setAutoDefault(true);  // Enter on it presses it
    c_.okButton->setDefault(true);
    connect(c_.okButton, &QPushButton::clicked, this, &LoginDialog::confirm);

    c_.closeButton = new QPushButton(GlyphIcon(platform::ImagePath("button_close.bmp")), QString(), this);
    c_.closeButton->setGeometry(232, 344, 105, 29);
    c_.closeButton->setAutoDefault(true);
    connect(c_.closeButton, &QPushButton::clicked, this, &QWidget::close);

    // The language, in the empty corner above the form's controls.
    c_.languageChoice = new QComboBox(this);
    c_.languageChoice->setObjectName(QStringLiteral("languageChoice"));
    c_.languageChoice->setGeometry(290, 12, 128, 22);  // room for "Português (Brasil)"
    for (Language language : Languages())
        c_.languageChoice->addItem(LanguageName(language), LanguageCode(language));
    connect(c_.languageChoice, &QComboBox::activated, this, &LoginDialog::chooseLanguage);
    // Its label, right-aligned before it: a reader says it with the choice.
    c_.languageLabel = new QLabel(this);
    c_.languageLabel->setObjectName(QStringLiteral("languageLabel"));
    c_.languageLabel->setGeometry(184, 15, 100, 16);
    c_.languageLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c_.languageLabel->setBuddy(c_.languageChoice);

    // Tab order: OK, Close, nickname, starting afresh, the character (its arrow keys move between
    // the four), the language; the progress bar takes no focus.
    setTabOrder(c_.okButton, c_.closeButton);
    setTabOrder(c_.closeButton, c_.nicknameBox);
    setTabOrder(c_.nicknameBox, c_.startAfresh);
    setTabOrder(c_.startAfresh, c_.kindChoices[0]);
    for (int i = 0; i + 1 < 4; ++i) setTabOrder(c_.kindChoices[i], c_.kindChoices[i + 1]);
    setTabOrder(c_.kindChoices[3], c_.languageChoice);
    c_.progressBar->setFocusPolicy(Qt::NoFocus);
    SetAccessibleRole(*this, QAccessible::Dialog);

    retranslate();
}

void LoginDialog::setScale(qreal scale) {
    ScaleForm(*this, scale);
    FitWidthToText(*c_.nicknameLabel);
    FitWidthToText(*c_.kindLabel);
}

void LoginDialog::retranslate() {
    setWindowTitle(tr("Log in"));
    c_.nicknameLabel->setText(tr("Nickname"));
    c_.kindLabel->setText(tr("Character"));
    FitWidthToText(*c_.nicknameLabel);
    FitWidthToText(*c_.kindLabel);
    c_.okButton->setText(tr("OK"));
    c_.closeButton->setText(tr("&Close"));
    c_.languageChoice->setToolTip(tr("Language"));
    c_.languageLabel->setText(tr("Language"));
    c_.kindGroup->setAccessibleName(tr("Character"));
    c_.progressBar->setAccessibleName(tr("Logging in"));
    if (offersDefaultNickname_) c_.nicknameBox->setPlaceholderText(tr("Player"));
    c_.startAfresh->setText(tr("Start afresh"));
    showProgressState();
    c_.languageChoice->setCurrentIndex(c_.languageChoice->findData(LanguageCode(CurrentLanguage())));
}

void LoginDialog::chooseLanguage(int index) {
    const auto language = LanguageNamed(c_.languageChoice->itemData(index).toString());
    if (!language) return;
    SetLanguage(*language);
    RememberLanguage(*language);
    retranslate();  // also when the language stays: the choice then shows what is in force
}

void LoginDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

LoginDialog::~LoginDialog() = default;

QString LoginDialog::nickname() const {
    const QString typed = c_.nicknameBox->text();
    return typed.isEmpty() && offersDefaultNickname_ ? c_.nicknameBox->placeholderText() : typed;
}

void LoginDialog::confirm() {
    const std::string nickname = this->nickname().toStdString();
    if (const auto check = game::CheckNickname(nickname); !check.ok()) {
        ShowMessage(words::NicknameRefusal(check));
        return;
    }
    const int kind = KindFromChoices(c_.kindChoices[0]->isChecked(), c_.kindChoices[1]->isChecked(),
                                     c_.kindChoices[2]->isChecked());
    startsAfresh_ = c_.startAfresh->isVisible() && c_.startAfresh->isChecked();
    // Each answer but the one that agrees keeps the old game.
    enum { kStartAfresh, kKeep };
    if (startsAfresh_ && AskQuestion(words::StartAfreshQuestion(), {words::StartAfreshAnswer(), words::CancelAnswer()},
                                     kKeep, kKeep) != kStartAfresh)
        return;
    c_.progressBar->setValue(33);
    platform::WriteSettings({{kLastNicknameKey, this->nickname()}, {kLastCharacterKey, kind}});
    emit loggedIn(nickname, kind);
    c_.progressBar->setValue(100);
    hide();
}

void LoginDialog::setKeptCharacter(std::function<std::optional<int>(const std::string&)> keptCharacter) {
    keptCharacter_ = std::move(keptCharacter);
    showProgressState();
}

void LoginDialog::showProgressState() {
    const std::string nickname = this->nickname().toStdString();
    const std::optional<int> keptKind =
        keptCharacter_ && game::CheckNickname(nickname).ok() ? keptCharacter_(nickname) : std::nullopt;
    const bool kept = keptKind && *keptKind >= 0 && *keptKind < 4;
    // The kept character once for each nickname typed: a choice made afterwards stands.
    if (kept && std::exchange(characterShownFor_, nickname) != nickname) c_.kindChoices[*keptKind]->setChecked(true);
    if (!kept) characterShownFor_.clear();
    c_.progressState->setText(kept ? tr("Continue") : tr("New game"));
    c_.startAfresh->setVisible(kept);
    if (!kept) c_.startAfresh->setChecked(false);
}

void LoginDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Typing starts in the nickname box, with the last nickname ready to be kept or typed over.
    if (!shownOnce_) {
        shownOnce_ = true;
        c_.nicknameBox->setFocus(Qt::OtherFocusReason);
        c_.nicknameBox->selectAll();
    }
}

void LoginDialog::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

void LoginDialog::keyPressEvent(QKeyEvent* event) {
    // OK is the default button: Enter on any control that is not another button presses it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        c_.okButton->click();
        return;
    }
    // Escape ends the game as the close box does, asking nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LoginDialog::padPressed(platform::PadButton button, bool) {
    using platform::PadButton;
    if (button == PadButton::South) {
        c_.okButton->click();
        return;
    }
    const int step = button == PadButton::Left || button == PadButton::Up ? -1
                     : button == PadButton::Right || button == PadButton::Down ? 1
                                                                                 : 0;
    if (step == 0) return;
    int chosen = 0;
    for (int i = 0; i < 4; ++i)
        if (c_.kindChoices[i]->isChecked()) chosen = i;
    QRadioButton* next = c_.kindChoices[(chosen + step + 4) % 4];
    next->setChecked(true);
    next->setFocus();
}

}  // namespace ui
