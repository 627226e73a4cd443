#pragma once

#include "ui/PngResource.h"

#include <QIcon>

namespace quibbit {

// The application's 80 x 80 icon, built into the program.
inline QIcon AppIcon() {
    return QIcon(PngResource(QStringLiteral(":/icons/quibbit.png")));
}

} // namespace quibbit
