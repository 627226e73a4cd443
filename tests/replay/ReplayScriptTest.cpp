#include "replay/ReplayScript.h"

#include "replay/ReplayError.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace quibbit::replay {
namespace {

using Kind = ReplayEvent::Kind;

TEST(ReplayScriptTest, ReadsRandomsAsSinglePrecisionAndEveryEventKind) {
    ReplayScript script = ReplayScript::Parse(R"({"events": [["new"], ["speed", 2], ["left"],
        ["right"], ["key", -32768], ["key", 32767], ["tick"]], "rng": [0, 0.1, 0.99999994]})");

    ASSERT_EQ(script.Randoms.size(), 3U);
    EXPECT_EQ(script.Randoms[0], 0.0F);
    EXPECT_EQ(script.Randoms[1], 0.1F);
    EXPECT_EQ(script.Randoms[2], 0.99999994F);
    ASSERT_EQ(script.Events.size(), 7U);
    const Kind kinds[] = {Kind::NewGame, Kind::Speed, Kind::Left, Kind::Right,
                          Kind::Key,     Kind::Key,   Kind::Tick};
    const int arguments[] = {0, 2, 0, 0, -32768, 32767, 0};
    for (std::size_t index = 0; index < script.Events.size(); ++index) {
        EXPECT_EQ(script.Events[index].Type, kinds[index]) << index;
        EXPECT_EQ(script.Events[index].Argument, arguments[index]) << index;
    }
    EXPECT_EQ(script.Events[4].Source.dump(), R"(["key",-32768])");
}

TEST(ReplayScriptTest, AnEmptyScriptIsValid) {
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
        if (plain || name.back() != '_') {
            name += plain ? *character : '_';
        }
    }
    return name;
}

class ReplayScriptRejects : public ::testing::TestWithParam<BadScript> {};

TEST_P(ReplayScriptRejects, WithAMessageNamingTheFault) {
    try {
        ReplayScript::Parse(GetParam().Text);
        FAIL() << "accepted: " << GetParam().Text;
    } catch (const ReplayError& error) {
        std::string message = error.what();
        EXPECT_NE(message.find(GetParam().Message), std::string::npos) << message;
    }
}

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
        BadScript{R"({"rng": [], "events": [["key", null]]})", "key code must be"}),
    CaseName);

TEST(ReplayScriptTest, ReadsAScriptOfTheLargestSizeAndNoLarger) {
    std::string text = R"({"rng": [], "events": [["tick"]]})";
    text.resize(ReplayScript::MaxBytes, ' ');
    EXPECT_EQ(ReplayScript::Parse(text).Events.size(), 1U);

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
