#include "ui/windows/HelpWindow.h"

#include "platform/qt/DeviceEdgeFill.h"
#include "platform/qt/TaskbarHint.h"
#include "ui/fitting/FittedButton.h"
#include "ui/windows/Placement.h"

#include <QAccessibleWidget>
#include <QPushButton>
#include <QShowEvent>

namespace quibbit {

namespace {
// Read as dialogs, whose texts a screen reader speaks as the window opens; a plain top-level
// widget would read as a bare pane.
QAccessibleInterface* HelpWindowAccessible(const QString& /*key*/, QObject* object) {
    auto* window = qobject_cast<HelpWindow*>(object);
    if (window == nullptr) {
        return nullptr;
    }
    return new QAccessibleWidget(window, QAccessible::Dialog);
}
} // namespace

HelpWindow::HelpWindow(const char* name, TwipRect clientArea) : QWidget(nullptr) {
    QAccessible::installFactory(&HelpWindowAccessible);
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_DeleteOnClose);
    // A plain, normal window. On X11 Qt makes its tool and dialog windows transient for the
    // application's client leader, and Openbox, xfwm4 and mutter keep a window with that owner,
    // or of the utility or dialog type without an owner, above the main window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    const PixelRect area = ToPixels(clientArea);
    setFixedSize(area.Width, area.Height);
    new DeviceEdgeFill(*this);
    KeepOffTaskbar(*this);
}

void HelpWindow::showEvent(QShowEvent* event) {
    // Sent before the window is mapped, unless the window system itself showed it again.
    if (!event->spontaneous()) {
        KeepOffTaskbar(*this);
    }
    QWidget::showEvent(event);
}

QPushButton* HelpWindow::AddOkButton(TwipRect designed) {
    auto* button = new FittedButton(tr("OK"), this);
    button->setObjectName(QStringLiteral("cmdOK"));
    // A plain OK, whatever icon the style would give a dialog button.
    button->setIcon(QIcon());
    // Enter presses the focused OK too, as Space does; there is no default or cancel button.
    button->setAutoDefault(true);
    Place(*button, designed);
    button->setFocus();
    connect(button, &QPushButton::clicked, this, &QWidget::close);
    return button;
}

} // namespace quibbit
