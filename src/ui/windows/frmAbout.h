#pragma once

#include "ui/windows/HelpWindow.h"

class QLabel;
class QPushButton;

namespace quibbit {

class AppIdentity;

// A dialog-framed window with the title, the version, a description and a notice. Its texts
// are filled from the application's identity each time it is created.
class frmAbout : public HelpWindow {
    Q_OBJECT

public:
    explicit frmAbout(const AppIdentity& identity);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
};

} // namespace quibbit
