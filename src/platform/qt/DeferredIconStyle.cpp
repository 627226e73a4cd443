/*
 * Hands the two tool-bar extension arrows a deferred engine over the base style; every other
 * standard icon comes from QProxyStyle at once.
 */
#include "platform/qt/DeferredIconStyle.h"

#include "platform/qt/DeferredIconEngine.h"

namespace quibbit {

QIcon DeferredIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                      const QWidget* widget) const {
    if (standardIcon != SP_ToolBarHorizontalExtensionButton &&
        standardIcon != SP_ToolBarVerticalExtensionButton) {
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
    return QIcon(new DeferredIconEngine(*baseStyle(), standardIcon, option, widget));
}

} // namespace quibbit
