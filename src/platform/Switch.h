#pragma once

namespace quibbit {

// A control that can be switched off; a disabled one raises no click.
class Switch {
public:
    virtual ~Switch() = default;

    virtual void SetEnabled(bool enabled) = 0;
};

} // namespace quibbit
