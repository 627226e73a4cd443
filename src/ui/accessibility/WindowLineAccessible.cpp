/*
 * Gives marked QLabels a static-text interface that takes its name from the label's text and
 * relates the label to its window under Labelled. Mark is the entry point. It sets a dynamic
 * property, installs the factory, and drops any interface already made for the label, so the next
 * query goes through Create.
 */
#include "ui/accessibility/WindowLineAccessible.h"

#include <QLabel>

namespace quibbit {

namespace {
// The dynamic property that Mark sets; only a label with this property true gets this interface.
constexpr const char* LineOfWindow = "quibbitLineOfWindow";
} // namespace

WindowLineAccessible::WindowLineAccessible(QLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

void WindowLineAccessible::Mark(QLabel& label) {
    label.setProperty(LineOfWindow, true);
    QAccessible::installFactory(&WindowLineAccessible::Create);
    // An interface made before the mark reads a plain label: drop it for the factory to make
    // this one.
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(&label);
    if (current != nullptr && dynamic_cast<WindowLineAccessible*>(current) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    }
}

QAccessibleInterface* WindowLineAccessible::Create(const QString& /*key*/, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    // Returning nullptr for anything else leaves other factories, or Qt's default, to make the
    // interface.
    return label == nullptr || !label->property(LineOfWindow).toBool()
               ? nullptr
               : new WindowLineAccessible(label);
}

QString WindowLineAccessible::text(QAccessible::Text kind) const {
    // Falls back to the label's displayed text only when no accessible name has been set; every
    // other kind of text comes from the base class.
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        return static_cast<const QLabel*>(widget())->text();
    }
    return QAccessibleWidget::text(kind);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
WindowLineAccessible::relations(QAccessible::Relation match) const {
    auto related = QAccessibleWidget::relations(match);
    // The window is added only when the asked mask includes Labelled, and nothing is added if the
    // window has no interface.
    if ((match & QAccessible::Labelled) != 0) {
        if (QAccessibleInterface* window =
                QAccessible::queryAccessibleInterface(widget()->window())) {
            related.append({window, QAccessible::Labelled});
        }
    }
    return related;
}

} // namespace quibbit
