#pragma once

#include "platform/AppIdentity.h"
#include "ui/design/Translator.h"

#include <string>

namespace quibbit {

// What the about window shows of the application's identity, filled each time it loads.
struct AboutTexts {
    std::string Caption; // "About " + title
    std::string Version; // "Version 1.0.1"
    std::string Title;
    // The title with the version, as the window's first line for a screen reader: readers pass
    // over a label of one or two words, or one the window's own title holds.
    std::string SpokenTitle;
};

AboutTexts LoadAboutTexts(const AppIdentity& identity, const Translator& lookUp = KeepEnglish);

// "1.0.1": major, minor and revision as plain numbers.
std::string VersionText(const AppVersionNumber& version);

} // namespace quibbit
