#include "platform/qt/StartApplication.h"

#include "platform/DisplayChoice.h"

#include <array>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <string>
#include <sys/resource.h>
#include <system_error>
#include <thread>
#include <vector>

namespace quibbit {

namespace {

struct HeldMessage {
    QtMsgType Type;
    QByteArray File;
    int Line;
    QByteArray Function;
    QByteArray Category;
    QString Text;
};

// The handler's state while the application starts; Qt may log from its other threads too.
std::mutex StartLock;
bool Starting = false;
DisplayChoice Choice;
std::vector<HeldMessage> HeldMessages;
QtMessageHandler PreviousHandler = nullptr;

// Why the toolkit gave up is in its platform's last warning before the fatal message, if
// anywhere.
std::string PlatformWarning() {
    for (auto held = HeldMessages.rbegin(); held != HeldMessages.rend(); ++held) {
        if (held->Category.startsWith("qt.qpa")) {
            return held->Text.toStdString();
        }
    }
    return {};
}

// The limits on this process that can keep a window system connection from being made.
std::string LimitsNote() {
    constexpr rlim_t FewOpenFiles = 64;
    std::string note;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < FewOpenFiles) {
        note += "; open files limited to " + std::to_string(limit.rlim_cur) + " (ulimit -n)";
    }
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        note += "; address space limited to " + std::to_string(limit.rlim_cur / 1024) +
                " KiB (ulimit -v)";
    }
    return note;
}

// Qt's only fatal message while the application is constructed is its platform failing to
// start; the other messages of that time wait until it has started, later ones go on as before.
void HoldOrExplain(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::unique_lock lock(StartLock);
    if (!Starting) {
        const QtMessageHandler previous = PreviousHandler;
        lock.unlock();
        previous(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        const std::string line =
            StartFailureLine(Choice, ProbeLocalDisplay(Choice.Display.value_or(std::string())),
                             PlatformWarning()) +
            LimitsNote();
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
        // The application is half built and nothing of ours runs yet: no clean-up to do, and
        // none of Qt's to risk.
        std::_Exit(1);
    }
    HeldMessages.push_back(HeldMessage{type, QByteArray(context.file), context.line,
                                       QByteArray(context.function), QByteArray(context.category),
                                       text});
}

// A limit the game cannot start under, with what it needs: below it the toolkit or a library
// under it would end the process with a signal (a stack overflow, glib's abort when it gets no
// descriptor for its wake-up pipe) instead of saying why.
struct NeededLimit {
    int Resource;
    rlim_t Needed;
    // Of the limit in the line, and its unit
    const char* What;
    rlim_t Unit;
    const char* UnitName;
    const char* Option;
};

// The main thread's stack: the toolkit's start with fontconfig's parser, and later a message
// box's event loop inside a tick; the game starts with 96 KiB. Descriptors: the game holds some
// ten (the standard three, the X connection, the toolkit's and glib's wake-up descriptors, a
// timer) and starts with eight. Address space: with its three windows open and a game running
// the game peaks at some 89 MB; below about 100 MB the toolkit fails without saying so (it
// waits for ever on its own X connection's thread, or shows a window it cannot paint).
constexpr std::array<NeededLimit, 3> NeededLimits = {{
    {RLIMIT_STACK, rlim_t{256} * 1024, "the stack is limited to", 1024, " KiB", "-s"},
    {RLIMIT_NOFILE, 16, "open files are limited to", 1, "", "-n"},
    {RLIMIT_AS, rlim_t{112} * 1024 * 1024, "the address space is limited to", 1024, " KiB", "-v"},
}};

// Raises each limit the game needs more of to that much where the hard limit allows; returns
// the line to end with where it does not.
std::optional<std::string> LimitShortfall() {
    for (const NeededLimit& needed : NeededLimits) {
        rlimit limit{};
        if (getrlimit(needed.Resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
            limit.rlim_cur >= needed.Needed) {
            continue;
        }
        const rlim_t given = limit.rlim_cur;
        if (limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= needed.Needed) {
            limit.rlim_cur = needed.Needed;
            if (setrlimit(needed.Resource, &limit) == 0) {
                continue;
            }
        }
        return std::string("quibbit: cannot start: ") + needed.What + " " +
               std::to_string(given / needed.Unit) + needed.UnitName + " (ulimit " + needed.Option +
               "), and the game needs " + std::to_string(needed.Needed / needed.Unit) +
               needed.UnitName;
    }
    return std::nullopt;
}

// A thread's stack is sized from the stack limit as the process started, not as raised above:
// under a small limit the toolkit's threads (its D-Bus connection's among them) overflow theirs.
// Under a limit on the address space, stacks of the stack limit's size (8 MiB as a rule) leave no
// room for the toolkit's threads, and its accessibility bridge then waits for ever on the D-Bus
// thread it could not start: there they get this much, which is plenty.
constexpr std::size_t ThreadStack = std::size_t{512} * 1024;

// Gives every thread started from now on a stack of that much where the limits call for it; the
// line to end with where that cannot be done.
std::optional<std::string> ThreadStackShortfall() {
    pthread_attr_t defaults;
    if (pthread_getattr_default_np(&defaults) != 0) {
        return std::nullopt;
    }
    std::size_t size = 0;
    rlimit addressSpace{};
    const bool limitedSpace =
        getrlimit(RLIMIT_AS, &addressSpace) == 0 && addressSpace.rlim_cur != RLIM_INFINITY;
    const bool resize = pthread_attr_getstacksize(&defaults, &size) == 0 &&
                        (size < ThreadStack || (limitedSpace && size > ThreadStack));
    const bool done = !resize || (pthread_attr_setstacksize(&defaults, ThreadStack) == 0 &&
                                  pthread_setattr_default_np(&defaults) == 0);
    pthread_attr_destroy(&defaults);
    if (done) {
        return std::nullopt;
    }
    return "quibbit: cannot start: threads get stacks of " + std::to_string(size / 1024) +
           " KiB (ulimit -s), and the game needs " + std::to_string(ThreadStack / 1024) + " KiB";
}

// The toolkit starts a thread for its X connection and one for D-Bus, and its accessibility
// bridge waits for ever on the D-Bus thread when that could not start. (Fontconfig's warm-up and
// the sound do without a thread of their own when they cannot have one.)
constexpr std::size_t ThreadsNeeded = 2;

// Starts that many threads at once and ends them again; the line to end with where the system
// would not let them all start (a limit on the user's processes, ulimit -u).
std::optional<std::string> ThreadCountShortfall() {
    std::mutex lock;
    std::condition_variable done;
    bool release = false;
    std::vector<std::thread> started;
    try {
        while (started.size() < ThreadsNeeded) {
            started.emplace_back([&] {
                std::unique_lock held(lock);
                done.wait(held, [&] { return release; });
            });
        }
    } catch (const std::system_error&) {
        // As many as could be started are counted below.
    }
    {
        const std::scoped_lock held(lock);
        release = true;
    }
    done.notify_all();
    for (std::thread& thread : started) {
        thread.join();
    }
    if (started.size() == ThreadsNeeded) {
        return std::nullopt;
    }
    std::string line = "quibbit: cannot start: the system let the game start " +
                       std::to_string(started.size()) + " of the " + std::to_string(ThreadsNeeded) +
                       " threads it needs";
    rlimit limit{};
    if (getrlimit(RLIMIT_NPROC, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        line += " (ulimit -u " + std::to_string(limit.rlim_cur) + ")";
    }
    return line;
}

} // namespace

void MeetStartLimits() {
    auto shortfall = LimitShortfall();
    if (!shortfall) {
        shortfall = ThreadStackShortfall();
    }
    if (!shortfall) {
        shortfall = ThreadCountShortfall();
    }
    if (!shortfall) {
        shortfall = UnusableScaleLine([](const char* name) { return std::getenv(name); });
    }
    if (shortfall) {
        std::fprintf(stderr, "%s\n", shortfall->c_str());
        std::exit(1);
    }
}

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
    {
        const std::scoped_lock lock(StartLock);
        Choice = ReadDisplayChoice(argc, argv, [](const char* name) { return std::getenv(name); });
        if (const std::optional<std::string> platform = PlatformToAsk(Choice)) {
            qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
        }
        HeldMessages.clear();
        Starting = true;
        PreviousHandler = qInstallMessageHandler(HoldOrExplain);
    }
    auto application = std::make_unique<QApplication>(argc, argv);

    std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
    {
        const std::scoped_lock lock(StartLock);
        Starting = false;
        held.swap(HeldMessages);
        previous = PreviousHandler;
    }
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(
            message.File.isNull() ? nullptr : message.File.constData(), message.Line,
            message.Function.isNull() ? nullptr : message.Function.constData(),
            message.Category.isNull() ? nullptr : message.Category.constData());
        previous(message.Type, context, message.Text);
    }
    return application;
}

} // namespace quibbit
