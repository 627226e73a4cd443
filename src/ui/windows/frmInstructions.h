#pragma once

#include "ui/windows/HelpWindow.h"

class QPushButton;

namespace quibbit {

class PassageLabel;

// A tool window with the instructions and an OK button that closes and discards it.
class frmInstructions : public HelpWindow {
    Q_OBJECT

public:
    frmInstructions();

private:
    PassageLabel* Label1 = nullptr;
    QPushButton* cmdOK = nullptr;
};

} // namespace quibbit
