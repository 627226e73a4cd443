#pragma once

#include <QIcon>

namespace quibbit {

// The application's 80 x 80 icon, built into the program.
inline QIcon AppIcon() {
    return QIcon(QStringLiteral(":/icons/quibbit.png"));
}

} // namespace quibbit
