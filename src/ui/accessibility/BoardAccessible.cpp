#include "ui/accessibility/BoardAccessible.h"

#include "platform/qt/QtBoardSurface.h"
#include "ui/windows/frmSnake.h"

namespace quibbit {

BoardAccessible::BoardAccessible(QWidget* board) : QAccessibleWidget(board, QAccessible::Canvas) {}

QAccessibleInterface* BoardAccessible::Create(const QString& /*key*/, QObject* object) {
    auto* board = qobject_cast<QtBoardSurface*>(object);
    if (board == nullptr) {
        return nullptr;
    }
    return new BoardAccessible(board);
}

QString BoardAccessible::text(QAccessible::Text which) const {
    if (which == QAccessible::Description) {
        // Looked up at each question rather than kept: the board is made before its window is
        // whole.
        if (const auto* owner = qobject_cast<const frmSnake*>(widget()->window())) {
            return owner->BoardDescription();
        }
    }
    return QAccessibleWidget::text(which);
}

} // namespace quibbit
