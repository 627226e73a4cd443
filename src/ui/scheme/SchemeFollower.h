#pragma once

#include <QObject>
#include <QPalette>
#include <optional>

namespace quibbit {

// Keeps the application's palette the readable form of the desktop's scheme while the game runs:
// a scheme, theme or style changed under the open windows is followed, not kept from before.
class SchemeFollower : public QObject {
    Q_OBJECT

public:
    explicit SchemeFollower(QObject* parent = nullptr);

    // Makes the application's palette the readable form of the scheme it has now; with
    // fromDesktop, of the desktop's own scheme, whatever palette was given before.
    void Apply(bool fromDesktop);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Once the change has been dealt out to every widget: setting a palette while Qt is still
    // telling the widgets of the last one would tell them of the two out of order.
    void ApplySoon(bool fromDesktop);

    std::optional<QPalette> Applied;
    bool Pending = false;
    bool PendingFromDesktop = false;
};

} // namespace quibbit
