/*
 * Tests ScoreStore against real files in a per-test temporary home: recording and reading back,
 * the file mode, the default location, merging with another store's writes, and files that cannot
 * be read as a table. A parameterised suite builds each kind of hostile file at the store's path.
 * It expects Load to return empty tables, print one line, set the thing aside once, and still
 * record the next game into a plain file.
 */
#include "scores/ScoreStore.h"

#include "scores/ScoreFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace quibbit {
namespace {

const ScoreEntry Ada{"Ada", 50, 17, 1, 1'700'000'000};

// A private home for each test: nothing reaches the real one.
class ScoreStoreTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Home.isValid());
        // Both HOME and XDG_DATA_HOME point into the temporary folder, so DefaultPath resolves
        // there, as TheDefaultFileIsInTheApplicationsDataFolder checks.
        qputenv("HOME", Home.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (Home.path() + "/data").toLocal8Bit());
        Path = Home.path() + "/data/quibbit/scores";
        // The store's folder is created in advance, so the tests exercise the file itself rather
        // than a missing folder.
        ASSERT_TRUE(QDir().mkpath(Home.path() + "/data/quibbit"));
    }

    QByteArray Read(const QString& path) const {
        QFile file(path);
        // A missing or unreadable file reads as an empty array, so comparisons still run.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void Write(const QByteArray& bytes) const {
        QFile file(Path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // What lies beside the file under a dated name.
    QStringList SetAside() const {
        return QDir(QFileInfo(Path).absolutePath())
            .entryList({"scores.broken-*"}, QDir::AllEntries | QDir::System | QDir::Hidden);
    }

    QTemporaryDir Home;
    QString Path;
};

TEST_F(ScoreStoreTest, RecordsUnderAPrivateFileModeAndReadsBack) {
    ScoreStore store(Path);
    ScoreTable current;
    EXPECT_TRUE(store.Load().Entries(0).empty());
    // Record returns the place the entry took, or nullopt, and updates the caller's table.
    EXPECT_EQ(store.Record(0, Ada, current), 0);
    // Bea's 60 outranks Ada's 50, so Bea also takes place 0 and pushes Ada to index 1, which is
    // where the later check finds the renamed "Ada L.".
    EXPECT_EQ(store.Record(0, {"Bea", 60, 1, 1, 0}, current), 0);
    EXPECT_EQ(current.Entries(0).size(), 2U);
    EXPECT_EQ(store.Load(), current);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(Path).constData(), &status), 0);
    // Masking with 07777 drops the file-type bits, leaving permissions that must be owner read and
    // write only.
    EXPECT_EQ(status.st_mode & 07777, 0600U);
    EXPECT_TRUE(Read(Path).startsWith("quibbit-scores 1\n"));
    EXPECT_TRUE(store.Rename(0, Ada, "Ada L.", current));
    // A fresh store reads from disk, so this shows the rename was written and not only applied to
    // current.
    EXPECT_EQ(ScoreStore(Path).Load().Entries(0).at(1).Name, "Ada L.");
    // What does not enter leaves the file as it was.
    const QByteArray before = Read(Path);
    // A score of 0 never enters, so Record returns nullopt and the bytes on disk must not change.
    EXPECT_EQ(store.Record(0, {"Cy", 0, 0, 1, 0}, current), std::nullopt);
    EXPECT_EQ(Read(Path), before);
}

TEST_F(ScoreStoreTest, TheDefaultFileIsInTheApplicationsDataFolder) {
    EXPECT_TRUE(ScoreStore::DefaultPath().startsWith(Home.path() + "/data/"))
        << ScoreStore::DefaultPath().toStdString();
}

TEST_F(ScoreStoreTest, AnotherGamesEntryMadeMeanwhileIsKept) {
    ScoreStore mine(Path);
    // Two stores on one path each keep their own view, as two running games would.
    ScoreStore theirs(Path);
    ScoreTable myView;
    ScoreTable theirView;
    mine.Record(1, Ada, myView);
    theirs.Record(1, {"Bea", 40, 1, 1, 0}, theirView);
    // myView must end up with all three entries, so this Record takes in what the other store
    // wrote. Sorted by score, that is Ada 50, Cy 45, Bea 40, which puts Bea at index 2.
    mine.Record(1, {"Cy", 45, 1, 1, 0}, myView);
    ASSERT_EQ(myView.Entries(1).size(), 3U);
    EXPECT_EQ(myView.Entries(1)[2].Name, "Bea");
}

// A file the game cannot take as its table, and how to put it in the file's place.
struct HostileCase {
    const char* What;
    std::function<void(const QString& path)> Make;
    // Whether the same bytes must be found again in what was set aside.
    bool BytesKept;
};

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

std::function<void(const QString&)> Bytes(QByteArray bytes) {
    // The bytes are captured by value, so the returned function owns its copy.
    return [bytes](const QString& path) { WriteBytes(path, bytes); };
}

class HostileScoreFileTest : public ScoreStoreTest,
                             public testing::WithParamInterface<HostileCase> {};

TEST_P(HostileScoreFileTest, IsSetAsideWithOneLineAndPlayGoesOn) {
    GetParam().Make(Path);
    // Read only where it is a file: opening a pipe would wait for a writer.
    const QByteArray bytes = GetParam().BytesKept ? Read(Path) : QByteArray();
    ScoreStore store(Path);
    testing::internal::CaptureStderr();
    const ScoreTable loaded = store.Load();
    const std::string said = testing::internal::GetCapturedStderr();
    for (int speed = 0; speed < SpeedItemCount; ++speed) {
        EXPECT_TRUE(loaded.Entries(speed).empty());
    }
    EXPECT_TRUE(said.starts_with("quibbit: ")) << said;
    // Exactly one newline: one message per bad file, however it failed.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    const QStringList aside = SetAside();
    // The stderr text is streamed so a failure shows what the store said.
    ASSERT_EQ(aside.size(), 1) << said;
    if (GetParam().BytesKept) {
        EXPECT_EQ(Read(QFileInfo(Path).absolutePath() + "/" + aside[0]), bytes);
    }
    // The next game is kept in a plain file of its own.
    ScoreTable current;
    // Speed 2 in an empty table, so Ada must take place 0 even right after a failed load.
    EXPECT_EQ(store.Record(2, Ada, current), 0);
    EXPECT_EQ(ScoreStore(Path).Load().Entries(2).size(), 1U);
    // The new file replaces the symlink rather than writing through it. The set-aside count stays
    // at 1, so recording did not set anything else aside.
    EXPECT_FALSE(QFileInfo(Path).isSymLink());
    EXPECT_EQ(SetAside().size(), 1);
}

// This header line starts every written file, as RecordsUnderAPrivateFileModeAndReadsBack checks.
const QByteArray Header = "quibbit-scores 1\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileScoreFileTest,
    testing::Values(
        HostileCase{"truncated", Bytes(Header + "fast\t9\t3\t1"), true},
        HostileCase{"corrupt",
                    Bytes("\x7F"
                          "ELF\x02\x01\x01\x00\x00garbage"),
                    true},
        HostileCase{"wrong version", Bytes("quibbit-scores 9\nfast\t9\t3\t1\t0\tp\n"), true},
        HostileCase{"invalid UTF-8", Bytes(Header + "fast\t9\t3\t1\t0\t\xC3\x28\n"), true},
        HostileCase{"huge", Bytes(Header + QByteArray(4 * 1024 * 1024, 'x')), true},
        HostileCase{"empty", Bytes(""), true},
        HostileCase{"symlink",
                    [](const QString& path) {
                        WriteBytes(path + ".target", Header);
                        QFile::link(path + ".target", path);
                    },
                    false},
        HostileCase{"folder", [](const QString& path) { QDir().mkpath(path + "/inside"); }, false},
        HostileCase{
            "fifo",
            [](const QString& path) { ::mkfifo(QFile::encodeName(path).constData(), 0600); },
            false}),
    [](const testing::TestParamInfo<HostileCase>& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so "wrong
        // version" becomes "wrong_version".
        std::string name = info.param.What;
        for (char& letter : name) {
            letter = std::isalnum(static_cast<unsigned char>(letter)) != 0 ? letter : '_';
        }
        return name;
    });

TEST_F(ScoreStoreTest, NamesWithControlAndDirectionMarksAreReadCleaned) {
    Write(Header + "slow\t9\t3\t1\t0\t\xE2\x80\xAE"
                   "evil\x1B[2J\n");
    // The expected name shows the direction mark and the escape byte dropped and the printable
    // characters kept. The next check shows such a file is read, not set aside.
    EXPECT_EQ(ScoreStore(Path).Load().Entries(2).at(0).Name, "evil[2J");
    EXPECT_TRUE(SetAside().isEmpty());
}

TEST_F(ScoreStoreTest, UnreadableOrUnwritableFilesCostNothingButTheirOneLine) {
    // Root is not held back by file modes, so the unreadable and unwritable cases below could not
    // happen.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "file modes do not hold root back; run it as another user";
    }
    ScoreStore store(Path);
    ScoreTable current;
    store.Record(0, Ada, current);
    // With every permission removed, Load cannot read the file and must return empty tables and
    // one line.
    QFile::setPermissions(Path, {});
    testing::internal::CaptureStderr();
    EXPECT_TRUE(store.Load().Entries(0).empty());
    EXPECT_TRUE(testing::internal::GetCapturedStderr().starts_with("quibbit: "));
    const QString folder = QFileInfo(Path).absolutePath();
    // The folder loses write permission, so no new file can be created in it.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    testing::internal::CaptureStderr();
    // Shown all the same, though it cannot be kept.
    ScoreTable shown;
    // Record still returns the place and fills the caller's table: the game shows the entry even
    // when saving fails.
    EXPECT_EQ(store.Record(0, Ada, shown), 0);
    EXPECT_EQ(shown.Entries(0).size(), 1U);
    EXPECT_TRUE(testing::internal::GetCapturedStderr().starts_with("quibbit: "));
    // Write permission is restored so QTemporaryDir can remove the folder afterwards.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace
} // namespace quibbit
