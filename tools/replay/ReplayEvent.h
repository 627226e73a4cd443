#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

namespace quibbit::replay {

// One scripted event, checked, with the JSON it was read from.
struct ReplayEvent {
    enum class Kind { NewGame, Speed, Left, Right, Key, Tick };

    Kind Type = Kind::Tick;
    // The speed index or the key code; unused by the other kinds.
    std::int16_t Argument = 0;
    // Printed back as given, so each output line names its input.
    nlohmann::ordered_json Source;
};

} // namespace quibbit::replay
