/*
 * Scales a built widget tree by keeping unscaled places, fonts, pictures and icons as dynamic
 * properties on the controls and computing what is shown from them. ScaleForm stores the scale on
 * the form, then walks its children: Record takes a value only when none is stored yet, and Show
 * applies the stored ones multiplied. FormScaleOf finds the scale by climbing the parents, so the
 * style, the setters and the conversion of mouse positions agree on it. The SetDesign functions
 * replace the stored value along with the shown one, so the next scaling starts from the new
 * design.
 */
#include "ui/FormScale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/FormControls.h"

namespace ui {

namespace {

// What a control's design is, kept on the control itself: it goes with it.
constexpr const char* kScale = "bramble.formScale";
constexpr const char* kSize = "bramble.designSize";
constexpr const char* kGeometry = "bramble.designGeometry";
constexpr const char* kFont = "bramble.designFont";
constexpr const char* kPixmap = "bramble.designPixmap";
constexpr const char* kIcon = "bramble.designIcon";
constexpr const char* kIconSize = "bramble.designIconSize";
constexpr const char* kPlacedByDesign = "bramble.placedByDesign";

// Widgets whose children are scaled with the form: those a layout places, and the containers the
// form's code marked (PlaceByDesign). Qt's composite controls (tables, combo boxes, spin boxes)
// place their own parts, which follow the control's font and size.
bool PlacesItsChildren(const QWidget& widget) {
    // A property that was never set reads as an invalid variant, which counts as false here, so an
    // unmarked container without a layout keeps its children untouched.
    return widget.layout() || widget.property(kPlacedByDesign).toBool();
}

// Each mode is scaled separately, so a greyed or selected look comes from the design icon too. The
// ratio of 1.0 asks for plain design pixels, whatever the screen's own pixel ratio.
QIcon ScaledIcon(const QIcon& icon, QSize size, qreal scale) {
    QIcon scaled;
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
        scaled.addPixmap(ScaledPixmap(icon.pixmap(size, 1.0, mode), scale), mode);
    return scaled;
}

// Takes the design of a control not seen before.
void Record(QWidget& control) {
    const QWidget* parent = control.parentWidget();
    // A place is kept only where no layout decides it; a stored one would fight the layout at each
    // scaling.
    if (!control.property(kGeometry).isValid() && parent && !parent->layout())
        control.setProperty(kGeometry, control.geometry());
    // Only a font set on the control itself is design. The others inherit from their parent, and
    // storing an inherited font would cut them off from it.
    if (!control.property(kFont).isValid() && control.testAttribute(Qt::WA_SetFont))
        control.setProperty(kFont, control.font());
    if (auto* label = qobject_cast<QLabel*>(&control); label && !label->property(kPixmap).isValid()) {
        const QPixmap pixmap = label->pixmap();
        if (!pixmap.isNull()) label->setProperty(kPixmap, pixmap);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&control); button && !button->property(kIcon).isValid() &&
                                                                  !button->icon().isNull()) {
        button->setProperty(kIcon, button->icon());
        button->setProperty(kIconSize, button->iconSize());
    }
}

// Works from the stored values alone, so Record must have run first. The casts hold because a
// picture is stored only on a QLabel and an icon only on a QAbstractButton. A MouseLabel is passed
// over for pictures since it enlarges its own while painting.
void Show(QWidget& control, qreal scale) {
    if (const QVariant geometry = control.property(kGeometry); geometry.isValid())
        control.setGeometry(ScaledRect(geometry.toRect(), scale));
    if (const QVariant font = control.property(kFont); font.isValid())
        control.setFont(ScaledFont(font.value<QFont>(), scale));
    if (const QVariant pixmap = control.property(kPixmap); pixmap.isValid() && !qobject_cast<MouseLabel*>(&control))
        static_cast<QLabel&>(control).setPixmap(ScaledPixmap(pixmap.value<QPixmap>(), scale));
    if (const QVariant icon = control.property(kIcon); icon.isValid()) {
        auto& button = static_cast<QAbstractButton&>(control);
        const QSize size = control.property(kIconSize).toSize();
        button.setIconSize(ScaledSize(size, scale));
        button.setIcon(ScaledIcon(icon.value<QIcon>(), size, scale));
    }
}

// The style's measures (frames, margins, check marks, scroll bars, icon sizes) at the scale of the
// form they are asked for, so a scaled form is its design enlarged, not larger text in small boxes.
class ScaledStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int design = QProxyStyle::pixelMetric(metric, option, widget);
        // Without a widget the scale is 1 and the measure stays as it is. At 1.5 a measure of 13
        // gives 19.5, rounded to 20.
        const qreal scale = FormScaleOf(widget);
        return scale == 1 ? design : int(std::lround(design * scale));
    }
};

void UseScaledStyle() {
    // Called at each ScaleForm, but installs the style once: a second wrapper would multiply the
    // measures twice. A fresh base style is created by name because setStyle deletes the
    // application's previous one.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || dynamic_cast<ScaledStyle*>(QApplication::style()))
        return;
    // Over the style the application chose; the application owns it.
    QApplication::setStyle(new ScaledStyle(QStyleFactory::create(QApplication::style()->name())));
}

void ScaleControls(QWidget& container, qreal scale) {
    for (QObject* child : container.children()) {
        auto* control = qobject_cast<QWidget*>(child);
        // Child windows, such as an open dialog, are not part of this form's picture; they are
        // scaled by their own ScaleForm call.
        if (!control || control->isWindow()) continue;
        Record(*control);
        Show(*control, scale);
        if (PlacesItsChildren(*control)) ScaleControls(*control, scale);
    }
}

}  // namespace

QFont ScaledFont(QFont font, qreal scale) {
    // A font set in points reports a pixel size of -1, hence the two branches. The floor of 1 is
    // there because Qt refuses a pixel size of zero.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale))));
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

QRect ScaledRect(const QRect& design, qreal scale) {
    // At 1.5, neighbours at x = 1 and x = 2, each 1 wide, get the edges 2, 3 and 5: widths 1 and
    // 2, with no gap or overlap.
    const auto at = [scale](int design) { return int(std::lround(design * scale)); };
    const int left = at(design.x()), top = at(design.y());
    return QRect(left, top, at(design.x() + design.width()) - left, at(design.y() + design.height()) - top);
}

QSize ScaledSize(QSize design, qreal scale) {
    // The tiny subtraction absorbs floating-point noise: 100 * 1.1 comes out just above 110 and
    // would otherwise round up to 111. A true fraction still rounds up, as 25 * 1.25 = 31.25 gives
    // 32.
    return QSize(int(std::ceil(design.width() * scale - 1e-9)), int(std::ceil(design.height() * scale - 1e-9)));
}

QPixmap ScaledPixmap(const QPixmap& design, qreal scale) {
    if (design.isNull() || scale == 1) return design;
    return design.scaled(ScaledSize(design.size(), scale), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void ScaleForm(QWidget& form, qreal scale) {
    UseScaledStyle();
    // The form's own size and font are taken before anything below changes them, and only the
    // first time.
    if (!form.property(kSize).isValid()) form.setProperty(kSize, form.size());
    if (!form.property(kFont).isValid()) form.setProperty(kFont, form.font());
    // Must be set before the controls are touched: the style's measures look the scale up through
    // FormScaleOf while fonts and places change.
    form.setProperty(kScale, scale);
    // One repaint for the whole change, not one for each control's font and place.
    const bool updates = form.updatesEnabled();
    form.setUpdatesEnabled(false);
    form.setFont(ScaledFont(form.property(kFont).value<QFont>(), scale));
    ScaleControls(form, scale);
    // Puts back the earlier state rather than plain true, so a caller that had stopped updates
    // keeps them stopped.
    form.setUpdatesEnabled(updates);
    if (form.layout())
        form.adjustSize();
    else
        form.resize(ScaledSize(DesignSize(form), scale));
}

qreal FormScaleOf(const QWidget* widget) {
    // The nearest scale wins, so a dialog with a parent uses its parent's until it has its own.
    for (; widget; widget = widget->parentWidget())
        if (const QVariant scale = widget->property(kScale); scale.isValid()) return scale.toReal();
    return 1;
}

void SetWindowScale(QWidget& window, qreal scale) { window.setProperty(kScale, scale); }

void PlaceByDesign(QWidget& container) { container.setProperty(kPlacedByDesign, true); }

void ScaleToolTips(qreal scale) {
    // Initialised on the first call only, before any scaled font is set, so later calls multiply
    // the original font and not the last result.
    static const QFont design = QToolTip::font();
    QToolTip::setFont(ScaledFont(design, scale));
}

QSize DesignSize(const QWidget& form) {
    const QVariant size = form.property(kSize);
    // Before the first scaling nothing is stored, and the current size still is the design.
    return size.isValid() ? size.toSize() : form.size();
}

void SetDesignSize(QWidget& form, QSize size) {
    form.setProperty(kSize, size);
    form.resize(ScaledSize(size, FormScaleOf(&form)));
}

QRect DesignGeometry(const QWidget& control) {
    const QVariant geometry = control.property(kGeometry);
    return geometry.isValid() ? geometry.toRect() : control.geometry();
}

void SetDesignGeometry(QWidget& control, const QRect& geometry) {
    // Storing it even before the form is first scaled makes Record keep this place instead of
    // reading the current geometry.
    control.setProperty(kGeometry, geometry);
    control.setGeometry(ScaledRect(geometry, FormScaleOf(&control)));
}

void SetDesignPixmap(QLabel& label, const QPixmap& pixmap) {
    label.setProperty(kPixmap, pixmap);
    // A MouseLabel draws its picture at the scale itself: no enlarged copy to keep.
    label.setPixmap(qobject_cast<MouseLabel*>(&label) ? pixmap : ScaledPixmap(pixmap, FormScaleOf(&label)));
}

QPoint ToDesign(const QWidget& control, QPointF point) {
    const qreal scale = FormScaleOf(&control);
    // Rounds down, so every screen pixel of an enlarged block maps to the same design pixel: at
    // scale 2, both 6 and 7 give 3. A point just left of the control, at -1, gives -1 and not 0,
    // and so stays outside.
    return QPoint(int(std::floor(point.x() / scale)), int(std::floor(point.y() / scale)));
}

}  // namespace ui
