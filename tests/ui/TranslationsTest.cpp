// The built-in translations as the windows take them up: every language there, the windows and
// Qt's own texts in it once loaded, English again when unloaded.
#include "ui/languages/Translations.h"

#include "ShownSnakeWindow.h"

#include <QAction>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace quibbit {
namespace {

TEST(Translations, EveryLanguageIsBuiltIn) {
    QStringList available = Translations::Available();
    available.sort();
    EXPECT_EQ(available, QStringList({"de", "es", "fr", "it", "pl", "pt_BR", "ru"}));
    EXPECT_FALSE(Translations::Load(QStringLiteral("nl")));
}

class TranslatedSnakeWindow : public ShownSnakeWindow {
protected:
    void SetUp() override {
        ASSERT_TRUE(Translations::Load(QStringLiteral("de")));
        ShownSnakeWindow::SetUp();
    }
    void TearDown() override {
        ShownSnakeWindow::TearDown();
        Translations::LoadForDesktop();
    }

    QStringList Headers() const {
        QStringList headers;
        for (QAction* header : Window->menuBar()->actions()) {
            headers << header->text();
        }
        return headers;
    }
};

TEST_F(TranslatedSnakeWindow, MenusCaptionsAndQtsOwnShortcutNamesInTheLanguage) {
    EXPECT_EQ(Headers(), QStringList({"&Datei", "&Geschwindigkeit", "&Hilfe"}));
    EXPECT_EQ(Find<QAction>("mnuNewGame")->text(), "&Neues Spiel");
    EXPECT_EQ(Find<QWidget>("lblLives")->accessibleName(), "Leben");
    EXPECT_EQ(Window->BoardDescription(),
              "Noch kein Spiel. „Neues Spiel“ im Menü „Datei“ (Strg+N) startet eines.");
    // Qt's own catalogue names the shortcut as a German keyboard does.
    EXPECT_EQ(Find<QAction>("mnuNewGame")->shortcut().toString(QKeySequence::NativeText), "Strg+N");
}

TEST(Translations, UnloadingGivesTheTextsAsWritten) {
    ASSERT_TRUE(Translations::Load(QStringLiteral("fr")));
    EXPECT_EQ(Translations::Text("quibbit::frmSnake", "&File"), "&Fichier");
    ASSERT_TRUE(Translations::Load(QString()));
    EXPECT_EQ(Translations::Text("quibbit::frmSnake", "&File"), "&File");
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText), "Ctrl+N");
    Translations::LoadForDesktop();
}

} // namespace
} // namespace quibbit
