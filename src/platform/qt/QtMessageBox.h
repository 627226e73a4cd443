#pragma once

#include "platform/MessageBox.h"

class QWidget;

namespace quibbit {

// An application-modal box with the prompt, one OK button, no icon and the title. Until it
// returns, nothing of the parent window's menus can be chosen, by any path.
class QtMessageBox : public MessageBox {
public:
    explicit QtMessageBox(QWidget* parent) : Parent(parent) {}

    void ShowMessage(const std::string& prompt, const std::string& title) override;

    // From the call to its return, the time when events reaching the box's own loop must not
    // act on the parent, the moments after the box is closed included.
    bool Showing() const { return Shown; }

private:
    QWidget* Parent;
    bool Shown = false;
};

} // namespace quibbit
