#pragma once

#include <QAccessibleWidget>

namespace quibbit {

// The board as assistive technology reads it: a canvas whose description says what is on it.
// The description is made from the main window's game when asked, so the tick pays nothing for
// it and nothing is announced as the snake moves.
class BoardAccessible : public QAccessibleWidget {
public:
    explicit BoardAccessible(QWidget* board);

    // The interface factory for QAccessible::installFactory: the main window's board.
    static QAccessibleInterface* Create(const QString& key, QObject* object);

    QString text(QAccessible::Text which) const override;
};

} // namespace quibbit
