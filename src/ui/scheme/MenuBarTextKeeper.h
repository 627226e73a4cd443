#pragma once

#include <QObject>

class QMenuBar;

namespace quibbit {

// The style draws a menu bar's items in the button text, on the window; a scheme's button text
// is chosen for its button faces, which may be far from its window. Keeps the bar's items in the
// window text of each group instead, as the scheme changes. Owned by the bar.
class MenuBarTextKeeper : public QObject {
    Q_OBJECT

public:
    explicit MenuBarTextKeeper(QMenuBar& bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Keep();

    QMenuBar& Kept;
};

} // namespace quibbit
