/*
 * Tests the translation helpers on plain strings, with fakes in place of Qt's catalogues: a table
 * translator that falls back to the source text and records the contexts asked for, spies that
 * show each source looked up, and a message box that logs its calls. The tests cover placeholder
 * filling, how counts are handled, folding any counter value into a count that plural rules can
 * read, choosing a catalogue from the system's preferred languages, and mapping the game rules'
 * English messages and help passages onto catalogue sources. No test here loads a catalogue, so
 * none depends on another's state.
 */
#include "ui/languages/Translator.h"

#include "fakes/CallLog.h"
#include "fakes/FakeMessageBox.h"
#include "fakes/TableTranslator.h"
#include "game/GameConstants.h"
#include "ui/design/GameMessages.h"
#include "ui/design/HelpTexts.h"
#include "ui/design/Passages.h"
#include "ui/design/TranslatedMessageBox.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace quibbit {
namespace {

// Each %N takes the Nth argument, counting from one, as often as it appears and in any order; the
// pattern is read once, so text put in is never rescanned, and a lone % is kept.
TEST(FillIn, PutsEachArgumentWhereItsNumberStandsInAnyOrder) {
    EXPECT_EQ(FillIn("%1: %2", {"Lives", "3"}), "Lives: 3");
    EXPECT_EQ(FillIn("%2 bei %1", {"Spalte 3", "Apfel"}), "Apfel bei Spalte 3");
    EXPECT_EQ(FillIn("%1%1", {"ab"}), "abab");
    // An argument is not read again for numbers, and a number without an argument stays.
    EXPECT_EQ(FillIn("%1 and %2", {"%2"}), "%2 and %2");
    EXPECT_EQ(FillIn("100% sure, %", {}), "100% sure, %");
}

// The count fills every %n after the lookup, whether or not the table had the text, and only %n,
// so a bare % stays; with no count, or NoCount, %n is left as written.
TEST(Translator, ALookUpWithoutCountsGivesOneFormWithTheCountFilledIn) {
    const Translator plain =
        fakes::TableTranslator(std::map<std::string, std::string>{{"%n apples", "%n Äpfel"}});
    EXPECT_EQ(plain("ctx", "%n apples", 7), "7 Äpfel");
    EXPECT_EQ(plain("ctx", "%n apples, %n left", 0), "0 apples, 0 left");
    EXPECT_EQ(plain("ctx", "%n apples"), "%n Äpfel");
    EXPECT_EQ(Translator::WithCount("%n and %n, 100%", 12), "12 and 12, 100%");
    EXPECT_EQ(Translator::WithCount("%n", Translator::NoCount), "%n");
}

TEST(PluralCount, KeepsWhatPluralRulesReadOfAnyCounterValue) {
    // Values up to 999999999 are kept; larger ones become 1000000000 plus their last six digits,
    // so 12345678921 gives 1000000000 + 678921 = 1000678921, ending in 21 as 21 does; a negative
    // counts by its size, and infinity and NaN give 1000000000.
    const std::pair<double, int> cases[] = {
        {0, 0},
        {1, 1},
        {22, 22},
        {999999999, 999999999},
        // Too large for an int: the same last digits, and never below two.
        {1e9, 1000000000},
        {12345678921.0, 1000678921},
        {1e300, 1000000000 + static_cast<int>(std::fmod(1e300, 1e6))},
        {-21, 21},
        {std::numeric_limits<double>::infinity(), 1000000000},
        {std::numeric_limits<double>::quiet_NaN(), 1000000000},
    };
    for (const auto& [value, count] : cases) {
        EXPECT_EQ(PluralCount(value), count) << value;
    }
}

// Preferred languages as the system lists them, and the catalogue expected, where an empty name
// means English.
struct ChoiceCase {
    std::vector<std::string> Wanted;
    const char* Chosen;
};

// The first wanted language that is English or has a catalogue wins: the region falls away when
// only the language is built in (de-AT, fr-CA), pt-BR matches pt_BR, pt_PT matches nothing and is
// passed over, and C, an empty list or no match all give English.
TEST(ChosenTranslation, FirstLanguageThatIsEnglishOrTranslatedDecides) {
    const std::vector<std::string> available = {"de", "fr", "pt_BR", "ru"};
    const ChoiceCase cases[] = {
        {{"de-DE", "de", "en-US"}, "de"},
        {{"de-AT"}, "de"},
        {{"en-US", "de-DE"}, ""},
        {{"en"}, ""},
        {{"C"}, ""},
        {{}, ""},
        {{"nl-NL", "fr-CA", "de"}, "fr"},
        {{"pt-BR"}, "pt_BR"},
        {{"pt_PT", "ru_RU"}, "ru"},
        {{"ja-JP"}, ""},
    };
    for (const ChoiceCase& choice : cases) {
        EXPECT_EQ(ChosenTranslation(choice.Wanted, available), choice.Chosen)
            << (choice.Wanted.empty() ? "(none)" : choice.Wanted.front());
    }
}

// Fixed texts are looked up whole; a game-over prompt is matched by prefix and suffix, looked up
// with %1 where the score was, then filled with the score as written, negative or empty.
TEST(TranslateGameMessage, KnownTextsWholeAndGameOverByPatternWithTheRulesScore) {
    const fakes::TableTranslator german({
        {"Chomp!", "Happs!"},
        {"Game Over", "Spiel vorbei"},
        {std::string(WallPrompt), "Autsch."},
        {"Chomp! That stings. At least you got %1 points.", "Happs! %1 Punkte."},
        {"Splat! That hurt. Oh well. At least you got %1 points.", "Klatsch! Punkte: %1."},
    });
    const auto gameOver = [](std::string_view prefix, const char* score) {
        return std::string(prefix) + score + std::string(GameOverSuffix);
    };
    EXPECT_EQ(TranslateGameMessage(std::string(BiteTitle), german), "Happs!");
    EXPECT_EQ(TranslateGameMessage(std::string(GameOverTitle), german), "Spiel vorbei");
    EXPECT_EQ(TranslateGameMessage(std::string(WallPrompt), german), "Autsch.");
    EXPECT_EQ(TranslateGameMessage(gameOver(BiteGameOverPrefix, "1250"), german),
              "Happs! 1250 Punkte.");
    EXPECT_EQ(TranslateGameMessage(gameOver(WallGameOverPrefix, "-30"), german),
              "Klatsch! Punkte: -30.");
    EXPECT_EQ(TranslateGameMessage(gameOver(WallGameOverPrefix, ""), german), "Klatsch! Punkte: .");
    // A text the rules never show is left alone, untranslated.
    EXPECT_EQ(TranslateGameMessage("Something else", german), "Something else");
    for (const std::string& context : german.ContextsAsked) {
        EXPECT_EQ(context, "GameMessages");
    }
}

// The form is chosen by the score the rules wrote, which itself goes in as written.
TEST(TranslateGameMessage, AsksForTheFormOfTheScore) {
    // The score picks the form as a count, with an empty score counted as 0, while the text gets
    // the score's own characters, so an empty score leaves only the space.
    std::vector<int> counts;
    const Translator counting = [&counts](const char*, const char*, int count) {
        counts.push_back(count);
        return std::string(count == 1 ? "%1 Punkt" : "%1 Punkte");
    };
    const auto gameOver = [&counting](const char* score) {
        return TranslateGameMessage(
            std::string(BiteGameOverPrefix) + score + std::string(GameOverSuffix), counting);
    };
    EXPECT_EQ(gameOver("1"), "1 Punkt");
    EXPECT_EQ(gameOver("2"), "2 Punkte");
    EXPECT_EQ(gameOver("0"), "0 Punkte");
    EXPECT_EQ(gameOver("1250"), "1250 Punkte");
    EXPECT_EQ(gameOver(""), " Punkte");
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 0, 1250, 0}));
}

// The rules keep their own English; these are the texts the translations were made from.
TEST(TranslateGameMessage, EveryTextOfTheRulesIsOneTheTranslationsKnow) {
    // Bracketing each source shows exactly what was looked up; for the game-over prompts, the
    // bracketed source with 40 filled in equals the bracketed prompt, so prefix, %1 and suffix
    // together form the catalogue's source.
    const Translator spy = [](const char*, const char* source) {
        return "[" + std::string(source) + "]";
    };
    for (std::string_view text : {BitePrompt, BiteTitle, WallPrompt, WallTitle, GameOverTitle}) {
        EXPECT_EQ(TranslateGameMessage(std::string(text), spy), "[" + std::string(text) + "]");
    }
    for (std::string_view prefix : {BiteGameOverPrefix, WallGameOverPrefix}) {
        const std::string prompt = std::string(prefix) + "40" + std::string(GameOverSuffix);
        EXPECT_EQ(TranslateGameMessage(prompt, spy), "[" + prompt + "]");
    }
}

// Both texts are translated before the single call reaches the box behind, which logs prompt then
// title.
TEST(TranslatedMessageBox, ShowsTitleAndPromptTranslatedOnTheBoxBehind) {
    fakes::CallLog log;
    fakes::FakeMessageBox shown(log);
    TranslatedMessageBox box(shown, fakes::TableTranslator({{"Splat!", "Klatsch!"},
                                                            {std::string(WallPrompt), "Autsch."}}));
    box.ShowMessage(std::string(WallPrompt), std::string(WallTitle));
    ASSERT_EQ(log.size(), 1U);
    EXPECT_EQ(log[0], fakes::Call(fakes::MessageCall{"Autsch.", "Klatsch!"}));
}

TEST(Instructions, EachPassageTranslatedWholeAndTheBreaksKept) {
    // Answers each help passage with its number, so the result shows every passage was looked up
    // whole and in order.
    const Translator numbered = [](const char*, const char* source) {
        for (std::size_t index = 0; index < help_texts::InstructionPassages.size(); ++index) {
            if (std::string_view(source) == help_texts::InstructionPassages[index]) {
                return "Passage " + std::to_string(index + 1) + ".";
            }
        }
        return std::string(source);
    };
    EXPECT_EQ(PassagesOnSeparateLines(help_texts::Instructions(numbered)),
              "Passage 1.\nPassage 2.\nPassage 3.\nPassage 4.\nPassage 5.");
    EXPECT_EQ(help_texts::Instructions().size(), 606U);
}

} // namespace
} // namespace quibbit
