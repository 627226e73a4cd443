/*
 * Gives a widget a read-only static-text accessible interface whose text side has no caret, no
 * selection and no attribute runs. The text itself, the character count and each character's
 * rectangle come from a subclass.
 */
#include "ui/accessibility/ReadOnlyTextAccessible.h"

namespace quibbit {

ReadOnlyTextAccessible::ReadOnlyTextAccessible(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::StaticText) {}

// Keeps every state flag the base class reports and adds only readOnly.
QAccessible::State ReadOnlyTextAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
}

// The text interface is this object's own QAccessibleTextInterface base; every other interface
// type is answered by QAccessibleWidget.
void* ReadOnlyTextAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

// There is never a selection, so both offsets are zero whatever index is asked for.
void ReadOnlyTextAccessible::selection(int /*selectionIndex*/, int* startOffset,
                                       int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

// Scans linearly and returns the first offset whose character rectangle contains the point, or -1
// when none does, as on an empty text.
int ReadOnlyTextAccessible::offsetAtPoint(const QPoint& point) const {
    for (int offset = 0; offset < characterCount(); ++offset) {
        if (characterRect(offset).contains(point)) {
            return offset;
        }
    }
    return -1;
}

QString ReadOnlyTextAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
    // One run over the whole text, with no attributes of its own.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace quibbit
