#pragma once

#include "ui/accessibility/ReadOnlyTextAccessible.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <vector>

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
    // The read text and the band of each passage, in the label's own coordinates, with what
    // they were worked out from. A reader asks for a range's extents a character at a time:
    // each character then costs a check that nothing changed and a look-up of its passage.
    struct Layout {
        QString Source;
        QString ReadAfter;
        QRect Area;
        QFont Font;
        int Flags = 0;
        QString Read;
        // Where each passage ends in Read: at its line break, or at the end of the text.
        std::vector<qsizetype> PassageEnds;
        std::vector<QRect> Bands;
    };

    const PassageLabel& Label() const;
    const Layout& Current() const;

    mutable Layout Cached;
    mutable bool Laid = false;
};

} // namespace quibbit
