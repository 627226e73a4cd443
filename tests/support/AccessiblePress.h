#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QMenu>
#include <QWidget>

namespace quibbit {

// Presses a button or a menu item as an assistive technology does, through the press action of
// its accessible interface, which no window's modality stops. A menu item is reached among the
// children of a menu that holds it, shown or not. Tells whether the interface took the press.
inline bool PressAccessibly(QObject* control) {
    const auto press = [](QAccessibleInterface* access) {
        QAccessibleActionInterface* actions =
            access != nullptr ? access->actionInterface() : nullptr;
        if (actions == nullptr ||
            !actions->actionNames().contains(QAccessibleActionInterface::pressAction())) {
            return false;
        }
        actions->doAction(QAccessibleActionInterface::pressAction());
        return true;
    };
    auto* item = qobject_cast<QAction*>(control);
    if (item == nullptr) {
        return press(QAccessible::queryAccessibleInterface(control));
    }
    for (QObject* holder : item->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(holder);
        QAccessibleInterface* access =
            menu != nullptr ? QAccessible::queryAccessibleInterface(menu) : nullptr;
        for (int index = 0; access != nullptr && index < access->childCount(); ++index) {
            if (access->child(index)->object() == item) {
                return press(access->child(index));
            }
        }
    }
    return false;
}

} // namespace quibbit
