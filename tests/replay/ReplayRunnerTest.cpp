/*
 * Tests ReplayRunner as a library and as a command-line tool. RunScript parses a script with
 * ReplayScript::Parse and passes it to ReplayRunner::Run, which writes one JSON line per event;
 * Lines splits that output so tests can count and inspect the lines. The ReplayRunnerMain suite
 * calls ReplayRunner::Main with argument lists or a temporary script file, then checks the exit
 * status, the number of output lines, and that stderr holds at most one short, printable line.
 * Other tests cover an output stream whose every write fails, a NUL byte in the script, and a file
 * of exactly ReplayScript::MaxBytes bytes.
 */
#include "replay/ReplayRunner.h"

#include "replay/ReplayError.h"
#include "replay/ReplayScript.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace quibbit::replay {
namespace {

// Splits on '\n' with getline, so a final line break adds no empty element: output of N
// newline-terminated lines gives N entries, and empty text gives none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The tool's error line at most, its line break aside, and the path in it.
constexpr std::size_t LineCharacters = 200;
// A longer path is expected as "..." followed by its last 77 characters, 80 in all.
constexpr std::size_t PathCharacters = 80;

// No control character and nothing but ASCII: the tool escapes the rest of what it quotes.
bool Printable(const std::string& line) {
    return std::all_of(line.begin(), line.end(), [](char character) {
        const auto byte = static_cast<unsigned char>(character);
        // Accepts only bytes 0x20 through 0x7E; the unsigned cast makes every byte from 0x80 up a
        // large value that fails the upper bound.
        return byte >= 0x20U && byte < 0x7FU;
    });
}

// Errors from Parse or Run reach the caller as exceptions; on success the result is everything Run
// wrote.
std::string RunScript(const std::string& text) {
    std::ostringstream out;
    ReplayRunner::Run(ReplayScript::Parse(text), out);
    return out.str();
}

// The whole line is compared, so any change to key order, number formatting or the trailing line
// break fails here; an empty rng is enough because the tick draws nothing.
TEST(ReplayRunnerTest, PrintsTheDesignedWindowInTheFixedKeyOrder) {
    // A tick before New Game finds the timer stopped and does nothing.
    EXPECT_EQ(RunScript(R"({"rng": [], "events": [["tick"]]})"),
              R"({"ev":["tick"],"state":{"MaxLength":0,"SnakeLength":0,"HeadX":0,"HeadY":0,)"
              R"("AppleX":0,"AppleY":0,"PointsPerApple":0,"Direction":0,"Crashed":0,)"
              R"("KeyTaken":0,"GrowthPerApple":0,"Paused":0},"body":[],)"
              R"("labels":{"lblApples":"0","lblLives":"3","lblScore":"0"},)"
              R"("timer":[false,250],"enabled":{"cmdLeft":false,"cmdRight":false,)"
              R"("mnuSpeed0":true,"mnuSpeed1":true,"mnuSpeed2":true},)"
              R"("checked":[false,true,false],"pause":[false,false],"log":[]})"
              "\n");
}

// Each event's "log" holds only what that event drew: New Game clears and plots, the tick adds one
// dot, and the key draws nothing.
TEST(ReplayRunnerTest, EachLineLogsOnlyItsOwnEvent) {
    std::vector<std::string> lines =
        Lines(RunScript(R"({"rng": [0, 0], "events": [["new"], ["tick"], ["key", 37]]})"));

    // ASSERT stops the test before lines[1] or lines[2] is indexed when fewer lines came out.
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_NE(lines[0].find(R"("log":[["clear"],["dot",25,0,"fg"],["dot",1,1,255]]})"),
              std::string::npos)
        << lines[0];
    // After one tick the body holds two squares in the column x 25, and the tick's log has only
    // the dot at y 1.
    EXPECT_NE(lines[1].find(R"("body":[[25,1],[25,0]],)"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find(R"("log":[["dot",25,1,"fg"]]})"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find(R"({"ev":["key",37],)"), std::string::npos) << lines[2];
    EXPECT_NE(lines[2].find(R"("log":[]})"), std::string::npos) << lines[2];
}

// Calls Snapshot directly on a fake window so the dot log can be filled by hand: the default
// colour is named "fg", Background is named "bg", any other colour stays a number, and coordinates
// keep fractions such as 0.5.
TEST(ReplayRunnerTest, NamesDotColoursAndKeepsFractionalCoordinates) {
    fakes::FakeMainWindow window;
    window.picGame.PlotDot(3, 4);
    window.picGame.PlotDot(5, 6, window.picGame.Background);
    window.picGame.PlotDot(-1, 0.5F, 255);
    ReplayEvent event;
    event.Type = ReplayEvent::Kind::Tick;

    nlohmann::ordered_json line = ReplayRunner::Snapshot(event, window);

    EXPECT_EQ(line["log"].dump(), R"([["dot",3,4,"fg"],["dot",5,6,"bg"],["dot",-1,0.5,255]])");
}

// Run writes each line when its event finishes, so the tick's line is already in out when event 1
// throws; the error names the event by its index and its JSON.
TEST(ReplayRunnerTest, RunningOutOfRandomsNamesTheEventAfterTheEarlierLines) {
    std::ostringstream out;
    ReplayScript script = ReplayScript::Parse(R"({"rng": [0], "events": [["tick"], ["new"]]})");
    try {
        ReplayRunner::Run(script, out);
        FAIL() << "no error";
    } catch (const ReplayError& error) {
        EXPECT_STREQ(error.what(), R"(event 1 ["new"]: ran out of random numbers)");
    }
    EXPECT_EQ(Lines(out.str()).size(), 1U);
}

// One command-line case: Name becomes the generated test name, and OutputLines is the count Lines
// must give for stdout.
struct ToolCase {
    const char* Name;
    std::vector<std::string> Arguments;
    // When set, the only argument is a file holding this text.
    const char* FileText;
    // 0 means stderr must be empty; any other status means exactly one error line.
    int Status;
    // The whole of stderr is one line starting with this, FILE standing for the file's path.
    const char* ErrorStart;
    std::size_t OutputLines;
};

class ReplayRunnerMain : public ::testing::TestWithParam<ToolCase> {};

// Checks that every failure leaves one error line that starts as expected, ends in a single '\n',
// is at most LineCharacters long and holds only printable ASCII.
TEST_P(ReplayRunnerMain, ExitsWithTheStatusAndAtMostOneErrorLine) {
    std::vector<std::string> arguments = GetParam().Arguments;
    std::string errorStart = GetParam().ErrorStart;
    if (GetParam().FileText != nullptr) {
        // Named after the case, so that cases running side by side do not share a file.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Parameterised names look like "ExitsWithTheStatusAndAtMostOneErrorLine/GoodScript";
        // replacing '/' keeps the path a single file inside TempDir.
        std::replace(name.begin(), name.end(), '/', '-');
        std::string path = ::testing::TempDir() + "quibbit-replay-" + name + ".json";
        // The temporary ofstream is flushed and closed at the end of this statement, before Main
        // opens the file.
        std::ofstream(path, std::ios::binary) << GetParam().FileText;
        arguments = {path};
        // A long path is shown by its end.
        if (const std::size_t file = errorStart.find("FILE"); file != std::string::npos) {
            // Example: a 100-character path becomes "..." plus its last 77 characters, 80 in all,
            // matching PathCharacters.
            errorStart.replace(file, 4,
                               path.size() <= PathCharacters
                                   ? path
                                   : "..." + path.substr(path.size() - PathCharacters + 3));
        }
    }
    std::ostringstream out;
    std::ostringstream err;

    // The list holds only the arguments after the program name, so an empty list is the NoArgument
    // case.
    int status = ReplayRunner::Main(arguments, out, err);

    EXPECT_EQ(status, GetParam().Status);
    EXPECT_EQ(Lines(out.str()).size(), GetParam().OutputLines);
    std::string error = err.str();
    if (GetParam().Status == 0) {
        EXPECT_EQ(error, "");
    } else {
        // rfind from position 0 can match only at the start, so this is a prefix check.
        EXPECT_EQ(error.rfind(errorStart, 0), 0U) << error;
        // The first line break must be the last character, which means exactly one line.
        EXPECT_EQ(error.find('\n'), error.size() - 1) << error;
        // The extra character is the line break.
        EXPECT_LE(error.size(), LineCharacters + 1) << error;
        // The line break is cut off first, since '\n' would fail Printable.
        EXPECT_TRUE(Printable(error.substr(0, error.size() - 1))) << error;
    }
    if (GetParam().FileText != nullptr) {
        // Only file cases wrote a file, and arguments.front() is its path.
        std::remove(arguments.front().c_str());
    }
}

// GoodScript expects one output line per event; OutOfRandoms expects the tick's line, written
// before event 1 fails. In ControlCharactersInThePath the expected text writes each byte as a
// backslash, x and two hex digits, so the raw bytes must not reach stderr.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ReplayRunnerMain,
    ::testing::Values(
        ToolCase{"NoArgument", {}, nullptr, 2, "quibbit-replay: usage: quibbit-replay ", 0},
        ToolCase{"TwoArguments", {"a.json", "b.json"}, nullptr, 2, "quibbit-replay: usage: ", 0},
        ToolCase{"GoodScript", {}, R"({"rng": [0, 0], "events": [["new"], ["tick"]]})", 0, "", 2},
        ToolCase{"MissingFile",
                 {"/nonexistent/replay.json"},
                 nullptr,
                 2,
                 "quibbit-replay: /nonexistent/replay.json: cannot open: ",
                 0},
        ToolCase{"Directory", {"/"}, nullptr, 2, "quibbit-replay: /: cannot read", 0},
        // Read no further than the limit, or this one never ends.
        ToolCase{"EndlessFile",
                 {"/dev/zero"},
                 nullptr,
                 2,
                 "quibbit-replay: /dev/zero: the script is larger than 16 MiB",
                 0},
        // The parser's message quotes the input, which here holds line breaks.
        ToolCase{"BrokenJson", {}, "{\"rng\": [],\n\n\"events\": [\n", 2, "quibbit-replay: ", 0},
        ToolCase{"OutOfRandoms",
                 {},
                 R"({"rng": [], "events": [["tick"], ["new"]]})",
                 2,
                 R"(quibbit-replay: FILE: event 1 ["new"]: ran out of random numbers)",
                 1},
        // A path too long for a line is shown by its end.
        ToolCase{"LongPath",
                 {"/nonexistent/" + std::string(4000, 'a') + "/replay.json"},
                 nullptr,
                 2,
                 "quibbit-replay: ...aaaa",
                 0},
        ToolCase{"ControlCharactersInThePath",
                 {"/nonexistent/\x1b[2J\x1b]0;title\x07\xff\xfe.json"},
                 nullptr,
                 2,
                 R"(quibbit-replay: /nonexistent/\x1b[2J\x1b]0;title\x07\xff\xfe.json: )",
                 0},
        // The parser quotes the bytes it stopped at.
        ToolCase{"ControlCharactersInTheScript",
                 {},
                 "{\"rng\": \x1b[31m\x9b\xc2\x9b\xed\xa0\x80}",
                 2,
                 "quibbit-replay: FILE: not valid JSON: ",
                 0}),
    [](const ::testing::TestParamInfo<ToolCase>& info) { return std::string(info.param.Name); });

// As a full disk does: every write fails.
class FullDisk : public std::streambuf {
protected:
    // With no put area set up, every write reaches overflow or xsputn; returning eof or 0 makes
    // the ostream set badbit on the first write.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// The last event would fail on its own (no random number for the apple): reaching it would
// say so instead.
TEST(ReplayRunnerTest, StopsAtTheFirstFailedWriteWithOneLine) {
    std::string path = ::testing::TempDir() + "quibbit-replay-full-disk.json";
    std::string events;
    // A thousand lines to write means that carrying on after the failed write would reach the
    // final "new" and report running out of randoms instead.
    for (int tick = 0; tick < 1000; ++tick) {
        events += R"(["tick"],)";
    }
    std::ofstream(path, std::ios::binary)
        << R"({"rng": [], "events": [)" << events << R"(["new"]]})";
    FullDisk disk;
    std::ostream out(&disk);
    std::ostringstream err;

    // Only out fails; err is an ordinary ostringstream, so the single error message is captured.
    EXPECT_EQ(ReplayRunner::Main({path}, out, err), 2);
    EXPECT_EQ(err.str(), "quibbit-replay: cannot write the output\n");
    std::remove(path.c_str());
}

TEST(ReplayRunnerTest, RefusesAScriptWithANulByteAndWhatFollowsIt) {
    std::string path = ::testing::TempDir() + "quibbit-replay-nul.json";
    const std::string script = R"({"rng": [0, 0], "events": [["new"]]})";
    // The NUL directly follows the script, so its offset is script.size(); the 100000 '#' after it
    // must not be taken as part of the script.
    std::ofstream(path, std::ios::binary) << script << '\0' << std::string(100000, '#');
    std::ostringstream out;
    std::ostringstream err;

    EXPECT_EQ(ReplayRunner::Main({path}, out, err), 2);
    EXPECT_EQ(err.str(), "quibbit-replay: " + path + ": a NUL byte at offset " +
                             std::to_string(script.size()) + "; a script is JSON text\n");
    EXPECT_EQ(out.str(), "");
    std::remove(path.c_str());
}

TEST(ReplayRunnerTest, RunsAFileOfTheLargestSizeAndNoLarger) {
    std::string path = ::testing::TempDir() + "quibbit-replay-largest.json";
    std::string text = R"({"rng": [], "events": [["tick"]]})";
    // Pads the script with spaces, which JSON allows after the value, to exactly MaxBytes bytes.
    text.resize(ReplayScript::MaxBytes, ' ');
    std::ofstream(path, std::ios::binary) << text;
    std::ostringstream out;
    std::ostringstream err;

    EXPECT_EQ(ReplayRunner::Main({path}, out, err), 0) << err.str();
    EXPECT_EQ(Lines(out.str()).size(), 1U);

    // Appending one space makes the file MaxBytes + 1 bytes.
    std::ofstream(path, std::ios::binary | std::ios::app) << ' ';
    // out is reset so that the next check sees only the second run; err needs no reset because the
    // successful first run left it empty.
    out.str("");
    EXPECT_EQ(ReplayRunner::Main({path}, out, err), 2);
    EXPECT_EQ(err.str(), "quibbit-replay: " + path +
                             ": the script is larger than 16 MiB; no replay needs that much\n");
    EXPECT_EQ(out.str(), "");
    std::remove(path.c_str());
}

} // namespace
} // namespace quibbit::replay
