/*
 * Presents any QWidget as a Switch whose one operation enables or disables that widget.
 */
#pragma once

#include "platform/Switch.h"

#include <QWidget>

namespace quibbit {

class QtSwitch : public Switch {
public:
    explicit QtSwitch(QWidget& widget) : Control(widget) {}

    void SetEnabled(bool enabled) override { Control.setEnabled(enabled); }

private:
    QWidget& Control;
};

} // namespace quibbit
