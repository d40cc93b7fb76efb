#pragma once
// Small controls and helpers that give Qt widgets the behaviour the game's forms expect.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPixmap>
#include <QPushButton>
#include <QValidator>
#include <string>


namespace ui {

// The main window's background, and the dashes of the palette's selection frame over it.
inline const QColor kSkyBlue(0xA6, 0xCA, 0xF0);

// `widget` with its object name (which the tests and a reader's tools look controls up by).
template <class Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A form font: family (mapped by platform::InstallFontSubstitutions) and character height in pixels.
QFont PixelFont(const char* family, int pixelHeight, bool bold = false);

// Loads a form picture relative to the working directory. A missing or unreadable file gives an
// empty picture, never an error: only the sprite sheets are required to start. With
// transparentKey, every pixel of the bottom-left pixel's colour becomes transparent.
QPixmap LoadFormPicture(const std::string& path, bool transparentKey);
// `image` with every pixel of the colour `key` transparent: a form picture's background.
QPixmap WithoutKeyColour(const QImage& image, QRgb key);

// Icon `index` of a strip of 16 x 16 icons laid side by side (icon i at x = 16 * i).
QPixmap IconFromStrip(const QPixmap& strip, int index);

// Labels size themselves to their text: a label never gets narrower than its place in the form's
// table, and grows where the face standing in for the form's font is wider than the original
// (or, at a scale, drawn wider than in proportion).
void FitWidthToText(QLabel& label);

// The window frame the forms' outer widths count: 3 pixels on each side.
constexpr int kFrameWidth = 3;
int WidthWithFrame(const QWidget& form);

// A label or picture that takes the mouse itself, saying where in its design's units. A plain QLabel lets presses and releases fall
// through to the form, which would then count as a release over the window's background.
class MouseLabel : public QLabel {
    Q_OBJECT
public:
    explicit MouseLabel(QWidget* parent = nullptr);
    // Takes the keyboard focus in the Tab order, showing it, and acts on Space and Enter.
    void makePressable();
    void activate() { emit activated(); }

signals:
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pos);
    // A left press and release on the label.
    void clicked();
    void doubleClicked();
    // Pressed by other means than the mouse: Space or Enter while it has the focus (once made
    // pressable), or a screen reader's press action.
    void activated();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Its picture at its form's scale, every pixel a block, drawn so rather than kept enlarged.
    void paintEvent(QPaintEvent* event) override;

private:
    bool leftDown_ = false;
};

// A tool bar: a gradient from white to sky blue with a lowered inner edge, holding tool buttons
// at fixed places. It keeps its clicks: its empty part is a control, not the window's background.
class FormToolBar : public QWidget {
    Q_OBJECT
public:
    explicit FormToolBar(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// Keeps a line edit's text within a number of bytes as the design counts them (platform::Big5Length:
// a Chinese character counts 2, and so does any character Big5 lacks). Text that would not fit is
// cut from the end of what was just inserted, as a byte-limited edit does.
class Big5LengthValidator : public QValidator {
    Q_OBJECT
public:
    Big5LengthValidator(std::size_t maxBytes, QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    std::size_t maxBytes_;
};

}  // namespace ui
