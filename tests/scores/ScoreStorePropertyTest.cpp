/*
 * Property tests that write bytes to a fresh temporary file, load them through ScoreStore, and
 * compare the outcome with ParseScores on the same bytes. Bytes that parse must load as that exact
 * table, with nothing set aside and nothing printed. Other bytes must load as an empty table,
 * leave one "scores.broken-*" copy of the original bytes, and print a line beginning "quibbit: ".
 * Inputs are arbitrary strings, damaged serialised tables and intact ones.
 */
#include "ScoreGenerators.h"
#include "scores/ScoreStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

namespace quibbit {
namespace {

// Whatever lies on disk, loading it loses nothing: a table that reads is read whole, and a
// file that does not is found again, byte for byte, beside the new one.
ScoreTable LoadsOrKeepsAside(const std::string& bytes) {
    QTemporaryDir home;
    RC_ASSERT(home.isValid());
    const QString path = home.path() + "/scores";
    {
        QFile file(path);
        RC_ASSERT(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // ParseScores serves as the oracle: whether it yields a table decides which set of
    // expectations applies.
    const ParsedScores expected = ParseScores(bytes);
    ScoreStore store(path);
    // Capture covers only Load, so anything printed is attributed to loading.
    testing::internal::CaptureStderr();
    const ScoreTable loaded = store.Load();
    const std::string said = testing::internal::GetCapturedStderr();
    const QStringList aside = QDir(home.path()).entryList({"scores.broken-*"}, QDir::Files);
    if (expected.Table.has_value()) {
        RC_ASSERT(loaded == *expected.Table);
        RC_ASSERT(aside.isEmpty());
        RC_ASSERT(said.empty());
        return loaded;
    }
    RC_ASSERT(loaded == ScoreTable());
    RC_ASSERT(aside.size() == 1);
    QFile kept(home.path() + "/" + aside[0]);
    RC_ASSERT(kept.open(QIODevice::ReadOnly));
    RC_ASSERT(kept.readAll() == QByteArray::fromStdString(bytes));
    RC_ASSERT(said.starts_with("quibbit: "));
    return loaded;
}

RC_GTEST_PROP(ScoreStoreProperty, RandomFilesAreReadOrKeptAside, (const std::string& bytes)) {
    LoadsOrKeepsAside(bytes);
}

RC_GTEST_PROP(ScoreStoreProperty, DamagedFilesAreReadOrKeptAside, ()) {
    LoadsOrKeepsAside(*MutatedFiles());
}

RC_GTEST_PROP(ScoreStoreProperty, AValidTableIsNeverLost, ()) {
    const ScoreTable table = *ValidTables();
    // The round trip must return the generated table exactly, which also requires ParseScores to
    // accept what SerialiseScores writes.
    RC_ASSERT(LoadsOrKeepsAside(SerialiseScores(table)) == table);
}

} // namespace
} // namespace quibbit
