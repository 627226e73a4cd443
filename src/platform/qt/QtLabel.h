#pragma once

#include "platform/Label.h"

#include <QLabel>

namespace quibbit {

// A label whose text is the only store of what it shows.
class QtLabel : public Label {
public:
    explicit QtLabel(QLabel& label) : Widget(label) {}

    std::string LabelText() const override { return Widget.text().toStdString(); }
    void SetLabelText(const std::string& text) override {
        Widget.setText(QString::fromStdString(text));
    }

private:
    QLabel& Widget;
};

} // namespace quibbit
