/*
 * Tests ReplayScript::Parse, which turns JSON text with exactly the keys "rng" and "events" into
 * single-precision randoms and typed events, or throws ReplayError with a one-line message.
 * Parameterised suites feed it malformed scripts, nesting a million levels deep and tokens a
 * million bytes long. They check that each message names the offending place as rng[i] or event i
 * and quotes values as compact JSON cut after 40 bytes. They also check that parsing stops past
 * ReplayScript::MaxDepth levels and ReplayScript::MaxBytes bytes.
 */
#include "replay/ReplayScript.h"

#include "replay/ReplayError.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace quibbit::replay {
namespace {

using Kind = ReplayEvent::Kind;

TEST(ReplayScriptTest, ReadsRandomsAsSinglePrecisionAndEveryEventKind) {
    // "events" comes before "rng" here, so the key order in the object does not matter. Key codes
    // at both ends of the signed 16-bit range are kept.
    ReplayScript script = ReplayScript::Parse(R"({"events": [["new"], ["speed", 2], ["left"],
        ["right"], ["key", -32768], ["key", 32767], ["tick"]], "rng": [0, 0.1, 0.99999994]})");

    ASSERT_EQ(script.Randoms.size(), 3U);
    EXPECT_EQ(script.Randoms[0], 0.0F);
    // Comparing with the float literal 0.1F shows that the value was rounded to single precision
    // rather than kept as a double.
    EXPECT_EQ(script.Randoms[1], 0.1F);
    // 0.99999994 is the largest float below 1, so it is kept, while 0.99999999 in the reject list
    // rounds to 1.
    EXPECT_EQ(script.Randoms[2], 0.99999994F);
    ASSERT_EQ(script.Events.size(), 7U);
    const Kind kinds[] = {Kind::NewGame, Kind::Speed, Kind::Left, Kind::Right,
                          Kind::Key,     Kind::Key,   Kind::Tick};
    // Events that take no argument read as Argument 0.
    const int arguments[] = {0, 2, 0, 0, -32768, 32767, 0};
    for (std::size_t index = 0; index < script.Events.size(); ++index) {
        EXPECT_EQ(script.Events[index].Type, kinds[index]) << index;
        EXPECT_EQ(script.Events[index].Argument, arguments[index]) << index;
    }
    // ToJson writes an event back in the script's own array form.
    EXPECT_EQ(script.Events[4].ToJson().dump(), R"(["key",-32768])");
}

TEST(ReplayScriptTest, AnEmptyScriptIsValid) {
    // Empty lists are valid; only a missing key is an error.
    ReplayScript script = ReplayScript::Parse(R"({"rng": [], "events": []})");
    EXPECT_TRUE(script.Randoms.empty());
    EXPECT_TRUE(script.Events.empty());
}

struct BadScript {
    const char* Text;
    const char* Message; // a part of the one-line error
};

// Test names from the expected message: only letters, digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<BadScript>& info) {
    std::string name = std::to_string(info.index) + "_";
    for (const char* character = info.param.Message; *character != '\0'; ++character) {
        bool plain = std::isalnum(static_cast<unsigned char>(*character)) != 0;
        // name is never empty and starts with "N_", so a run of other characters at the start of
        // the message also merges into that underscore.
        if (plain || name.back() != '_') {
            name += plain ? *character : '_';
        }
    }
    return name;
}

class ReplayScriptRejects : public ::testing::TestWithParam<BadScript> {};

// Only ReplayError is caught, so any other exception fails the test, and the message only has to
// contain the expected part.
TEST_P(ReplayScriptRejects, WithAMessageNamingTheFault) {
    try {
        ReplayScript::Parse(GetParam().Text);
        FAIL() << "accepted: " << GetParam().Text;
    } catch (const ReplayError& error) {
        std::string message = error.what();
        EXPECT_NE(message.find(GetParam().Message), std::string::npos) << message;
    }
}

// 1 and -0.25 fall outside [0, 1); true and "0.5" are not numbers; "Tick" shows that names are
// case-sensitive. 1.0 and "1" are refused as speed indexes, and a value too large for a signed
// 64-bit integer is refused as a key code. Duplicate keys are refused, and text after the object
// is invalid JSON.
INSTANTIATE_TEST_SUITE_P(
    BadInput, ReplayScriptRejects,
    ::testing::Values(
        BadScript{"", "not valid JSON"}, BadScript{R"({"rng": [], "events": [)", "not valid JSON"},
        BadScript{"[]", "must be a JSON object"},
        BadScript{R"({"events": []})", R"(missing key "rng")"},
        BadScript{R"({"rng": []})", R"(missing key "events")"},
        BadScript{R"({"rng": [], "events": [], "seed": 1})", R"(unknown key "seed")"},
        BadScript{R"({"rng": 0.5, "events": []})", R"("rng" must be an array)"},
        BadScript{R"({"rng": [], "events": {}})", R"("events" must be an array)"},
        BadScript{R"({"rng": [0.5, "0.5"], "events": []})", "rng[1] is \"0.5\", not a number"},
        BadScript{R"({"rng": [1], "events": []})", "rng[0] is 1, not a number in [0, 1)"},
        BadScript{R"({"rng": [-0.25], "events": []})", "rng[0] is -0.25, not a number"},
        BadScript{R"({"rng": [true], "events": []})", "rng[0] is true, not a number"},
        BadScript{R"({"rng": [0.99999999], "events": []})", "reads as 1 in single precision"},
        BadScript{R"({"rng": [], "events": ["tick"]})", "event 0 \"tick\": an event is an array"},
        BadScript{R"({"rng": [], "events": [[]]})", "an event is an array that starts"},
        BadScript{R"({"rng": [], "events": [[37]]})", "an event is an array that starts"},
        BadScript{R"({"rng": [], "events": [["new"], ["jump"]]})",
                  R"(event 1 ["jump"]: unknown event "jump")"},
        BadScript{R"({"rng": [], "events": [["Tick"]]})", "unknown event"},
        BadScript{R"({"rng": [], "events": [["new", 1]]})", "\"new\" takes no argument"},
        BadScript{R"({"rng": [], "events": [["left", 1]]})", "\"left\" takes no argument"},
        BadScript{R"({"rng": [], "events": [["right", 1]]})", "\"right\" takes no argument"},
        BadScript{R"({"rng": [], "events": [["tick", 1]]})", "\"tick\" takes no argument"},
        BadScript{R"({"rng": [], "events": [["speed"]]})", "\"speed\" takes exactly one"},
        BadScript{R"({"rng": [], "events": [["key", 37, 0]]})", "\"key\" takes exactly one"},
        BadScript{R"({"rng": [], "events": [["speed", 3]]})", "speed index must be an integer"},
        BadScript{R"({"rng": [], "events": [["speed", -1]]})", "speed index must be"},
        BadScript{R"({"rng": [], "events": [["speed", 1.0]]})", "speed index must be"},
        BadScript{R"({"rng": [], "events": [["speed", "1"]]})", "speed index must be"},
        BadScript{R"({"rng": [], "events": [["key", 32768]]})", "key code must be an integer"},
        BadScript{R"({"rng": [], "events": [["key", -32769]]})", "key code must be"},
        BadScript{R"({"rng": [], "events": [["key", 37.5]]})", "key code must be"},
        BadScript{R"({"rng": [], "events": [["key", 18446744073709551615]]})", "key code must be"},
        BadScript{R"({"rng": [], "events": [["key", null]]})", "key code must be"},
        BadScript{R"({"rng": [], "events": [["key", [37]]]})", "key code must be"},
        BadScript{"5", "must be a JSON object"},
        BadScript{R"({"rng": [], "events": []} {})", "not valid JSON"},
        BadScript{R"({"rng": [], "rng": [0.5], "events": []})", R"(duplicate key "rng")"},
        BadScript{R"({"rng": [], "events": [], "events": [["new"]]})", R"(duplicate key "events")"},
        // Values are quoted as compact JSON, as the parser reports them piece by piece.
        BadScript{R"({"rng": [[0.5, {"a": null, "b": [true]}]], "events": []})",
                  R"(rng[0] is [0.5,{"a":null,"b":[true]}], not a number)"},
        BadScript{R"({"rng": [], "events": [{"name": "tick", "at": [1, 2]}]})",
                  R"(event 0 {"name":"tick","at":[1,2]}: an event is an array)"}),
    CaseName);

TEST(ReplayScriptTest, ReadsNestingUpToTheLimitAndStopsPastIt) {
    // The script, "events" and the event itself are three levels.
    auto eventNested = [](int levels) {
        // Example: MaxDepth 8 gives six '[' before "tick"; with the object and the events array
        // that makes eight levels, so the event is refused only for its shape, while one more
        // level gives the depth message.
        return R"({"rng": [], "events": [)" + std::string(levels - 2, '[') + R"("tick")" +
               std::string(levels - 2, ']') + "]}";
    };
    try {
        ReplayScript::Parse(eventNested(ReplayScript::MaxDepth));
        FAIL() << "accepted";
    } catch (const ReplayError& error) {
        EXPECT_STREQ(error.what(), "event 0 [[[[[[\"tick\"]]]]]]: an event is an array that "
                                   "starts with its name");
    }
    try {
        ReplayScript::Parse(eventNested(ReplayScript::MaxDepth + 1));
        FAIL() << "accepted";
    } catch (const ReplayError& error) {
        EXPECT_STREQ(error.what(), "event 0: arrays and objects nested more than 8 deep");
    }
}

// Nesting a million deep would overflow the stack of any reader or copy that recurses.
struct DeepScript {
    const char* Name;
    const char* Before; // then Open a million times, Middle, Close as often, After
    const char* Open;
    const char* Middle;
    const char* Close;
    const char* After;
    const char* Message;
};

class ReplayScriptDeep : public ::testing::TestWithParam<DeepScript> {};

// Parse must stop with a short, fixed message instead of recursing through or quoting the million
// levels.
TEST_P(ReplayScriptDeep, StopsWithAShortMessage) {
    constexpr int Levels = 1'000'000;
    const DeepScript& deep = GetParam();
    std::string text = deep.Before;
    for (int level = 0; level < Levels; ++level) {
        text += deep.Open;
    }
    text += deep.Middle;
    for (int level = 0; level < Levels; ++level) {
        text += deep.Close;
    }
    text += deep.After;
    try {
        ReplayScript::Parse(text);
        FAIL() << "accepted";
    } catch (const ReplayError& error) {
        EXPECT_STREQ(error.what(), deep.Message);
    }
}

// The index in each message is that of the entry holding the nesting: "Objects" nests in the
// second event, "Rng" in the second random. UnknownKey is refused for its name, not its depth, and
// Script, a top-level array, for its type.
INSTANTIATE_TEST_SUITE_P(
    Nesting, ReplayScriptDeep,
    ::testing::Values(
        DeepScript{"Events", R"({"rng": [], "events": [)", "[", "", "]", "]}",
                   "event 0: arrays and objects nested more than 8 deep"},
        DeepScript{"Objects", R"({"rng": [], "events": [["new"], )", R"({"a": )", "0", "}", "]}",
                   "event 1: arrays and objects nested more than 8 deep"},
        DeepScript{"KeyCode", R"({"rng": [], "events": [["key", )", "[", "37", "]", "]]}",
                   "event 0: arrays and objects nested more than 8 deep"},
        DeepScript{"Rng", R"({"rng": [0.5, )", "[", "", "]", R"(], "events": []})",
                   "rng[1]: arrays and objects nested more than 8 deep"},
        DeepScript{"UnknownKey", R"({"rng": [], "deep": )", "[", "", "]", R"(, "events": []})",
                   R"(unknown key "deep"; known: "rng", "events")"},
        DeepScript{"Script", "", "[", "", "]", "",
                   R"(the script must be a JSON object with the keys "rng" and "events")"}),
    [](const ::testing::TestParamInfo<DeepScript>& info) { return std::string(info.param.Name); });

// A token of a million bytes; each message quotes at most its first 40.
struct LongInput {
    const char* Name;
    const char* Before; // then Unit a million times, then After
    const char* Unit;
    const char* After;
    const char* Message; // the whole message
};

class ReplayScriptLongInput : public ::testing::TestWithParam<LongInput> {};

// Each expected message is compared whole, which fixes where every quote is cut and that "..."
// marks the cut.
TEST_P(ReplayScriptLongInput, IsQuotedOnlyInPart) {
    const LongInput& input = GetParam();
    std::string text = input.Before;
    for (int count = 0; count < 1'000'000; ++count) {
        text += input.Unit;
    }
    text += input.After;
    try {
        ReplayScript::Parse(text);
        FAIL() << "accepted";
    } catch (const ReplayError& error) {
        EXPECT_STREQ(error.what(), input.Message);
    }
}

// The cut counts the brackets and quotation marks of the compact JSON, which is why the event
// quote shows one letter fewer than the name quote. In MultiByteName, ["a plus 18 two-byte
// characters is 39 bytes, since a 19th would end at byte 41; "a plus 19 fills exactly 40. In
// UnclosedString, 25 bytes of prefix plus a million letters put the error at column 1000026, and
// the library's own quote is cut the same way.
INSTANTIATE_TEST_SUITE_P(
    Messages, ReplayScriptLongInput,
    ::testing::Values(
        LongInput{"EventName", R"({"rng": [], "events": [[")", "a", R"("]]})",
                  "event 0 [\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...: unknown event "
                  "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...; known: new, speed, left, right, "
                  "key, tick, pause"},
        // Cut between whole characters: 'a' then two-byte ones.
        LongInput{"MultiByteName", R"({"rng": [], "events": [["a)", "\u00e9", R"("]]})",
                  "event 0 [\"a\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
                  "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9...: unknown event \"a"
                  "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
                  "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9...; known: new, speed, left, "
                  "right, key, tick, pause"},
        LongInput{"Arguments", R"({"rng": [], "events": [["new")", ", 0", "]]}",
                  "event 0 [\"new\",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0...: \"new\" takes no "
                  "argument"},
        LongInput{"Key", R"({")", "k", R"(": 0, "rng": [], "events": []})",
                  "unknown key \"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...; known: \"rng\", "
                  "\"events\""},
        LongInput{"Random", R"({"rng": [")", "5", R"("], "events": []})",
                  "rng[0] is \"555555555555555555555555555555555555555..., not a number in [0, 1)"},
        LongInput{"UnclosedString", R"({"rng": [], "events": [[")", "a", "",
                  "not valid JSON: [json.exception.parse_error.101] parse error at line 1, column "
                  "1000026: syntax error while parsing value - invalid string: missing closing "
                  "quote; last read: '\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...'"},
        LongInput{"Number", R"({"rng": [], "events": [["key", )", "9", "]]}",
                  "not valid JSON: [json.exception.out_of_range.406] number overflow parsing "
                  "'9999999999999999999999999999999999999999...'"}),
    [](const ::testing::TestParamInfo<LongInput>& info) { return std::string(info.param.Name); });

TEST(ReplayScriptTest, ReadsAScriptOfTheLargestSizeAndNoLarger) {
    std::string text = R"({"rng": [], "events": [["tick"]]})";
    text.resize(ReplayScript::MaxBytes, ' ');
    EXPECT_EQ(ReplayScript::Parse(text).Events.size(), 1U);

    // The extra byte is a space that would still be valid JSON, so only the size can refuse it.
    text += ' ';
    try {
        ReplayScript::Parse(text);
        FAIL() << "accepted";
    } catch (const ReplayError& error) {
        EXPECT_STREQ(error.what(), "the script is larger than 16 MiB; no replay needs that much");
    }
}

} // namespace
} // namespace quibbit::replay
