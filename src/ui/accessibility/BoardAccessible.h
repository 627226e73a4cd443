#pragma once

#include <QAccessibleWidget>
#include <functional>

namespace quibbit {

// The board as assistive technology reads it: a canvas whose description says what is on it.
// The description is made by its window when asked, so the tick pays nothing for it and nothing
// is announced as the snake moves.
class BoardAccessible : public QAccessibleWidget {
public:
    using Describer = std::function<QString()>;

    // Makes the widget read as a board described by `describe`, asked afresh at each question.
    // Call before anything asks for the widget's interface: an interface, once made, stays.
    static void Describe(QWidget& board, Describer describe);

    // The interface factory for QAccessible::installFactory: a widget given a describer.
    static QAccessibleInterface* Create(const QString& key, QObject* object);

    QString text(QAccessible::Text which) const override;

private:
    explicit BoardAccessible(QWidget* board);
};

} // namespace quibbit
