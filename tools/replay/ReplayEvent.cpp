/*
 * One table pairs each event kind with its script name and whether it carries an argument. Named
 * maps a name to a kind, while Name, TakesArgument and ToJson map a kind back through Entry.
 */
#include "replay/ReplayEvent.h"

#include <array>
#include <string>

namespace quibbit::replay {

namespace {

struct EventName {
    std::string_view Name;
    ReplayEvent::Kind Type;
    bool TakesArgument;
};

constexpr std::array<EventName, 7> EventNames = {{
    {"new", ReplayEvent::Kind::NewGame, false},
    {"speed", ReplayEvent::Kind::Speed, true},
    {"left", ReplayEvent::Kind::Left, false},
    {"right", ReplayEvent::Kind::Right, false},
    {"key", ReplayEvent::Kind::Key, true},
    {"tick", ReplayEvent::Kind::Tick, false},
    {"pause", ReplayEvent::Kind::Pause, false},
}};

const EventName& Entry(ReplayEvent::Kind type) {
    for (const EventName& entry : EventNames) {
        if (entry.Type == type) {
            return entry;
        }
    }
    // The table lists all seven kinds, so this is reached only for a value outside the enum.
    return EventNames.back();
}

} // namespace

std::optional<ReplayEvent::Kind> ReplayEvent::Named(std::string_view name) {
    for (const EventName& entry : EventNames) {
        // The match is exact and case-sensitive; an unknown name gives nullopt.
        if (entry.Name == name) {
            return entry.Type;
        }
    }
    return std::nullopt;
}

std::string_view ReplayEvent::Name() const {
    return Entry(Type).Name;
}

bool ReplayEvent::TakesArgument() const {
    return Entry(Type).TakesArgument;
}

nlohmann::ordered_json ReplayEvent::ToJson() const {
    auto json = nlohmann::ordered_json::array({std::string(Name())});
    // Only speed and key append their argument, e.g. ["speed",2] but ["tick"].
    if (TakesArgument()) {
        json.push_back(Argument);
    }
    return json;
}

} // namespace quibbit::replay
