#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace quibbit {

// A line of text that its window's description reads whole: static text, and a label for its
// window. A reader speaks a dialog's unrelated lines as it opens, but passes over the short ones
// (Orca those under three words); lines that label the window leave it the window's
// description instead, which says every line, in order, once.
class WindowLineAccessible : public QAccessibleWidget {
public:
    explicit WindowLineAccessible(QLabel* label);

    // Reads label as a line of its window's description from now on.
    static void Mark(QLabel& label);
    // The interface factory for QAccessible::installFactory.
    static QAccessibleInterface* Create(const QString& key, QObject* object);

    QString text(QAccessible::Text kind) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
};

} // namespace quibbit
