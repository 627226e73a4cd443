#pragma once

#include "platform/MessageBox.h"

class QWidget;

namespace quibbit {

// An application-modal box with the prompt, one OK button, no icon and the title.
class QtMessageBox : public MessageBox {
public:
    explicit QtMessageBox(QWidget* parent) : Parent(parent) {}

    void ShowMessage(const std::string& prompt, const std::string& title) override;

private:
    QWidget* Parent;
};

} // namespace quibbit
