/*
 * Translates both prompt and title through the lookup, then hands them to the wrapped box.
 */
#include "ui/design/TranslatedMessageBox.h"

#include "ui/design/GameMessages.h"

namespace quibbit {

void TranslatedMessageBox::ShowMessage(const std::string& prompt, const std::string& title) {
    Shown.ShowMessage(TranslateGameMessage(prompt, LookUp), TranslateGameMessage(title, LookUp));
}

} // namespace quibbit
