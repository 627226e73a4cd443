#pragma once

#include "ui/accessibility/ReadOnlyTextAccessible.h"

namespace quibbit {

class PassageLabel;

// A passage label as assistive technology reads it: its text as shown, a passage a line, each
// line placed where the passage is drawn, so that a screen reader's review steps through the
// passages one at a time.
class PassageAccessible : public ReadOnlyTextAccessible {
public:
    explicit PassageAccessible(PassageLabel* label);

    // The interface factory for QAccessible::installFactory.
    static QAccessibleInterface* Create(const QString& key, QObject* object);

    using QAccessibleWidget::text;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;

private:
    const PassageLabel& Label() const;
};

} // namespace quibbit
