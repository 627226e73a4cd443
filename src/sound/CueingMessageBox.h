#pragma once

#include "platform/MessageBox.h"

#include <functional>
#include <string>
#include <utility>

namespace quibbit {

// Passes the rules' boxes on to another box, telling a listener first: a crash is heard as the
// box opens, not when the player has closed it.
class CueingMessageBox : public MessageBox {
public:
    using Listener = std::function<void()>;

    CueingMessageBox(MessageBox& shown, Listener beforeShowing)
        : Shown(shown), BeforeShowing(std::move(beforeShowing)) {}

    void ShowMessage(const std::string& prompt, const std::string& title) override {
        BeforeShowing();
        Shown.ShowMessage(prompt, title);
    }

private:
    MessageBox& Shown;
    Listener BeforeShowing;
};

} // namespace quibbit
