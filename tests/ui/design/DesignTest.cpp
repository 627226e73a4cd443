/*
 * Tests three text helpers. PassagesOnSeparateLines splits passages at runs of spaces.
 * LoadAboutTexts builds the about window's caption, version, title and spoken title from an
 * AppIdentity. ReadAsSentences joins lines into one spoken string.
 */
#include "ui/design/AboutTexts.h"
#include "ui/design/Passages.h"

#include <gtest/gtest.h>

namespace quibbit {
namespace {

// Two or more spaces become a single line break, even a trailing run, while single spaces stay.
TEST(PassagesOnSeparateLines, TurnsRunsOfSpacesIntoLineBreaksAndKeepsSingleSpaces) {
    EXPECT_EQ(PassagesOnSeparateLines("One two." + std::string(40, ' ') + "Three."),
              "One two.\nThree.");
    EXPECT_EQ(PassagesOnSeparateLines("a  b c"), "a\nb c");
    EXPECT_EQ(PassagesOnSeparateLines("end  "), "end\n");
    EXPECT_EQ(PassagesOnSeparateLines(""), "");
}

// A fixed title and version make the about texts exact strings to compare.
class FixedIdentity : public AppIdentity {
public:
    std::string AppTitle() const override { return "Quibbit"; }
    AppVersionNumber AppVersion() const override { return {1, 0, 1}; }
};

TEST(LoadAboutTexts, CaptionVersionAndTitleComeFromTheIdentity) {
    AboutTexts texts = LoadAboutTexts(FixedIdentity());
    EXPECT_EQ(texts.Caption, "About Quibbit");
    EXPECT_EQ(texts.Version, "Version 1.0.1");
    EXPECT_EQ(texts.Title, "Quibbit");
    EXPECT_EQ(texts.SpokenTitle, "Quibbit, Version 1.0.1");
}

// A line already ending in "?" or "!" gets no extra stop, and an empty list gives an empty string.
TEST(ReadAsSentences, EndsEachLineWithAStopAndSkipsEmptyLines) {
    struct Case {
        std::vector<std::string> Lines;
        std::string Read;
    };
    for (const Case& c : std::vector<Case>{
             {{"Quibbit, Version 1.0.1", "Amusing Code Toy", "Free to copy."},
              "Quibbit, Version 1.0.1. Amusing Code Toy. Free to copy."},
             {{"Really?", "", "Yes!"}, "Really? Yes!"},
             {{}, ""},
         }) {
        EXPECT_EQ(ReadAsSentences(c.Lines), c.Read);
    }
}

} // namespace
} // namespace quibbit
