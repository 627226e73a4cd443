#pragma once

#include "platform/AppIdentity.h"
#include "ui/languages/Translator.h"

#include <string>
#include <vector>

namespace quibbit {

// What the about window shows of the application's identity, filled each time it loads.
struct AboutTexts {
    std::string Caption; // "About " + title
    std::string Version; // "Version 1.0.1"
    std::string Title;
    // The title with the version: the first sentence a screen reader says of the window.
    std::string SpokenTitle;
};

AboutTexts LoadAboutTexts(const AppIdentity& identity, const Translator& lookUp = KeepEnglish);

// Lines read one after another as sentences: a line ending without a stop gets a full stop, so
// that a voice pauses between the lines as the eye does.
std::string ReadAsSentences(const std::vector<std::string>& lines);

// "1.0.1": major, minor and revision as plain numbers.
std::string VersionText(const AppVersionNumber& version);

} // namespace quibbit
