#pragma once

#include <string>

namespace quibbit {

// A modal box with one OK button and no icon; returns once the player has closed it.
class MessageBox {
public:
    virtual ~MessageBox() = default;

    virtual void ShowMessage(const std::string& prompt, const std::string& title) = 0;
};

} // namespace quibbit
