#pragma once

#include "platform/Switch.h"

namespace quibbit {

// A menu item that can show a check mark.
class CheckItem : public Switch {
public:
    virtual bool HasCheckMark() const = 0;
    virtual void SetCheckMark(bool checked) = 0;
};

} // namespace quibbit
