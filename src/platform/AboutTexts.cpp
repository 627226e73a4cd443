/*
 * Builds the About box's caption, version line and title from what the identity reports, with the
 * version written as major.minor.revision in decimal.
 */
#include "platform/AboutTexts.h"

#include "platform/Conversions.h"

namespace quibbit {

AboutTexts LoadAboutTexts(const AppIdentity& identity) {
    AboutTexts texts;
    texts.Caption = "About " + identity.AppTitle();
    const AppVersionNumber version = identity.AppVersion();
    texts.Version = "Version " + IntToText(version.Major) + "." + IntToText(version.Minor) + "." +
                    IntToText(version.Revision);
    texts.Title = identity.AppTitle();
    return texts;
}

} // namespace quibbit
