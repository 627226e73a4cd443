#include "replay/ReplayScript.h"

#include "game/GameConstants.h"
#include "replay/ReplayError.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quibbit::replay {

namespace {

using Json = nlohmann::ordered_json;

// Input quoted in a message stops after this many bytes, so that no input makes a long line.
constexpr std::size_t ExcerptBytes = 40;

// Ends the text after ExcerptBytes with "...", never inside a UTF-8 sequence.
std::string Cut(std::string text) {
    if (text.size() <= ExcerptBytes) {
        return text;
    }
    std::size_t end = ExcerptBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) {
        --end;
    }
    text.resize(end);
    return text + "...";
}

std::string Show(const Json& value) {
    // Replace, not throw: this text only ever goes into an error message.
    return Cut(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// A string for a message, without copying all of a huge one. Whatever the shortening breaks
// at its end lies past the cut.
Json Shortened(const std::string& text) {
    return Json(text.substr(0, ExcerptBytes + 8));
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

// The start of a value's compact dump, written as the parser reports the value; a message
// shows no more than that start, so no more is kept.
class Excerpt {
public:
    void Clear() {
        Text.clear();
        Firsts.clear();
        AfterKey = false;
    }
    void Scalar(const Json& value) {
        Separate();
        Append(value.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
    void Key(const std::string& key) {
        Scalar(Shortened(key));
        Append(":");
        AfterKey = true;
    }
    void Open(char bracket) {
        Separate();
        Append(std::string(1, bracket));
        Firsts.push_back(true);
    }
    void Close(char bracket) {
        Firsts.pop_back();
        Append(std::string(1, bracket));
    }
    std::string Shown() const { return Cut(Text); }

private:
    void Separate() {
        if (AfterKey) {
            AfterKey = false;
        } else if (!Firsts.empty()) {
            if (!Firsts.back()) {
                Append(",");
            }
            Firsts.back() = false;
        }
    }
    void Append(const std::string& text) {
        // One byte past the cut tells Cut that there was more.
        if (Text.size() <= ExcerptBytes) {
            Text.append(text, 0, ExcerptBytes + 1 - Text.size());
        }
    }

    std::string Text;
    std::vector<bool> Firsts; // per open container: no element written yet
    bool AfterKey = false;
};

// Reads the script as the parser goes, keeping only the checked numbers and events. A fault
// stops the parser at once: nothing past it is read, and no nesting goes deeper than MaxDepth.
class ScriptReader {
public:
    explicit ScriptReader(ReplayScript& script) : Script(script) {}

    std::optional<std::string> Fault;

    bool null() { return Value(Json(nullptr)); }
    bool boolean(bool value) { return Value(Json(value)); }
    bool number_integer(std::int64_t value) { return Value(Json(value)); }
    bool number_unsigned(std::uint64_t value) { return Value(Json(value)); }
    bool number_float(double value, const std::string& /*text*/) { return Value(Json(value)); }
    bool string(std::string& value) {
        if (Section == Part::Events && Depth == 3 && Elements == 0) {
            Named = ReplayEvent::Named(value);
            NameShown = Show(Shortened(value));
            FirstIsString = true;
        }
        return Value(Shortened(value));
    }
    bool binary(Json::binary_t& /*value*/) { return Fail("binary data in a JSON script"); }
    bool start_object(std::size_t /*elements*/) { return Open('{'); }
    bool start_array(std::size_t /*elements*/) { return Open('['); }
    bool end_object() { return Close('}'); }
    bool end_array() { return Close(']'); }

    bool key(std::string& key) {
        if (Depth != 1) {
            Item.Key(key);
            return true;
        }
        Part part = key == "rng" ? Part::Rng : key == "events" ? Part::Events : Part::None;
        if (part == Part::None) {
            return Fail("unknown key " + Show(Shortened(key)) + R"(; known: "rng", "events")");
        }
        bool& seen = part == Part::Rng ? SeenRng : SeenEvents;
        if (seen) {
            return Fail("duplicate key " + Show(Shortened(key)));
        }
        seen = true;
        KeyPart = part;
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& lastToken,
                     const nlohmann::detail::exception& error) {
        // The parser's message quotes the token it stopped in, which can be the whole input.
        std::string message = error.what();
        if (lastToken.size() > ExcerptBytes) {
            std::size_t at = message.rfind(lastToken);
            if (at != std::string::npos) {
                message.replace(at, lastToken.size(), Cut(lastToken));
            }
        }
        return Fail("not valid JSON: " + message);
    }

private:
    enum class Part { None, Rng, Events };

    bool Fail(std::string message) {
        if (!Fault) {
            Fault = std::move(message);
        }
        return false;
    }

    bool NotAnObject() {
        return Fail(R"(the script must be a JSON object with the keys "rng" and "events")");
    }
    bool NotAnArray() {
        return Fail(std::string(KeyPart == Part::Rng ? R"("rng")" : R"("events")") +
                    " must be an array");
    }

    std::string ItemName() const {
        return Section == Part::Rng ? "rng[" + std::to_string(Index) + "]"
                                    : "event " + std::to_string(Index);
    }

    // Depth 0 is outside the script, 1 inside it, 2 inside "rng" or "events", 3 inside an event.
    void StartValue() {
        if (Depth == 2) {
            Item.Clear();
            Elements = 0;
            FirstIsString = false;
            Named.reset();
            Argument = Json();
            ItemIsArray = false;
        }
    }

    bool Value(const Json& value) {
        if (Depth == 0) {
            return NotAnObject();
        }
        if (Depth == 1) {
            return NotAnArray();
        }
        StartValue();
        Item.Scalar(value);
        if (Section == Part::Events && Depth == 3) {
            if (Elements == 1) {
                Argument = value;
            }
            ++Elements;
        }
        return Depth == 2 ? EndItem(&value) : true;
    }

    bool Open(char bracket) {
        if (Depth == 0) {
            if (bracket != '{') {
                return NotAnObject();
            }
            Depth = 1;
            return true;
        }
        if (Depth == 1) {
            if (bracket != '[') {
                return NotAnArray();
            }
            Section = KeyPart;
            Index = 0;
            Depth = 2;
            return true;
        }
        if (Depth >= ReplayScript::MaxDepth) {
            return Fail(ItemName() + ": arrays and objects nested more than " +
                        std::to_string(ReplayScript::MaxDepth) + " deep");
        }
        StartValue();
        if (Depth == 2) {
            ItemIsArray = bracket == '[';
        } else if (Section == Part::Events && Depth == 3) {
            ++Elements;
        }
        Item.Open(bracket);
        ++Depth;
        return true;
    }

    bool Close(char bracket) {
        --Depth;
        if (Depth == 0) {
            for (auto [seen, name] : {std::pair{SeenRng, "rng"}, std::pair{SeenEvents, "events"}}) {
                if (!seen) {
                    return Fail(std::string(R"(missing key ")") + name + R"(")");
                }
            }
            return true;
        }
        if (Depth == 1) {
            Section = Part::None;
            return true;
        }
        Item.Close(bracket);
        return Depth == 2 ? EndItem(nullptr) : true;
    }

    // The item at depth 2 is complete: a random number or an event.
    bool EndItem(const Json* scalar) {
        try {
            if (Section == Part::Rng) {
                if (scalar == nullptr) {
                    throw ReplayError(ItemName() + " is " + Item.Shown() +
                                      ", not a number in [0, 1)");
                }
                Script.Randoms.push_back(ParseRandom(*scalar, Index));
            } else {
                Script.Events.push_back(CheckedEvent());
            }
        } catch (const ReplayError& error) {
            return Fail(error.what());
        }
        ++Index;
        return true;
    }

    ReplayEvent CheckedEvent() const {
        std::string where = ItemName() + " " + Item.Shown() + ": ";
        if (!ItemIsArray || Elements == 0 || !FirstIsString) {
            throw ReplayError(where + "an event is an array that starts with its name");
        }
        if (!Named) {
            throw ReplayError(where + "unknown event " + NameShown +
                              "; known: new, speed, left, right, key, tick, pause");
        }
        ReplayEvent event;
        event.Type = *Named;
        if (!event.TakesArgument()) {
            if (Elements != 1) {
                throw ReplayError(where + NameShown + " takes no argument");
            }
            return event;
        }
        if (Elements != 2) {
            throw ReplayError(where + NameShown + " takes exactly one argument");
        }
        std::optional<std::int64_t> argument;
        if (event.Type == ReplayEvent::Kind::Speed) {
            argument = IntegerIn(Argument, 0, SpeedItemCount - 1);
            if (!argument) {
                throw ReplayError(where + "the speed index must be an integer from 0 to " +
                                  std::to_string(SpeedItemCount - 1));
            }
        } else {
            argument = IntegerIn(Argument, std::numeric_limits<std::int16_t>::min(),
                                 std::numeric_limits<std::int16_t>::max());
            if (!argument) {
                throw ReplayError(where + "the key code must be an integer from -32768 to 32767");
            }
        }
        event.Argument = static_cast<std::int16_t>(*argument);
        return event;
    }

    ReplayScript& Script;
    int Depth = 0;
    Part KeyPart = Part::None; // the top-level key just read
    Part Section = Part::None; // the top-level array being read
    bool SeenRng = false;
    bool SeenEvents = false;
    std::size_t Index = 0; // of the item in its array

    // The item being read.
    Excerpt Item;
    bool ItemIsArray = false;
    std::size_t Elements = 0;
    bool FirstIsString = false;
    std::optional<ReplayEvent::Kind> Named;
    std::string NameShown;
    Json Argument; // the second element when it is a scalar
};

} // namespace

ReplayScript ReplayScript::Parse(std::string_view text) {
    if (text.size() > MaxBytes) {
        throw ReplayError("the script is larger than " + std::to_string(MaxBytes / 1024 / 1024) +
                          " MiB; no replay needs that much");
    }
    // The parser takes a NUL byte for the end of the input and would ignore what follows it.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        throw ReplayError("a NUL byte at offset " + std::to_string(nul) +
                          "; a script is JSON text");
    }
    ReplayScript script;
    ScriptReader reader(script);
    if (!Json::sax_parse(text, &reader)) {
        throw ReplayError(reader.Fault.value_or("not valid JSON"));
    }
    return script;
}

} // namespace quibbit::replay
