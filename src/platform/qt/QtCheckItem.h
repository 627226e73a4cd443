#pragma once

#include "platform/CheckItem.h"

#include <QAction>

namespace quibbit {

class QtCheckItem : public CheckItem {
public:
    explicit QtCheckItem(QAction& action) : Action(action) {}

    void SetEnabled(bool enabled) override { Action.setEnabled(enabled); }
    bool HasCheckMark() const override { return Action.isChecked(); }
    void SetCheckMark(bool checked) override { Action.setChecked(checked); }

private:
    QAction& Action;
};

} // namespace quibbit
