#include "ui/frmInstructions.h"

#include "platform/qt/TaskbarHint.h"
#include "ui/AppIcon.h"
#include "ui/PassageLabel.h"
#include "ui/Placement.h"
#include "ui/design/HelpLayout.h"
#include "ui/design/HelpTexts.h"

#include <QPushButton>

namespace quibbit {

frmInstructions::frmInstructions(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmInstructions"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Instructions"));
    setWindowIcon(AppIcon());
    const PixelRect area = ToPixels(instructions_layout::ClientArea);
    setFixedSize(area.Width, area.Height);

    Label1 = new PassageLabel(QString::fromStdString(help_texts::Instructions()), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Place(*Label1, instructions_layout::Label1);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Enter presses the focused OK too, as Space does; there is no default or cancel button.
    cmdOK->setAutoDefault(true);
    Place(*cmdOK, instructions_layout::cmdOK);
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
    // A help window has no place of its own in the taskbar.
    KeepOffTaskbar(*this);
}

} // namespace quibbit
