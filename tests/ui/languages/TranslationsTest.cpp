// The built-in translations as the windows take them up: every language there, the windows and
// Qt's own texts in it once loaded, English again when unloaded.
#include "ui/languages/Translations.h"

#include "BoxCloser.h"
#include "ShownSnakeWindow.h"
#include "game/GameConstants.h"
#include "support/frmSnakePeer.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <array>
#include <gtest/gtest.h>
#include <iostream>

namespace quibbit {
namespace {

// Available lists only the translated catalogues, with English not among them; sorting first makes
// the check independent of the order they come in.
TEST(Translations, EveryLanguageIsBuiltIn) {
    QStringList available = Translations::Available();
    available.sort();
    EXPECT_EQ(available, QStringList({"de", "es", "fr", "it", "pl", "pt_BR", "ru"}));
    // A language with no built-in catalogue is refused, and Load returns false.
    EXPECT_FALSE(Translations::Load(QStringLiteral("nl")));
}

// German is loaded before the window is made, so the window takes its texts from that catalogue;
// because the language is global, TearDown closes the window first and then restores the desktop's
// language for later tests.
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

    // The menu bar's top-level titles in order, with the mnemonic ampersands that the translation
    // gives them.
    QStringList Headers() const {
        QStringList headers;
        for (QAction* header : Window->menuBar()->actions()) {
            headers << header->text();
        }
        return headers;
    }
};

// With German loaded, both catalogues show: the game's own for menus, captions and the board
// description, and Qt's for the key name, Strg for Ctrl.
TEST_F(TranslatedSnakeWindow, MenusCaptionsAndQtsOwnShortcutNamesInTheLanguage) {
    EXPECT_EQ(Headers(), QStringList({"&Datei", "&Geschwindigkeit", "&Hilfe"}));
    EXPECT_EQ(Find<QAction>("mnuNewGame")->text(), "&Neues Spiel");
    EXPECT_EQ(Find<QWidget>("lblLives")->accessibleName(), "Leben");
    EXPECT_EQ(Window->BoardDescription(),
              "Noch kein Spiel. „Neues Spiel“ im Menü „Datei“ (Strg+N) startet eines.");
    // Qt's own catalogue names the shortcut as a German keyboard does.
    EXPECT_EQ(Find<QAction>("mnuNewGame")->shortcut().toString(QKeySequence::NativeText), "Strg+N");
}

// One language's game-over box: its title and its prompt at scores 1, 2 and 5, in the order the
// test sets them; these three counts reach each of the forms Polish and Russian use.
struct GameOverCase {
    const char* Language; // "" for English
    const char* Title;
    std::array<const char*, 3> AtOneTwoAndFivePoints;
};

// The same load-then-show order and teardown as TranslatedSnakeWindow, with the language taken
// from the case.
class GameOverBoxTest : public ShownSnakeWindow, public testing::WithParamInterface<GameOverCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(Translations::Load(QString::fromUtf8(GetParam().Language)));
        ShownSnakeWindow::SetUp();
    }
    void TearDown() override {
        ShownSnakeWindow::TearDown();
        Translations::LoadForDesktop();
    }
};

// The last life lost with a score on the counter: the box says it as the language does.
TEST_P(GameOverBoxTest, TheScoreMeetsItsNounInTheBoxAsShown) {
    // Collects each message box the game raises, with its title and text, in the order shown; the
    // loop waits for one more box per game.
    BoxCloser closer(frmSnakePeer::MoveTimer(*Window));
    const std::array<const char*, 3> scores = {"1", "2", "5"};
    for (std::size_t index = 0; index < scores.size(); ++index) {
        // Each round starts a fresh game, then sets one life and the score directly on the labels,
        // so the crash ends the game and the box reports that label's score.
        Find<QAction>("mnuNewGame")->trigger();
        Find<QLabel>("lblLives")->setText(QStringLiteral("1"));
        Find<QLabel>("lblScore")->setText(QString::fromLatin1(scores[index]));
        // Turned about on the start row, the snake meets the top wall on the first tick.
        QTest::mouseClick(Find<QPushButton>("cmdRight"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>("cmdRight"), Qt::LeftButton);
        // Waits up to five seconds for this round's box; the ASSERT ends the loop there, so Boxes
        // is never indexed past what has arrived.
        ASSERT_TRUE(QTest::qWaitFor([&] { return closer.Boxes.size() == index + 1; }, 5000));
        EXPECT_EQ(closer.Boxes[index].Title, QString::fromUtf8(GetParam().Title));
        EXPECT_EQ(closer.Boxes[index].Text,
                  QString::fromUtf8(GetParam().AtOneTwoAndFivePoints.at(index)));
        std::cout << closer.Boxes[index].Text.toStdString() << "\n";
    }
}

// Each case is named by its language code, and English, whose code is empty, as en; the French
// texts keep a no-break space before the exclamation mark.
INSTANTIATE_TEST_SUITE_P(
    Languages, GameOverBoxTest,
    testing::Values(
        GameOverCase{"",
                     "Game Over",
                     {"Splat! That hurt. Oh well. At least you got 1 points.",
                      "Splat! That hurt. Oh well. At least you got 2 points.",
                      "Splat! That hurt. Oh well. At least you got 5 points."}},
        GameOverCase{"de",
                     "Spiel vorbei",
                     {"Klatsch! Das tat weh. Na ja. Immerhin hast du 1 Punkt geholt.",
                      "Klatsch! Das tat weh. Na ja. Immerhin hast du 2 Punkte geholt.",
                      "Klatsch! Das tat weh. Na ja. Immerhin hast du 5 Punkte geholt."}},
        GameOverCase{"es",
                     "Fin del juego",
                     {"¡Plaf! Eso ha dolido. En fin. Al menos has conseguido 1 punto.",
                      "¡Plaf! Eso ha dolido. En fin. Al menos has conseguido 2 puntos.",
                      "¡Plaf! Eso ha dolido. En fin. Al menos has conseguido 5 puntos."}},
        GameOverCase{"fr",
                     "Partie terminée",
                     {"Paf\u00a0! Ça fait mal. Tant pis. Au moins, vous avez marqué 1 point.",
                      "Paf\u00a0! Ça fait mal. Tant pis. Au moins, vous avez marqué 2 points.",
                      "Paf\u00a0! Ça fait mal. Tant pis. Au moins, vous avez marqué 5 points."}},
        GameOverCase{"it",
                     "Partita finita",
                     {"Sbam! Che male. Pazienza. Almeno hai fatto 1 punto.",
                      "Sbam! Che male. Pazienza. Almeno hai fatto 2 punti.",
                      "Sbam! Che male. Pazienza. Almeno hai fatto 5 punti."}},
        GameOverCase{"pt_BR",
                     "Fim de jogo",
                     {"Plaft! Essa doeu. Fazer o quê. Pelo menos você fez 1 ponto.",
                      "Plaft! Essa doeu. Fazer o quê. Pelo menos você fez 2 pontos.",
                      "Plaft! Essa doeu. Fazer o quê. Pelo menos você fez 5 pontos."}},
        GameOverCase{"pl",
                     "Koniec gry",
                     {"Plask! To bolało. Trudno. Przynajmniej masz 1 punkt.",
                      "Plask! To bolało. Trudno. Przynajmniej masz 2 punkty.",
                      "Plask! To bolało. Trudno. Przynajmniej masz 5 punktów."}},
        GameOverCase{"ru",
                     "Игра окончена",
                     {"Шмяк! Больно же. Ну что ж. Зато вы набрали 1 очко.",
                      "Шмяк! Больно же. Ну что ж. Зато вы набрали 2 очка.",
                      "Шмяк! Больно же. Ну что ж. Зато вы набрали 5 очков."}}),
    [](const testing::TestParamInfo<GameOverCase>& info) {
        return *info.param.Language == '\0' ? std::string("en") : std::string(info.param.Language);
    });

using RussianKeyboardSnakeWindow = ShownSnakeWindow;

// With only a Russian layout the keys labelled N and P give Т and З; Qt finds no Latin letter
// on them, and the game matches its shortcuts by the keys' places.
TEST_F(RussianKeyboardSnakeWindow, CtrlNAndPWorkByTheKeysPlaces) {
    // Builds a key press as a Russian layout sends it: the Cyrillic letter as the key, the key's
    // place as the native scan code, and the lowercase letter as text, sent to whichever widget
    // has focus.
    const auto press = [](int key, quint32 keyCode, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, keyCode, 0, 0,
                        QString(QChar(char16_t(key))).toLower());
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    };
    press(0x0422, 57, Qt::ControlModifier); // Т, on the N key
    ASSERT_EQ(frmSnakePeer::Game(*Window).SnakeLength, StartSnakeLength);
    press(0x0417, 33, Qt::NoModifier); // З, on the P key
    // Without a modifier, the key on P's place toggles Pause: the menu item is checked and the
    // game flag set, and a second press clears both.
    EXPECT_TRUE(Find<QAction>("mnuPause")->isChecked());
    EXPECT_EQ(frmSnakePeer::Game(*Window).Paused, FlagSet);
    press(0x0417, 33, Qt::NoModifier);
    EXPECT_EQ(frmSnakePeer::Game(*Window).Paused, FlagClear);
}

// An empty name unloads both catalogues: Load succeeds, lookups give the source text, and Qt's key
// names return to English too.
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
