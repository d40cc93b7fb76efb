#pragma once
// The login dialog: nickname, character choice, and the start of the game.
#include <QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    QLabel* Label2;
    QLineEdit* Edit2;
    QLabel* Label3;
    QLabel* Image1;
    QLabel* Image2;
    QLabel* Image3;
    QLabel* Image4;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QProgressBar* ProgressBar1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    // OK: checks the nickname, sets the player up and starts the game in the main window.
    void BitBtn1Click();
    // Close: ends the application.
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool shownOnce_ = false;
};

// The login dialog, the application's main form: closing it ends the application.
extern TForm2* Form2;
