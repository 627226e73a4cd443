#pragma once

#include <Qt>
#include <cstdint>

namespace quibbit {

// The platform's virtual-key code for a Qt key (Left 37, Up 38, Right 39, Down 40, letters and
// digits their upper-case character codes); 0 for a key without one.
std::int16_t VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

// Shift 1, Ctrl 2, Alt 4, added together.
std::int16_t ShiftState(Qt::KeyboardModifiers modifiers);

} // namespace quibbit
