#pragma once

#include <QColor>
#include <QObject>

class QWidget;

namespace quibbit {

// Keeps a widget's text, designed in a colour of its own, readable on the widget's background
// under whatever scheme the application has, as the scheme changes. Owned by the widget.
class TextColourKeeper : public QObject {
    Q_OBJECT

public:
    // The designed colour is the one the widget set for its text, or where it set none the
    // style's own for that role.
    explicit TextColourKeeper(QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Keep();
    QColor DesignedColour() const;

    QWidget& Kept;
    // Empty where the widget set no colour of its own.
    const QColor Designed;
};

} // namespace quibbit
