#pragma once

#include "platform/qt/QtLabel.h"

#include <QAccessible>

namespace quibbit {

// A label of the rules whose every change a screen reader hears: as new text, and as a new name.
// A label named by its text says the latter itself; one with an accessible name of its own (a
// counter's caption, read with the value) does not.
class AnnouncedLabel : public QtLabel {
public:
    using QtLabel::QtLabel;

    void SetLabelText(const std::string& text) override {
        const QString before = Shown().text();
        QtLabel::SetLabelText(text);
        const QString after = Shown().text();
        if (after != before && QAccessible::isActive()) {
            if (!Shown().accessibleName().isEmpty()) {
                QAccessibleEvent renamed(&Shown(), QAccessible::NameChanged);
                QAccessible::updateAccessibility(&renamed);
            }
            QAccessibleTextUpdateEvent retexted(&Shown(), 0, before, after);
            QAccessible::updateAccessibility(&retexted);
        }
    }
};

} // namespace quibbit
