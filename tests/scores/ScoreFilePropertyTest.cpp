#include "ScoreGenerators.h"
#include "scores/ScoreFile.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

namespace quibbit {
namespace {

RC_GTEST_PROP(ScoreFileProperty, AValidTableComesBackWhole, ()) {
    const ScoreTable table = *ValidTables();
    const ParsedScores parsed = ParseScores(SerialiseScores(table));
    RC_ASSERT(parsed.Table.has_value());
    RC_ASSERT(*parsed.Table == table);
}

// Random bytes and damaged files: read or rejected, never a crash, and what is read is a table
// the game could have written, which reads back the same.
void ReadsAsATableOrNotAtAll(const std::string& text) {
    const ParsedScores parsed = ParseScores(text);
    if (!parsed.Table.has_value()) {
        RC_ASSERT(!parsed.Problem.empty());
        return;
    }
    for (int speed = 0; speed < SpeedItemCount; ++speed) {
        RC_ASSERT(parsed.Table->Entries(speed).size() <= std::size_t(KeptPerSpeed));
        for (const ScoreEntry& entry : parsed.Table->Entries(speed)) {
            RC_ASSERT(entry.Name == CleanName(entry.Name));
            RC_ASSERT(entry.Score > 0);
        }
    }
    RC_ASSERT(ParseScores(SerialiseScores(*parsed.Table)).Table == parsed.Table);
}

RC_GTEST_PROP(ScoreFileProperty, RandomBytesNeverBreakTheReader, (const std::string& bytes)) {
    ReadsAsATableOrNotAtAll(bytes);
    ReadsAsATableOrNotAtAll(std::string(ScoreFileHeader) + "\n" + bytes);
}

RC_GTEST_PROP(ScoreFileProperty, DamagedFilesNeverBreakTheReader, ()) {
    ReadsAsATableOrNotAtAll(*MutatedFiles());
}

} // namespace
} // namespace quibbit
