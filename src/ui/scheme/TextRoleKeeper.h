#pragma once

#include <QObject>
#include <QPalette>

class QWidget;

namespace quibbit {

// A style may draw a widget's text in one role on a face made from another: the menu bar its
// items in the button text on the window, a tab bar its captions in the window text on faces
// made from the button. Keeps the drawn role in the colour of the role chosen for that face, in
// every group, as the scheme changes. Owned by the widget.
class TextRoleKeeper : public QObject {
    Q_OBJECT

public:
    TextRoleKeeper(QWidget& widget, QPalette::ColorRole drawn, QPalette::ColorRole chosen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Keep();

    QWidget& Kept;
    const QPalette::ColorRole Drawn;
    const QPalette::ColorRole Chosen;
};

} // namespace quibbit
