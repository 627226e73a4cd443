#pragma once

#include "platform/MessageBox.h"

#include <functional>
#include <utility>

class QWidget;

namespace quibbit {

// An application-modal box with the prompt, one OK button, no icon and the title. Until it
// returns, nothing of the parent window's menus can be chosen, by any path.
class QtMessageBox : public MessageBox {
public:
    explicit QtMessageBox(QWidget* parent) : Parent(parent) {}

    void ShowMessage(const std::string& prompt, const std::string& title) override;

    // Told just before each box appears, and once it has gone.
    void WatchBoxes(std::function<void()> opening, std::function<void()> closed) {
        Opening = std::move(opening);
        Closed = std::move(closed);
    }

    // From the call to its return, the time when events reaching the box's own loop must not
    // act on the parent, the moments after the box is closed included.
    bool Showing() const { return Shown; }

private:
    QWidget* Parent;
    bool Shown = false;
    std::function<void()> Opening;
    std::function<void()> Closed;
};

} // namespace quibbit
