#include "ui/AppIcon.h"

#include "ui/PngResource.h"

#include <QCoreApplication>
#include <QPixmap>
#include <optional>

namespace quibbit {

namespace {

struct Icons {
    QIcon App{PngResource(QStringLiteral(":/icons/quibbit.png"))};
    QIcon Blank;
};

// Made on first use; let go when the application ends, not at the exit of the program, after
// the toolkit has gone.
std::optional<Icons> SessionIcons;

Icons& Made() {
    if (!SessionIcons) {
        SessionIcons.emplace();
        QPixmap blank(16, 16);
        blank.fill(Qt::transparent);
        SessionIcons->Blank = QIcon(blank);
        qAddPostRoutine([] { SessionIcons.reset(); });
    }
    return *SessionIcons;
}

} // namespace

QIcon AppIcon() {
    return Made().App;
}

QIcon BlankIcon() {
    return Made().Blank;
}

} // namespace quibbit
