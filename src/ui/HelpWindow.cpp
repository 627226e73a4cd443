#include "ui/HelpWindow.h"

#include "platform/qt/CloseOnlyFrame.h"
#include "platform/qt/TaskbarHint.h"
#include "ui/Placement.h"

#include <QPushButton>

namespace quibbit {

HelpWindow::HelpWindow(const char* name, Qt::WindowType frame, TwipRect clientArea, QWidget* parent)
    : QWidget(parent) {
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
    auto* button = new QPushButton(QStringLiteral("OK"), this);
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
