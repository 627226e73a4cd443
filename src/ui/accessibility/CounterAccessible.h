#pragma once

#include "ui/accessibility/ReadOnlyTextAccessible.h"

class QLabel;

namespace quibbit {

// A counter as assistive technology reads it: a label named by its caption (the widget's
// accessible name) and its value, "Lives: 2", whose text is the value alone. Both are read from
// the label when asked; the label's text stays the counter's only store.
class CounterAccessible : public ReadOnlyTextAccessible {
public:
    explicit CounterAccessible(QLabel* label);

    // Has label read as a counter from now on; call it once the caption is set.
    static void Attach(QLabel& label);
    // The interface factory for QAccessible::installFactory.
    static QAccessibleInterface* Create(const QString& key, QObject* object);

    QString text(QAccessible::Text which) const override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;

private:
    QLabel& Label() const;
    // Where the value is drawn, in screen coordinates.
    QRect ValueRect() const;
};

} // namespace quibbit
