/*
 * Marks a widget as the board by giving it a hidden child object that holds its describer. The
 * factory builds a BoardAccessible only for widgets that have such a child. The description is
 * fetched from that child each time it is asked for, so the board itself keeps no text.
 */
#include "ui/accessibility/BoardAccessible.h"

#include <QWidget>
#include <utility>

namespace quibbit {

namespace {

// Kept as a child of the board, so it goes with it.
class DescriberHolder : public QObject {
public:
    DescriberHolder(QWidget& board, BoardAccessible::Describer describe)
        : QObject(&board), Describe(std::move(describe)) {
        setObjectName(QStringLiteral("boardDescriber"));
    }

    BoardAccessible::Describer Describe;
};

// Looks only among the board's direct children. The cast yields null when the child of that name
// is some other kind of object, so a stray object with the same name does not count as a
// describer.
const DescriberHolder* HolderOf(const QObject& object) {
    return dynamic_cast<const DescriberHolder*>(
        object.findChild<QObject*>(QStringLiteral("boardDescriber"), Qt::FindDirectChildrenOnly));
}

} // namespace

BoardAccessible::BoardAccessible(QWidget* board) : QAccessibleWidget(board, QAccessible::Canvas) {}

void BoardAccessible::Describe(QWidget& board, Describer describe) {
    // Parented to the board, so the board owns and deletes the holder.
    new DescriberHolder(board, std::move(describe));
}

QAccessibleInterface* BoardAccessible::Create(const QString& /*key*/, QObject* object) {
    auto* board = qobject_cast<QWidget*>(object);
    if (board == nullptr || HolderOf(*board) == nullptr) {
        return nullptr;
    }
    return new BoardAccessible(board);
}

QString BoardAccessible::text(QAccessible::Text which) const {
    if (which == QAccessible::Description) {
        if (const DescriberHolder* holder = HolderOf(*widget())) {
            return holder->Describe();
        }
    }
    return QAccessibleWidget::text(which);
}

} // namespace quibbit
