/*
 * A button that keeps only its enabled state, off at first, for tests to read.
 */
#pragma once

#include "platform/Switch.h"

namespace quibbit::fakes {

class FakeSwitch : public Switch {
public:
    void SetEnabled(bool enabled) override { Enabled = enabled; }

    bool Enabled = false;
};

} // namespace quibbit::fakes
