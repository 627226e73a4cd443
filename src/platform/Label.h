#pragma once

#include <string>

namespace quibbit {

// A label; it gives back exactly the text it was last given.
class Label {
public:
    virtual ~Label() = default;

    virtual std::string LabelText() const = 0;
    virtual void SetLabelText(const std::string& text) = 0;
};

} // namespace quibbit
