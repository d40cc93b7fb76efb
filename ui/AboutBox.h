#pragma once
// The about box.
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace ui {

struct AboutBoxControls {
    QLabel* icon = nullptr;
    QLabel* title = nullptr;
    QLabel* subtitle = nullptr;
    QTableWidget* details = nullptr;  // author and description
    QPushButton* okButton = nullptr;  // closes the box, which only hides it
};

class AboutBox : public QWidget {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
    ~AboutBox() override;

    const AboutBoxControls& controls() const { return c_; }
    // Shown at the game's scale where the screen holds it, else at the largest scale it holds.
    void setScale(qreal scale);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;  // Enter and Escape close the box

private:
    void retranslate();

    AboutBoxControls c_;
};

}  // namespace ui
