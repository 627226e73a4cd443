#pragma once

#include "fakes/FakeMainWindow.h"
#include "replay/ReplayEvent.h"
#include "replay/ReplayScript.h"

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace quibbit::replay {

// Plays a script against the fake main window and prints one JSON line per event.
class ReplayRunner {
public:
    // Prints each event's line as soon as it has run, so a failing event leaves the earlier
    // lines in place; throws ReplayError naming the event when the random numbers run out.
    static void Run(const ReplayScript& script, std::ostream& out);

    // The whole command: arguments, file, errors. Returns the exit status.
    static int Main(const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err);

    // What the window shows after an event; its log holds only that event's calls.
    static nlohmann::ordered_json Snapshot(const ReplayEvent& event,
                                           const fakes::FakeMainWindow& window);

private:
    static void Play(const ReplayEvent& event, fakes::FakeMainWindow& window);
};

} // namespace quibbit::replay
