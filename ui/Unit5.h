#pragma once
// The about box.
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

class TForm5 : public QWidget {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    ~TForm5() override;

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QTableWidget* ValueListEditor1;
    QPushButton* Button1;

    // Closes the box, which only hides it.
    void Button1Click();
};

extern TForm5* Form5;
