/*
 * Presents a QAction as a CheckItem: enabling and the check mark are read and written on the
 * action itself, which must outlive this wrapper.
 */
#pragma once

#include "platform/CheckItem.h"

#include <QAction>

namespace quibbit {

class QtCheckItem : public CheckItem {
public:
    explicit QtCheckItem(QAction& action) : MenuItem(action) {}

    void SetEnabled(bool enabled) override { MenuItem.setEnabled(enabled); }
    bool HasCheckMark() const override { return MenuItem.isChecked(); }
    void SetCheckMark(bool checked) override { MenuItem.setChecked(checked); }

private:
    QAction& MenuItem;
};

} // namespace quibbit
