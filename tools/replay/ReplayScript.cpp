#include "replay/ReplayScript.h"

#include "game/GameConstants.h"
#include "replay/ReplayError.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace quibbit::replay {

namespace {

using Json = nlohmann::ordered_json;

std::string Show(const Json& value) {
    // Replace, not throw: this text only ever goes into an error message.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::int64_t> IntegerIn(const Json& value, std::int64_t low, std::int64_t high) {
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    // A huge unsigned number would wrap when read as signed.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(high)) {
        return std::nullopt;
    }
    auto number = value.get<std::int64_t>();
    if (number < low || number > high) {
        return std::nullopt;
    }
    return number;
}

float ParseRandom(const Json& value, std::size_t index) {
    auto fault = [&](const char* what) {
        return ReplayError("rng[" + std::to_string(index) + "] is " + Show(value) + what);
    };
    if (!value.is_number()) {
        throw fault(", not a number in [0, 1)");
    }
    auto number = value.get<double>();
    if (!(number >= 0.0 && number < 1.0)) {
        throw fault(", not a number in [0, 1)");
    }
    // The generator hands out single precision; a number this close to 1 would round up to it.
    auto single = static_cast<float>(number);
    if (single >= 1.0F) {
        throw fault(", which reads as 1 in single precision");
    }
    return single;
}

ReplayEvent ParseEvent(const Json& value, std::size_t index) {
    std::string where = "event " + std::to_string(index) + " " + Show(value) + ": ";
    if (!value.is_array() || value.empty() || !value[0].is_string()) {
        throw ReplayError(where + "an event is an array that starts with its name");
    }
    const auto& name = value[0].get_ref<const std::string&>();
    ReplayEvent event;
    event.Source = value;
    bool takesArgument = false;
    if (name == "new") {
        event.Type = ReplayEvent::Kind::NewGame;
    } else if (name == "speed") {
        event.Type = ReplayEvent::Kind::Speed;
        takesArgument = true;
    } else if (name == "left") {
        event.Type = ReplayEvent::Kind::Left;
    } else if (name == "right") {
        event.Type = ReplayEvent::Kind::Right;
    } else if (name == "key") {
        event.Type = ReplayEvent::Kind::Key;
        takesArgument = true;
    } else if (name == "tick") {
        event.Type = ReplayEvent::Kind::Tick;
    } else {
        throw ReplayError(where + "unknown event " + Show(value[0]) +
                          "; known: new, speed, left, right, key, tick");
    }
    if (!takesArgument) {
        if (value.size() != 1) {
            throw ReplayError(where + Show(value[0]) + " takes no argument");
        }
        return event;
    }
    if (value.size() != 2) {
        throw ReplayError(where + Show(value[0]) + " takes exactly one argument");
    }
    std::optional<std::int64_t> argument;
    if (event.Type == ReplayEvent::Kind::Speed) {
        argument = IntegerIn(value[1], 0, SpeedItemCount - 1);
        if (!argument) {
            throw ReplayError(where + "the speed index must be an integer from 0 to " +
                              std::to_string(SpeedItemCount - 1));
        }
    } else {
        argument = IntegerIn(value[1], std::numeric_limits<std::int16_t>::min(),
                             std::numeric_limits<std::int16_t>::max());
        if (!argument) {
            throw ReplayError(where + "the key code must be an integer from -32768 to 32767");
        }
    }
    event.Argument = static_cast<std::int16_t>(*argument);
    return event;
}

} // namespace

ReplayScript ReplayScript::Parse(std::string_view text) {
    if (text.size() > MaxBytes) {
        throw ReplayError("the script is larger than " + std::to_string(MaxBytes / 1024 / 1024) +
                          " MiB; no replay needs that much");
    }
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw ReplayError(std::string("not valid JSON: ") + error.what());
    }
    if (!root.is_object()) {
        throw ReplayError(R"(the script must be a JSON object with the keys "rng" and "events")");
    }
    for (const auto& [key, value] : root.items()) {
        if (key != "rng" && key != "events") {
            throw ReplayError("unknown key " + Show(Json(key)) + R"(; known: "rng", "events")");
        }
    }
    for (const char* key : {"rng", "events"}) {
        if (!root.contains(key)) {
            throw ReplayError(std::string(R"(missing key ")") + key + R"(")");
        }
        if (!root.at(key).is_array()) {
            throw ReplayError(std::string(R"(")") + key + R"(" must be an array)");
        }
    }

    ReplayScript script;
    const Json& randoms = root.at("rng");
    for (std::size_t index = 0; index < randoms.size(); ++index) {
        script.Randoms.push_back(ParseRandom(randoms[index], index));
    }
    const Json& events = root.at("events");
    for (std::size_t index = 0; index < events.size(); ++index) {
        script.Events.push_back(ParseEvent(events[index], index));
    }
    return script;
}

} // namespace quibbit::replay
