/*
 * Stores a widget's chosen role as a dynamic property, which a factory installed in Qt reads when
 * an accessible interface is requested. The interface it builds reports that role and adds a press
 * action for a MouseLabel acting as a button. Descriptions take a separate path, set directly on
 * the widget and then announced.
 */
#include "ui/Accessibility.h"

#include <QAccessibleWidget>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include "ui/FormControls.h"

namespace ui {

namespace {

const char kRoleProperty[] = "accessibleRole";

class RoleAccessible : public QAccessibleWidget {
public:
    RoleAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable()) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && pressable()) {
            // pressable() has already checked the type with qobject_cast, so the static cast
            // holds.
            static_cast<MouseLabel*>(widget())->activate();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    bool pressable() const { return role() == QAccessible::Button && qobject_cast<MouseLabel*>(widget()); }
};

// Null passes the object on to Qt's other factories, so widgets without the property keep their
// usual interface.
QAccessibleInterface* RoleFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    return role.isValid() ? new RoleAccessible(widget, QAccessible::Role(role.toInt())) : nullptr;
}

}  // namespace

void SetAccessibleRole(QWidget& widget, QAccessible::Role role) {
    // A static initialiser runs once, so repeated calls install a single factory.
    static const bool installed = (QAccessible::installFactory(&RoleFactory), true);
    (void)installed;
    widget.setProperty(kRoleProperty, int(role));
}

void SetAccessibleText(QWidget& widget, const QString& text) {
    // Unchanged text raises no event.
    if (widget.accessibleDescription() == text) return;
    widget.setAccessibleDescription(text);
    QAccessibleEvent changed(&widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

}  // namespace ui
