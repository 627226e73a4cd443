// The floor for an even tick: a plain X client with no toolkit and one thread. It sleeps until
// each tick is due, by the rule the game's timer follows, notes when it woke and fills a dot's
// 10 x 10 square of its window in the other colour, as the game repaints a dot each tick. With
// --short-slices it first asks for the short time slices the game's tick thread asks for.
//
// Usage: quibbit-xcb-ticker [--interval MS] [--ticks N] [--short-slices] [--dump FILE]
#include "TickFigures.h"
#include "platform/MonotonicClock.h"
#include "platform/ShortTimeSlices.h"
#include "platform/TickSchedule.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace {

// Sleeps to an absolute monotonic deadline, so time spent drawing never pushes later ticks back;
// 1500000000 ns splits into 1 s and 500000000 ns. clock_nanosleep returns its error rather than
// setting errno, so after a signal the same deadline is asked for again, and any other error
// returns at once.
void SleepUntil(std::int64_t dueNs) {
    timespec due{};
    due.tv_sec = static_cast<time_t>(dueNs / 1000000000);
    due.tv_nsec = static_cast<long>(dueNs % 1000000000);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr) == EINTR) {
    }
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace quibbit;
    int interval = 50;
    int ticks = 400;
    std::string dump;
    bool shortSlices = false;
    bool understood = true;
    // A flag that needs a value but comes last has none, so it falls to the else and the usage is
    // printed.
    for (int index = 1; index < argc; ++index) {
        const bool valued = index + 1 < argc;
        if (std::strcmp(argv[index], "--short-slices") == 0) {
            shortSlices = true;
        } else if (valued && std::strcmp(argv[index], "--interval") == 0) {
            interval = std::atoi(argv[++index]);
        } else if (valued && std::strcmp(argv[index], "--ticks") == 0) {
            ticks = std::atoi(argv[++index]);
        } else if (valued && std::strcmp(argv[index], "--dump") == 0) {
            dump = argv[++index];
        } else {
            understood = false;
        }
    }
    // atoi gives 0 for a non-number, so a bad --interval or --ticks is refused here too.
    if (!understood || interval <= 0 || ticks < 2) {
        std::fprintf(stderr,
                     "usage: %s [--interval MS] [--ticks N] [--short-slices] [--dump FILE]\n",
                     argv[0]);
        return 2;
    }
    // A refused request only prints a note, and the run goes on with the default time slices.
    if (shortSlices && !AskForShortTimeSlices()) {
        std::fprintf(stderr, "note: this kernel has no time slice to ask for\n");
    }
    // A null display name means the DISPLAY variable is used, and a failed connect still returns a
    // connection object, so only its error state tells.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "no X server (DISPLAY)\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t background = screen->white_pixel;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 200, 200, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                      &background);
    xcb_map_window(connection, window);
    // pens[0] paints black and pens[1] white, over the window's white background.
    xcb_gcontext_t pens[2] = {xcb_generate_id(connection), xcb_generate_id(connection)};
    xcb_create_gc(connection, pens[0], window, XCB_GC_FOREGROUND, &screen->black_pixel);
    xcb_create_gc(connection, pens[1], window, XCB_GC_FOREGROUND, &screen->white_pixel);
    // The input focus round trip returns only after the server has handled the window, the map and
    // the pens, so the first tick does not wait on them.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    std::vector<std::int64_t> woke;
    // Reserved so that the timed loop never allocates.
    woke.reserve(static_cast<std::size_t>(ticks));
    std::int64_t due = NextTickDueNs(TickEvent::Started, true, interval, 0, MonotonicNs());
    for (int tick = 0; tick < ticks; ++tick) {
        SleepUntil(due);
        const std::int64_t now = MonotonicNs();
        woke.push_back(now);
        // Tick 23 fills x 30, y 10 with pens[0], so each ten ticks sweep the row of ten dots in
        // one colour and the next ten in the other.
        const xcb_rectangle_t dot{static_cast<std::int16_t>(10 * (tick % 10)), 10, 10, 10};
        xcb_poly_fill_rectangle(connection, window, pens[(tick / 10) % 2], 1, &dot);
        xcb_flush(connection);
        // Queued events are freed unread, so the queue does not grow over the run.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            std::free(event);
        }
        due = NextTickDueNs(TickEvent::Ticked, true, interval, due, now);
    }
    xcb_disconnect(connection);

    if (!dump.empty()) {
        // The file gets one wake time in nanoseconds per line, and a file that will not open is
        // skipped without a word.
        if (std::FILE* file = std::fopen(dump.c_str(), "w")) {
            for (const std::int64_t at : woke) {
                std::fprintf(file, "%lld\n", static_cast<long long>(at));
            }
            std::fclose(file);
        }
    }
    const bench::TickFigures figures = bench::TickDeviation(woke, interval);
    std::printf("  %-30s %7.3f ms %7.3f ms %7.3f ms %9.3f ms  %d lost\n",
                shortSlices ? "plain X client, short slices" : "plain X client (xcb, 1 thread)",
                figures.Median, figures.P95, figures.P99, figures.Drift, figures.Lost);
    return 0;
}
