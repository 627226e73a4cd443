/*
 * Builds the about window's texts from the application identity through a translator, and joins
 * lines into sentence-punctuated text for reading aloud.
 */
#include "ui/design/AboutTexts.h"

#include "platform/Conversions.h"

#include <string_view>

namespace quibbit {

AboutTexts LoadAboutTexts(const AppIdentity& identity, const Translator& lookUp) {
    AboutTexts texts;
    texts.Caption = FillIn(lookUp("AboutTexts", QT_TRANSLATE_NOOP("AboutTexts", "About %1")),
                           {identity.AppTitle()});
    texts.Version = FillIn(lookUp("AboutTexts", QT_TRANSLATE_NOOP("AboutTexts", "Version %1")),
                           {VersionText(identity.AppVersion())});
    texts.Title = identity.AppTitle();
    // The translated version follows the title after a comma, e.g. a title, then ", Version
    // 1.2.3".
    texts.SpokenTitle = texts.Title + ", " + texts.Version;
    return texts;
}

std::string ReadAsSentences(const std::vector<std::string>& lines) {
    std::string read;
    for (const std::string& line : lines) {
        // Empty lines are skipped, so they add neither a space nor a stop.
        if (line.empty()) {
            continue;
        }
        if (!read.empty()) {
            read += ' ';
        }
        read += line;
        // Only the last character is checked: {"Hello", "", "Bye!"} reads "Hello. Bye!".
        if (std::string_view(".!?").find(line.back()) == std::string_view::npos) {
            read += '.';
        }
    }
    return read;
}

std::string VersionText(const AppVersionNumber& version) {
    // The parts are not padded: {1, 0, 12} gives "1.0.12".
    return IntToText(version.Major) + "." + IntToText(version.Minor) + "." +
           IntToText(version.Revision);
}

} // namespace quibbit
