/*
 * Tests the name helpers for score entries: CleanName keeps only printable text and caps it at
 * MaxNameCharacters characters, NameFromAccount picks a name from an account's full-name field or
 * its login, and IsValidUtf8 checks byte sequences strictly.
 */
#include "scores/PlayerName.h"

#include <gtest/gtest.h>
#include <string>

namespace quibbit {
namespace {

struct NameCase {
    std::string Given;
    std::string Kept;
};

class CleanNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(CleanNameTest, KeepsPlainTextOnly) {
    EXPECT_EQ(CleanName(GetParam().Given), GetParam().Kept);
    // Cleaning must yield valid UTF-8 even from input that was not valid.
    EXPECT_TRUE(IsValidUtf8(CleanName(GetParam().Given)));
}

// Outer spaces are trimmed and inner ones kept. Control characters are removed, not replaced, so
// the words around them join, as in "tabherelinereturn". Invalid or cut-off sequences are dropped
// whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, CleanNameTest,
    testing::Values(
        NameCase{"Ada Lovelace", "Ada Lovelace"}, NameCase{"  Ada  ", "Ada"},
        NameCase{"Zoë Żółć Ёж", "Zoë Żółć Ёж"},
        NameCase{"tab\there\nline\rreturn", "tabherelinereturn"},
        NameCase{std::string("nul\0byte", 8), "nulbyte"}, NameCase{"del\x7F", "del"},
        NameCase{"c1\xC2\x85next", "c1next"},
        // Right-to-left override, isolates, marks, the line separator and a byte order mark.
        NameCase{"evil\xE2\x80\xAEgnp.exe", "evilgnp.exe"},
        NameCase{"\xE2\x81\xA6x\xE2\x81\xA9\xE2\x80\x8F\xE2\x80\xA8\xEF\xBB\xBFy", "xy"},
        NameCase{"bad\xFF\xC0\xAFutf8\xED\xA0\x80", "badutf8"}, NameCase{"cut\xE2\x82", "cut"},
        NameCase{std::string(50, 'x'), std::string(MaxNameCharacters, 'x')},
        // Forty characters of two bytes each, never cut inside one.
        NameCase{[] {
                     std::string name;
                     for (int count = 0; count < 45; ++count) {
                         name += "é";
                     }
                     return name;
                 }(),
                 [] {
                     std::string name;
                     // The cap counts characters, not bytes, so the kept text is twice
                     // MaxNameCharacters bytes long.
                     for (std::size_t count = 0; count < MaxNameCharacters; ++count) {
                         name += "é";
                     }
                     return name;
                 }()},
        NameCase{"\x01\x02", ""}));

TEST(PlayerNameTest, TheAccountsFullNameBeforeAnyCommaElseTheLogin) {
    // The full name is the text before the first comma; when that is empty, the login is used. The
    // full name is cleaned too, so the last case keeps only "[31m".
    EXPECT_EQ(NameFromAccount("Ada Lovelace,Room 1,555,", "ada"), "Ada Lovelace");
    EXPECT_EQ(NameFromAccount("Ada Lovelace", "ada"), "Ada Lovelace");
    EXPECT_EQ(NameFromAccount(",Room 1", "ada"), "ada");
    EXPECT_EQ(NameFromAccount("", "ada"), "ada");
    EXPECT_EQ(NameFromAccount(" \x1B[31m", "ada"), "[31m");
}

TEST(PlayerNameTest, Utf8IsCheckedStrictly) {
    // Characters of two, three and four bytes are accepted, and each listed sequence must be
    // refused.
    EXPECT_TRUE(IsValidUtf8("plain é € 𝄞"));
    for (const char* bad :
         {"\xC0\x80", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "\xE2\x82"}) {
        EXPECT_FALSE(IsValidUtf8(bad)) << bad;
    }
}

} // namespace
} // namespace quibbit
