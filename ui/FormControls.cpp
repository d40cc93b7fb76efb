#include "ui/FormControls.h"

#include <QApplication>
#include <QBitmap>
#include <QImage>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

#include "platform/Big5.h"
#include "platform/Bitmap.h"
#include "ui/FormScale.h"

namespace ui {

QFont PixelFont(const char* family, int pixelHeight, bool bold) {
    QFont font(QString::fromUtf8(family));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QPixmap LoadFormPicture(const std::string& path, bool transparentKey) {
    QImage image;
    if (!platform::LoadPicture(path, image).ok()) return {};
    return transparentKey ? WithoutKeyColour(image, image.pixel(0, image.height() - 1)) : QPixmap::fromImage(image);
}

QPixmap WithoutKeyColour(const QImage& image, QRgb key) {
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(key, Qt::MaskInColor)));
    return pixmap;
}

QPixmap IconFromStrip(const QPixmap& strip, int index) {
    if (strip.isNull() || strip.width() < 16 * (index + 1) || strip.height() < 16) return {};
    return strip.copy(16 * index, 0, 16, 16);
}

void FitWidthToText(QLabel& label) {
    // Measured at the scale shown, kept in the design's units: text is not drawn exactly in
    // proportion at every size.
    const qreal scale = FormScaleOf(&label);
    const int needed = int(std::ceil((label.fontMetrics().horizontalAdvance(label.text()) + 2 * scale) / scale));
    QRect design = DesignGeometry(label);
    if (needed <= design.width()) return;
    design.setWidth(needed);
    SetDesignGeometry(label, design);
}

int WidthWithFrame(const QWidget& form) { return form.width() + 2 * kFrameWidth; }


// --- MouseLabel ---

MouseLabel::MouseLabel(QWidget* parent) : QLabel(parent) {}

void MouseLabel::makePressable() { setFocusPolicy(Qt::TabFocus); }

void MouseLabel::paintEvent(QPaintEvent* event) {
    const QPixmap shown = pixmap();
    const qreal scale = FormScaleOf(this);
    if (shown.isNull() || scale == 1) {
        QLabel::paintEvent(event);
    } else {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QRect place =
            QStyle::alignedRect(layoutDirection(), alignment(), ScaledSize(shown.size(), scale), contentsRect());
        painter.drawPixmap(place, shown);
    }
    if (hasFocus()) {  // where the keyboard is, as a button shows it
        QPainter painter(this);
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
}

void MouseLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (focusPolicy() & Qt::TabFocus && !event->isAutoRepeat() &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select)) {
        event->accept();
        emit activated();
        return;
    }
    QLabel::keyPressEvent(event);
}

void MouseLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) leftDown_ = true;
    emit mousePressed(event->button(), event->modifiers(), ToDesign(*this, event->position()));
}

void MouseLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const QPoint pos = ToDesign(*this, event->position());
    const bool click = event->button() == Qt::LeftButton && leftDown_ && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) leftDown_ = false;
    emit mouseReleased(event->button(), event->modifiers(), pos);
    if (click) emit clicked();
}

void MouseLabel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit mouseMoved(event->buttons(), event->modifiers(), ToDesign(*this, event->position()));
}

void MouseLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) {
        leftDown_ = true;  // the second press of a double click
        emit doubleClicked();
    }
}

// --- FormToolBar ---

FormToolBar::FormToolBar(QWidget* parent) : QWidget(parent) { PlaceByDesign(*this); }

void FormToolBar::mousePressEvent(QMouseEvent* event) { event->accept(); }
void FormToolBar::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void FormToolBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, QColor(0xA6, 0xCA, 0xF0));
    painter.fillRect(rect(), gradient);
    // The lowered inner edge: shadow on top and left, light on bottom and right.
    const QColor shadow(0x80, 0x80, 0x80), light(Qt::white);
    painter.setPen(shadow);
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(light);
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
}

// --- Big5LengthValidator ---

Big5LengthValidator::Big5LengthValidator(std::size_t maxBytes, QObject* parent)
    : QValidator(parent), maxBytes_(maxBytes) {}

QValidator::State Big5LengthValidator::validate(QString& input, int& pos) const {
    // The text just typed or pasted ends at the cursor: drop as little of its tail as makes the
    // whole fit. Dropping more never makes the text longer, so the cut is found by halving: a
    // paste of any length costs a few encodings, not one for each character dropped.
    pos = std::clamp(pos, 0, int(input.size()));
    const auto fits = [&](int from) {
        return platform::Big5Length(QString(input.left(from) + input.mid(pos))) <= maxBytes_;
    };
    if (fits(pos)) return Acceptable;
    if (!fits(0)) return Invalid;
    int low = 0, high = pos;  // fits(low), !fits(high)
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (fits(middle) ? low : high) = middle;
    }
    // Never half of a character written with two code units.
    if (low > 0 && input.at(low).isLowSurrogate() && input.at(low - 1).isHighSurrogate()) --low;
    input.remove(low, pos - low);
    pos = low;
    return Acceptable;
}

}  // namespace ui
