// Every text with a count, in every language, as the built-in catalogues give it: the noun in
// the form the language's grammar wants for that number, and English as the game writes it.
#include "game/GameConstants.h"
#include "game/GameState.h"
#include "ui/accessibility/AccessibleTexts.h"
#include "ui/accessibility/AnnouncementPacer.h"
#include "ui/accessibility/CounterNews.h"
#include "ui/design/GameMessages.h"
#include "ui/languages/Translations.h"

#include <QString>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace quibbit {
namespace {

constexpr std::array<int, 10> Counts = {0, 1, 2, 5, 11, 12, 21, 22, 25, 101};

// Which of a language's forms each of Counts takes, by its plural rules: German, Spanish and
// Italian set 1 apart; French and Brazilian Portuguese 0 and 1; Polish 1, then 2 to 4 except 12
// to 14 by the last digits; Russian as Polish, but any number ending in 1 but 11 with 1.
using FormOfCount = std::array<int, Counts.size()>;
constexpr FormOfCount OneApart = {1, 0, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr FormOfCount ZeroAndOne = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr FormOfCount Polish = {2, 0, 1, 2, 2, 2, 2, 1, 2, 2};
constexpr FormOfCount Russian = {2, 0, 1, 2, 2, 2, 0, 1, 2, 0};

struct Language {
    const char* Name; // "" for English, the texts as written
    FormOfCount Forms;
    std::vector<std::string> Points; // the points a game ended with, and an apple is worth
    std::vector<std::string> PointsAnApple;
    std::vector<std::string> Cells;
};

void PrintTo(const Language& language, std::ostream* out) {
    *out << (*language.Name == '\0' ? "en" : language.Name);
}

const Language Languages[] = {
    {"", OneApart, {"points", "points"}, {"point", "points"}, {"cell", "cells"}},
    {"de", OneApart, {"Punkt", "Punkte"}, {"Punkt", "Punkte"}, {"Feld", "Felder"}},
    {"es", OneApart, {"punto", "puntos"}, {"punto", "puntos"}, {"casilla", "casillas"}},
    {"it", OneApart, {"punto", "punti"}, {"punto", "punti"}, {"casella", "caselle"}},
    {"fr", ZeroAndOne, {"point", "points"}, {"point", "points"}, {"case", "cases"}},
    {"pt_BR", ZeroAndOne, {"ponto", "pontos"}, {"ponto", "pontos"}, {"casa", "casas"}},
    {"pl",
     Polish,
     {"punkt", "punkty", "punktów"},
     {"punkt", "punkty", "punktów"},
     {"pole", "pola", "pól"}},
    {"ru",
     Russian,
     {"очко", "очка", "очков"},
     {"очко", "очка", "очков"},
     {"клетку", "клетки", "клеток"}},
};

// Each text the game says with a count, made as the game makes it, and the forms its noun takes.
struct CountedText {
    const char* Name;
    std::function<std::string(int count)> Say;
    std::vector<std::string> Language::*Nouns;
    int Least = 0; // the smallest count the text is said with
};

CounterReading WorthAnApple(int points) {
    return {0, NewGameLives, 0, NewGameGrowth, static_cast<std::int16_t>(points)};
}

GameState SnakeOfLength(int length) {
    GameState state;
    state.SnakeLength = static_cast<std::int16_t>(length);
    state.HeadX = 10;
    state.HeadY = 10;
    state.AppleX = 20;
    state.AppleY = 20;
    return state;
}

const CountedText CountedTexts[] = {
    {"bite game over",
     [](int count) {
         return TranslateGameMessage(std::string(BiteGameOverPrefix) + std::to_string(count) +
                                         std::string(GameOverSuffix),
                                     &Translations::Text);
     },
     &Language::Points},
    {"wall game over",
     [](int count) {
         return TranslateGameMessage(std::string(WallGameOverPrefix) + std::to_string(count) +
                                         std::string(GameOverSuffix),
                                     &Translations::Text);
     },
     &Language::Points},
    {"new game news",
     [](int count) { return NewGameNews(WorthAnApple(count), &Translations::Text); },
     &Language::PointsAnApple},
    {"level news",
     [](int count) {
         CounterReading after = WorthAnApple(count);
         after.GrowthPerApple += GrowthStep;
         return TickNews(WorthAnApple(count - 1), after, &Translations::Text);
     },
     &Language::PointsAnApple},
    {"board",
     [](int count) {
         return DescribeBoard(SnakeOfLength(count), NewGameLives, &Translations::Text);
     },
     &Language::Cells, 1},
};

class PluralFormsTest : public testing::TestWithParam<Language> {
protected:
    void SetUp() override { ASSERT_TRUE(Translations::Load(QString::fromUtf8(GetParam().Name))); }
    void TearDown() override { Translations::LoadForDesktop(); }
};

TEST_P(PluralFormsTest, EachCountMeetsItsNounInTheLanguagesForm) {
    const Language& language = GetParam();
    for (const CountedText& text : CountedTexts) {
        const std::vector<std::string>& nouns = language.*text.Nouns;
        for (std::size_t index = 0; index < Counts.size(); ++index) {
            const int count = Counts[index];
            if (count < text.Least) {
                continue;
            }
            const std::string said = text.Say(count);
            const std::string expected =
                std::to_string(count) + " " + nouns.at(language.Forms[index]);
            // The noun whole: "1 Punkt" is not found in "1 Punkte".
            const bool found = said.find(expected + " ") != std::string::npos ||
                               said.find(expected + ",") != std::string::npos ||
                               said.find(expected + ".") != std::string::npos;
            EXPECT_TRUE(found) << text.Name << " at " << count << ": expected \"" << expected
                               << "\" in \"" << said << "\"";
        }
    }
}

// A text's length in characters rather than bytes.
std::size_t CharactersOf(const std::string& text) {
    std::size_t characters = 0;
    for (const char byte : text) {
        characters += (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return characters;
}

// Some two seconds of speech even at a two-digit level (32 characters); the first change of
// level said with its role word before a snake sent off at Slow reaches the far wall (25 cells at
// 160 ms); New Game's news in one sentence with one colon.
TEST_P(PluralFormsTest, TheNewsIsShortAndOneSentence) {
    constexpr std::int64_t FallAtSlow = 25 * 160;
    CounterReading after = WorthAnApple(13);
    after.GrowthPerApple = NewGameGrowth + 11 * GrowthStep;
    const std::string level = TickNews(WorthAnApple(12), after, &Translations::Text);
    EXPECT_LE(CharactersOf(level), 32U) << level;
    CounterReading second = WorthAnApple(2);
    second.GrowthPerApple = NewGameGrowth + GrowthStep;
    const std::string firstChange = TickNews(WorthAnApple(1), second, &Translations::Text);
    EXPECT_LE(AnnouncementPacer::SpeakingMillis(std::string(CharactersOf(firstChange), 'x')),
              FallAtSlow)
        << firstChange;
    for (const int points : {1, 3}) {
        const std::string newGame = NewGameNews(WorthAnApple(points), &Translations::Text);
        EXPECT_EQ(newGame.find(':'), newGame.rfind(':')) << newGame;
        EXPECT_EQ(newGame.find('.'), newGame.size() - 1) << newGame;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PluralFormsTest, testing::ValuesIn(Languages),
                         [](const testing::TestParamInfo<Language>& info) {
                             return *info.param.Name == '\0' ? std::string("en")
                                                             : std::string(info.param.Name);
                         });

} // namespace
} // namespace quibbit
