#pragma once

#include "platform/Label.h"

#include <QLabel>

namespace quibbit {

// A label whose text is the only store of what it shows.
class QtLabel : public Label {
public:
    explicit QtLabel(QLabel& label) : ShownLabel(label) {}

    std::string LabelText() const override { return ShownLabel.text().toStdString(); }
    void SetLabelText(const std::string& text) override {
        ShownLabel.setText(QString::fromStdString(text));
    }

protected:
    QLabel& Shown() const { return ShownLabel; }

private:
    QLabel& ShownLabel;
};

} // namespace quibbit
