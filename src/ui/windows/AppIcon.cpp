#include "ui/windows/AppIcon.h"

#include "ui/windows/PngResource.h"

#include <QCoreApplication>
#include <optional>

namespace quibbit {

namespace {

struct Icons {
    QIcon App{PngResource(QStringLiteral(":/icons/quibbit.png"))};
};

// Made on first use; let go when the application ends, not at the exit of the program, after
// the toolkit has gone.
std::optional<Icons> SessionIcons;

Icons& Made() {
    if (!SessionIcons) {
        SessionIcons.emplace();
        qAddPostRoutine([] { SessionIcons.reset(); });
    }
    return *SessionIcons;
}

} // namespace

QIcon AppIcon() {
    return Made().App;
}

} // namespace quibbit
