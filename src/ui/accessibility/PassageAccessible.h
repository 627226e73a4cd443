#pragma once

#include "ui/accessibility/ReadOnlyTextAccessible.h"

#include <QFont>
#include <QRect>
#include <QString>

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
    // The band of the passage from start to end, in the label's own coordinates.
    QRect PassageBand(qsizetype start, qsizetype end) const;

    // The last band worked out, and what it was worked out from: a reader asks for a range's
    // extents a character at a time, and every character of a passage shares its band.
    struct Band {
        QString Read;
        QString Shown;
        QRect Area;
        QFont Font;
        qsizetype Start = -1;
        qsizetype End = -1;
        QRect Rectangle;
    };
    mutable Band LastBand;
};

} // namespace quibbit
