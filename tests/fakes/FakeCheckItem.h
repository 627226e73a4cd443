/*
 * A menu item whose enabled state and check mark sit in public fields, enabled and unchecked at
 * first.
 */
#pragma once

#include "platform/CheckItem.h"

namespace quibbit::fakes {

class FakeCheckItem : public CheckItem {
public:
    void SetEnabled(bool enabled) override { Enabled = enabled; }
    bool HasCheckMark() const override { return Checked; }
    void SetCheckMark(bool checked) override { Checked = checked; }

    bool Enabled = true;
    bool Checked = false;
};

} // namespace quibbit::fakes
