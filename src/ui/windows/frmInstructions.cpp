/*
 * Builds the instructions window on HelpWindow's frame: a single passage label holding the
 * translated instructions, placed at its designed rectangle, and an OK button from AddOkButton.
 */
#include "ui/windows/frmInstructions.h"

#include "ui/accessibility/PassageLabel.h"
#include "ui/design/HelpLayout.h"
#include "ui/design/HelpTexts.h"
#include "ui/languages/Translations.h"
#include "ui/windows/AppIcon.h"
#include "ui/windows/Placement.h"

namespace quibbit {

frmInstructions::frmInstructions()
    : HelpWindow("frmInstructions", instructions_layout::ClientArea) {
    setWindowTitle(tr("Instructions"));
    setWindowIcon(AppIcon());

    // Both strings come through Translations::Text, so the passage and its listening text follow
    // the same language.
    Label1 = new PassageLabel(QString::fromStdString(help_texts::Instructions(&Translations::Text)),
                              this,
                              QString::fromStdString(Translations::Text(
                                  help_texts::Context, help_texts::ListeningPassage)));
    Label1->setObjectName(QStringLiteral("Label1"));
    Place(*Label1, instructions_layout::Label1);

    cmdOK = AddOkButton(instructions_layout::cmdOK);
}

} // namespace quibbit
