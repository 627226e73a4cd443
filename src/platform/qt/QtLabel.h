#pragma once

#include "platform/Label.h"

#include <QAccessible>
#include <QLabel>

namespace quibbit {

// A label whose text is the only store of what it shows.
class QtLabel : public Label {
public:
    explicit QtLabel(QLabel& label) : ShownLabel(label) {}

    std::string LabelText() const override { return ShownLabel.text().toStdString(); }
    void SetLabelText(const std::string& text) override {
        const QString before = ShownLabel.text();
        const QString after = QString::fromStdString(text);
        ShownLabel.setText(after);
        if (after != before) {
            AnnounceChange(before, after);
        }
    }

private:
    // Tells assistive technology of the new value so that a screen reader can speak it: as new
    // text, and as a new name. A label named by its text says the latter itself; one with an
    // accessible name of its own (a counter's caption, read with the value) does not.
    void AnnounceChange(const QString& before, const QString& after) {
        if (!QAccessible::isActive()) {
            return;
        }
        if (!ShownLabel.accessibleName().isEmpty()) {
            QAccessibleEvent renamed(&ShownLabel, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
        QAccessibleTextUpdateEvent retexted(&ShownLabel, 0, before, after);
        QAccessible::updateAccessibility(&retexted);
    }

    QLabel& ShownLabel;
};

} // namespace quibbit
