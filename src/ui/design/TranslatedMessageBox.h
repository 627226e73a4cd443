#pragma once

#include "platform/MessageBox.h"
#include "ui/languages/Translator.h"

#include <utility>

namespace quibbit {

// Shows the rules' boxes in the player's language on another box.
class TranslatedMessageBox : public MessageBox {
public:
    TranslatedMessageBox(MessageBox& shown, Translator lookUp)
        : Shown(shown), LookUp(std::move(lookUp)) {}

    void ShowMessage(const std::string& prompt, const std::string& title) override;

private:
    MessageBox& Shown;
    Translator LookUp;
};

} // namespace quibbit
