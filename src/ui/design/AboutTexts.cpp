#include "ui/design/AboutTexts.h"

#include "platform/Conversions.h"

namespace quibbit {

AboutTexts LoadAboutTexts(const AppIdentity& identity) {
    AboutTexts texts;
    texts.Caption = "About " + identity.AppTitle();
    texts.Version = "Version " + VersionText(identity.AppVersion());
    texts.Title = identity.AppTitle();
    texts.SpokenTitle = texts.Title + ", " + texts.Version;
    return texts;
}

std::string VersionText(const AppVersionNumber& version) {
    return IntToText(version.Major) + "." + IntToText(version.Minor) + "." +
           IntToText(version.Revision);
}

} // namespace quibbit
