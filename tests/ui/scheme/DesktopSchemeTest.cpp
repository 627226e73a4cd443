// Run by CTest on a real X server under a desktop's own scheme (qt6ct's, or GTK's dark one
// through its platform theme): the program's set-up makes every text of the three windows, and of
// an open menu and a message box, read on its own face.
#include "SchemeFixture.h"
#include "ui/windows/AppWindows.h"

#include <QMenuBar>
#include <QStyle>

namespace quibbit {
namespace {

class DesktopSchemeTest : public SchemeTest {};

TEST_F(DesktopSchemeTest, EveryTextReadsOnItsOwnFace) {
    ASSERT_FALSE(
        IsDesignedScheme(QApplication::palette(), QApplication::style()->standardPalette()))
        << "expected the desktop's own scheme; its platform theme is "
        << qgetenv("QT_QPA_PLATFORMTHEME").toStdString();
    AppWindows::SetUpApplication(Identity);
    ShowAll();
    ExpectEveryTextReads();
    ExpectMenuItemsRead(*Snake, *Snake->findChild<QMenu*>(QStringLiteral("mnuSpeedHeader")));
    ExpectGameMessageReads(*Snake);
}

} // namespace
} // namespace quibbit
