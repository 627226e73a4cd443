#include "ui/design/AboutTexts.h"

#include "platform/Conversions.h"

namespace quibbit {

AboutTexts LoadAboutTexts(const AppIdentity& identity, const Translator& lookUp) {
    AboutTexts texts;
    texts.Caption = FillIn(lookUp("AboutTexts", QT_TRANSLATE_NOOP("AboutTexts", "About %1")),
                           {identity.AppTitle()});
    texts.Version = FillIn(lookUp("AboutTexts", QT_TRANSLATE_NOOP("AboutTexts", "Version %1")),
                           {VersionText(identity.AppVersion())});
    texts.Title = identity.AppTitle();
    texts.SpokenTitle = texts.Title + ", " + texts.Version;
    return texts;
}

std::string VersionText(const AppVersionNumber& version) {
    return IntToText(version.Major) + "." + IntToText(version.Minor) + "." +
           IntToText(version.Revision);
}

} // namespace quibbit
