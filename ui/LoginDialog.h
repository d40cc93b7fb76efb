#pragma once
// The login dialog: nickname and character choice. It decides who plays; the session starts the game.
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "ui/PadControl.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace ui {

// The kind the radio buttons choose: the first checked of the first three, else the fourth.
int KindFromChoices(bool first, bool second, bool third);

// The dialog's controls, for whoever needs to reach one (the tests). The dialog owns them all.
struct LoginDialogControls {
    QLabel* nicknameLabel = nullptr;
    QLineEdit* nicknameBox = nullptr;
    QLabel* kindLabel = nullptr;
    QLabel* portraits[4] = {};
    QWidget* kindGroup = nullptr;  // the four choices, a group named by the kind label
    QRadioButton* kindChoices[4] = {};
    QProgressBar* progressBar = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* closeButton = nullptr;
    QLabel* languageLabel = nullptr;
    QComboBox* languageChoice = nullptr;  // the windows' language, each named in itself
    QLabel* progressState = nullptr;      // "Continue" for a nickname played before, else "New game"
    QCheckBox* startAfresh = nullptr;     // a kept nickname's game started anew (asked first)
};

// The application's main window while the game runs: closing it, from anywhere and even while it
// is hidden, ends the application.
class LoginDialog : public QWidget, public PadWindow {
    Q_OBJECT
public:
    explicit LoginDialog(QWidget* parent = nullptr);
    ~LoginDialog() override;

    const LoginDialogControls& controls() const { return c_; }
    // Shown at the game's scale.
    void setScale(qreal scale);
    // The character a nickname (UTF-8) plays on this world when it continues, none for a new
    // game: as it is typed the dialog says "Continue" or "New game" and, continuing, chooses the
    // kept character (the player may choose another, which then plays).
    void setKeptCharacter(std::function<std::optional<int>(const std::string&)> keptCharacter);
    // The login is to start the kept nickname's game anew (the player agreed to lose it).
    bool startsAfresh() const { return startsAfresh_; }

    // A pad: the directions choose the character (left and up the one before, right and down the
    // next), south logs in. The nickname is typed once: the dialog remembers it.
    void padPressed(platform::PadButton button, bool repeated) override;
    void padReleased(platform::PadButton) override {}

signals:
    // An accepted nickname (UTF-8, as typed) and the chosen kind (0..3); the dialog hides afterwards.
    void loggedIn(const std::string& nickname, int kind);
    void closed();

private slots:
    // OK: refuses a nickname with its message, or reports the login.
    void confirm();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Every text of the dialog in the language in force.
    void retranslate();
    // The player picked a language: it is in force at once and kept for the next start.
    void chooseLanguage(int index);
    // "Continue" or "New game" for the nickname in the box.
    void showProgressState();
    // The nickname to log in as: the box's, or while it offers one, the one offered.
    QString nickname() const;

    LoginDialogControls c_;
    std::function<std::optional<int>(const std::string&)> keptCharacter_;
    std::string characterShownFor_;  // the nickname whose kept character the choice was last set to
    // A first start, the box not yet edited: its emptiness offers a nickname, in the player's language.
    bool offersDefaultNickname_ = false;
    bool shownOnce_ = false;
    bool startsAfresh_ = false;
};

}  // namespace ui
