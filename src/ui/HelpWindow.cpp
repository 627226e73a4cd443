#include "ui/HelpWindow.h"

#include "platform/qt/CloseOnlyFrame.h"
#include "platform/qt/TaskbarHint.h"
#include "ui/FittedButton.h"
#include "ui/Placement.h"

#include <QAccessibleWidget>
#include <QPushButton>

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

HelpWindow::HelpWindow(const char* name, Qt::WindowType frame, TwipRect clientArea, QWidget* parent)
    : QWidget(parent) {
    QAccessible::installFactory(&HelpWindowAccessible);
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(frame | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    const PixelRect area = ToPixels(clientArea);
    setFixedSize(area.Width, area.Height);
    OfferCloseOnly(*this);
    KeepOffTaskbar(*this);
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
