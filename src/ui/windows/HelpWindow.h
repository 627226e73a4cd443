#pragma once

#include "ui/design/Twips.h"

#include <QWidget>

class QPushButton;

namespace quibbit {

// What the instructions and about windows share: a client area fixed as designed, an OK button
// that closes the window, deletion on close, no owner and no place of its own in the taskbar.
class HelpWindow : public QWidget {
    Q_OBJECT

protected:
    HelpWindow(const char* name, TwipRect clientArea);

    void showEvent(QShowEvent* event) override;

    // The OK button, focused; the window's last control, so it comes last in the tab order.
    QPushButton* AddOkButton(TwipRect designed);
};

} // namespace quibbit
