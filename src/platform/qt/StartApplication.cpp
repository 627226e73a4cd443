#include "platform/qt/StartApplication.h"

#include "platform/DisplayChoice.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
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
std::string FailureLine;
std::vector<HeldMessage> HeldMessages;
QtMessageHandler PreviousHandler = nullptr;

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
        std::fprintf(stderr, "%s\n", FailureLine.c_str());
        std::fflush(stderr);
        // The application is half built and nothing of ours runs yet: no clean-up to do, and
        // none of Qt's to risk.
        std::_Exit(1);
    }
    HeldMessages.push_back(HeldMessage{type, QByteArray(context.file), context.line,
                                       QByteArray(context.function), QByteArray(context.category),
                                       text});
}

} // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
    {
        const std::scoped_lock lock(StartLock);
        const DisplayChoice choice =
            ReadDisplayChoice(argc, argv, [](const char* name) { return std::getenv(name); });
        FailureLine = NoDisplayLine(choice);
        if (const std::optional<std::string> platform = PlatformToAsk(choice)) {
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
