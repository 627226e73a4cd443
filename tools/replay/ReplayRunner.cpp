#include "replay/ReplayRunner.h"

#include "replay/ReplayError.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace quibbit::replay {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view ToolName = "quibbit-replay";

Json Coordinate(float value) {
    // The rules plot whole cells; printing them as integers keeps the lines short and exact.
    if (std::isfinite(value) && std::trunc(value) == value && std::abs(value) < 1.0e9F) {
        return static_cast<std::int64_t>(value);
    }
    return static_cast<double>(value);
}

Json LogEntry(const fakes::Call& call, Colour background) {
    return std::visit(
        [background](const auto& entry) -> Json {
            using Entry = std::decay_t<decltype(entry)>;
            if constexpr (std::is_same_v<Entry, fakes::ClearCall>) {
                return Json::array({"clear"});
            } else if constexpr (std::is_same_v<Entry, fakes::DotCall>) {
                Json colour;
                if (entry.Foreground) {
                    colour = "fg";
                } else if (entry.DotColour == background) {
                    colour = "bg";
                } else {
                    colour = entry.DotColour;
                }
                return Json::array({"dot", Coordinate(entry.X), Coordinate(entry.Y), colour});
            } else {
                return Json::array({"msg", entry.Prompt, entry.Title});
            }
        },
        call);
}

// Reads one byte past the largest script at most, so that an endless file such as /dev/zero or
// a pipe that never closes costs no more than a script that is just too large.
std::string ReadFile(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        throw ReplayError("cannot read: it is a directory");
    }
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw ReplayError(std::string("cannot open: ") +
                          (errno != 0 ? std::strerror(errno) : "unknown reason"));
    }
    constexpr std::size_t Limit = ReplayScript::MaxBytes + 1;
    std::string text;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error) {
        // One allocation for a regular file; the read that finds its end must not grow it.
        text.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(size + 1, Limit)));
    }
    std::vector<char> chunk(std::size_t{64} * 1024);
    while (text.size() < Limit && file) {
        file.read(chunk.data(),
                  static_cast<std::streamsize>(std::min(chunk.size(), Limit - text.size())));
        text.append(chunk.data(), static_cast<std::size_t>(file.gcount()));
    }
    if (file.bad()) {
        throw ReplayError("cannot read the file");
    }
    return text;
}

// The error line's length at most, in characters, "quibbit-replay: " included.
constexpr std::size_t LineCharacters = 200;
// A longer path is shown by its end, which names the file.
constexpr std::size_t PathCharacters = 80;
constexpr std::string_view Ellipsis = "...";

// The length of the well-formed UTF-8 sequence of a printable character at `at`, or 0 for a
// control character (C0, DEL, C1), a stray byte or a malformed sequence.
std::size_t PrintableLength(std::string_view text, std::size_t at) {
    const auto byte = [&text](std::size_t index) {
        return index < text.size() ? static_cast<unsigned char>(text[index]) : 0U;
    };
    const unsigned lead = byte(at);
    if (lead < 0x80U) {
        return lead >= 0x20U && lead != 0x7FU ? 1 : 0;
    }
    std::size_t length = 0;
    unsigned low = 0x80U;
    unsigned high = 0xBFU;
    if (lead >= 0xC2U && lead <= 0xDFU) {
        length = 2;
        if (lead == 0xC2U && byte(at + 1) <= 0x9FU) {
            return 0; // C1 controls
        }
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        length = 3;
        low = lead == 0xE0U ? 0xA0U : low;
        high = lead == 0xEDU ? 0x9FU : high; // no surrogates
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        length = 4;
        low = lead == 0xF0U ? 0x90U : low;
        high = lead == 0xF4U ? 0x8FU : high;
    } else {
        return 0;
    }
    for (std::size_t index = 1; index < length; ++index) {
        const unsigned next = byte(at + index);
        if (next < (index == 1 ? low : 0x80U) || next > (index == 1 ? high : 0xBFU)) {
            return 0;
        }
    }
    return length;
}

// Text fit for a terminal: each control character and each byte that is not well-formed UTF-8
// as \xNN, in at most `characters` characters, ending in "..." when cut; from the end
// instead when asked.
std::string Printable(std::string_view text, std::size_t characters, bool keepEnd = false) {
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = PrintableLength(text, at);
        if (length == 0) {
            constexpr std::string_view Hex = "0123456789abcdef";
            const auto value = static_cast<unsigned char>(text[at]);
            pieces.push_back({'\\', 'x', Hex[value >> 4U], Hex[value & 0x0FU]});
            ++at;
        } else {
            pieces.emplace_back(text.substr(at, length));
            at += length;
        }
    }
    const auto width = [](const std::string& piece) {
        return piece.size() > 1 && piece[0] == '\\' ? piece.size() : std::size_t{1};
    };
    std::size_t total = 0;
    for (const std::string& piece : pieces) {
        total += width(piece);
    }
    const bool cut = total > characters;
    const std::size_t budget = cut ? characters - Ellipsis.size() : total;
    std::size_t kept = 0;
    std::size_t used = 0;
    while (kept < pieces.size()) {
        const std::string& next = pieces[keepEnd ? pieces.size() - 1 - kept : kept];
        if (used + width(next) > budget) {
            break;
        }
        used += width(next);
        ++kept;
    }
    std::string shown = cut && keepEnd ? std::string(Ellipsis) : std::string();
    const std::size_t first = keepEnd ? pieces.size() - kept : 0;
    for (std::size_t index = first; index < first + kept; ++index) {
        shown += pieces[index];
    }
    return cut && !keepEnd ? shown + std::string(Ellipsis) : shown;
}

} // namespace

void ReplayRunner::Play(const ReplayEvent& event, fakes::FakeMainWindow& window) {
    // The window's event methods drop clicks on disabled controls and ticks of a stopped timer.
    switch (event.Type) {
    case ReplayEvent::Kind::NewGame:
        window.ClickNewGame();
        break;
    case ReplayEvent::Kind::Speed:
        window.ClickSpeed(event.Argument);
        break;
    case ReplayEvent::Kind::Left:
        window.ClickLeft();
        break;
    case ReplayEvent::Kind::Right:
        window.ClickRight();
        break;
    case ReplayEvent::Kind::Key:
        window.PressKey(event.Argument);
        break;
    case ReplayEvent::Kind::Tick:
        window.TimerEvent();
        break;
    case ReplayEvent::Kind::Pause:
        window.ClickPause();
        break;
    }
}

nlohmann::ordered_json ReplayRunner::Snapshot(const ReplayEvent& event,
                                              const fakes::FakeMainWindow& window) {
    const GameState& state = window.State;
    Json line;
    line["ev"] = event.ToJson();
    line["state"] = {
        {"MaxLength", state.MaxLength},
        {"SnakeLength", state.SnakeLength},
        {"HeadX", state.HeadX},
        {"HeadY", state.HeadY},
        {"AppleX", state.AppleX},
        {"AppleY", state.AppleY},
        {"PointsPerApple", state.PointsPerApple},
        {"Direction", state.Direction},
        {"Crashed", state.Crashed},
        {"KeyTaken", state.KeyTaken},
        {"GrowthPerApple", state.GrowthPerApple},
        {"Paused", state.Paused},
    };
    Json body = Json::array();
    for (int slot = 0; slot < state.SnakeLength && slot < TrailSlots; ++slot) {
        body.push_back({state.TrailX[slot], state.TrailY[slot]});
    }
    line["body"] = body;
    line["labels"] = {
        {"lblApples", window.lblApples.Text},
        {"lblLives", window.lblLives.Text},
        {"lblScore", window.lblScore.Text},
    };
    line["timer"] = {window.tmrMove.Running, window.tmrMove.Interval};
    line["enabled"] = {
        {"cmdLeft", window.cmdLeft.Enabled},       {"cmdRight", window.cmdRight.Enabled},
        {"mnuSpeed0", window.mnuSpeed[0].Enabled}, {"mnuSpeed1", window.mnuSpeed[1].Enabled},
        {"mnuSpeed2", window.mnuSpeed[2].Enabled},
    };
    Json checked = Json::array();
    for (const fakes::FakeCheckItem& item : window.mnuSpeed) {
        checked.push_back(item.Checked);
    }
    line["checked"] = checked;
    line["pause"] = {window.mnuPause.Enabled, window.mnuPause.Checked};
    Json log = Json::array();
    for (const fakes::Call& call : window.Log) {
        log.push_back(LogEntry(call, window.picGame.BackgroundColour()));
    }
    line["log"] = log;
    return line;
}

void ReplayRunner::Run(const ReplayScript& script, std::ostream& out) {
    fakes::FakeMainWindow window;
    for (float random : script.Randoms) {
        window.Randoms.Push(random);
    }
    for (std::size_t index = 0; index < script.Events.size(); ++index) {
        const ReplayEvent& event = script.Events[index];
        window.Log.clear();
        try {
            Play(event, window);
        } catch (const fakes::RandomsExhausted& exhausted) {
            throw ReplayError("event " + std::to_string(index) + " " + event.ToJson().dump() +
                              ": " + exhausted.what());
        }
        // Nothing more can be written once a write has failed: stop there, not at the end.
        if (!(out << Snapshot(event, window).dump() << '\n')) {
            return;
        }
    }
}

int ReplayRunner::Main(const std::vector<std::string>& arguments, std::ostream& out,
                       std::ostream& err) {
    constexpr int Failed = 2;
    if (arguments.size() != 1) {
        err << ToolName << ": usage: " << ToolName << " REPLAY.json\n";
        return Failed;
    }
    try {
        const std::string& path = arguments.front();
        try {
            Run(ReplayScript::Parse(ReadFile(path)), out);
        } catch (const ReplayError& error) {
            throw ReplayError(Printable(path, PathCharacters, true) + ": " + error.what());
        }
        out.flush();
        if (!out) {
            throw ReplayError("cannot write the output");
        }
        return 0;
    } catch (const std::exception& error) {
        // Keep the lines already printed ahead of the message.
        out.flush();
        const std::string prefix = std::string(ToolName) + ": ";
        err << prefix << Printable(error.what(), LineCharacters - prefix.size()) << '\n';
    } catch (...) {
        out.flush();
        err << ToolName << ": unexpected failure\n";
    }
    return Failed;
}

} // namespace quibbit::replay
