/*
 * A label whose text is a public field that tests read or set directly, starting as the given text
 * or empty.
 */
#pragma once

#include "platform/Label.h"

#include <string>
#include <utility>

namespace quibbit::fakes {

class FakeLabel : public Label {
public:
    explicit FakeLabel(std::string text = {}) : Text(std::move(text)) {}

    std::string LabelText() const override { return Text; }
    void SetLabelText(const std::string& text) override { Text = text; }

    std::string Text;
};

} // namespace quibbit::fakes
