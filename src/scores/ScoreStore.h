#pragma once

#include "scores/ScoreTable.h"

#include <QString>
#include <optional>

namespace quibbit {

// The best-scores table on disk. Every change takes a lock file beside it, reads the file
// afresh and writes it back whole, so games that end at once each keep their entry. A file that
// cannot be read is set aside under a dated name, said so once on stderr, and play goes on with
// an empty table.
class ScoreStore {
public:
    // The file in the application's data folder.
    ScoreStore();
    explicit ScoreStore(QString filePath);

    static QString DefaultPath();

    ScoreTable Load();
    // Enters the game, writes the table and gives its place; nothing when it does not enter.
    // The table as it now stands comes back in current; a table that cannot be written is
    // said so on stderr and still shown.
    std::optional<int> Record(int speed, const ScoreEntry& entry, ScoreTable& current);
    // Names an entry already in the table anew; false when it is gone.
    bool Rename(int speed, const ScoreEntry& entry, const std::string& name, ScoreTable& current);

private:
    template <typename Change> bool ChangeUnderLock(Change change, ScoreTable& current);
    // The table on disk, an empty one when there is no file yet; nothing, with the reason in
    // problem, when the file cannot be read as one.
    std::optional<ScoreTable> ReadFile(QString& problem);
    void SetAside(const QString& problem);
    bool WriteFile(const ScoreTable& table);

    QString FilePath;
};

} // namespace quibbit
