#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace quibbit::replay {

// One scripted event, checked. It keeps no copy of its input: a script has millions of events
// at most, and the canonical form below is all that any output line or message needs.
struct ReplayEvent {
    enum class Kind : std::uint8_t { NewGame, Speed, Left, Right, Key, Tick, Pause };

    Kind Type = Kind::Tick;
    // The speed index or the key code; unused by the other kinds.
    std::int16_t Argument = 0;

    static std::optional<Kind> Named(std::string_view name);
    std::string_view Name() const;
    bool TakesArgument() const;
    // The event as a script writes it, ["key",37]; each output line starts with it.
    nlohmann::ordered_json ToJson() const;
};

} // namespace quibbit::replay
