#pragma once

#include "platform/Switch.h"

#include <QWidget>

namespace quibbit {

class QtSwitch : public Switch {
public:
    explicit QtSwitch(QWidget& widget) : Widget(widget) {}

    void SetEnabled(bool enabled) override { Widget.setEnabled(enabled); }

private:
    QWidget& Widget;
};

} // namespace quibbit
