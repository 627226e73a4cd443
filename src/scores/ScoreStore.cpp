/*
 * Keeps the best-scores table in one file, with a lock file beside it shared by every game that
 * runs at once. Load reads the file, taking the lock when it can. Record and Rename go through
 * ChangeUnderLock, which re-reads the file, applies the change to that fresh copy, hands the
 * result back through current and writes it whole. A file that cannot be read is renamed aside and
 * replaced by an empty table. Every problem is only reported on stderr; the game goes on.
 */
#include "scores/ScoreStore.h"

#include "scores/ScoreFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace quibbit {

namespace {

// Long enough for another game's write to finish; a lock left by a killed game is taken over
// at once, since its process is gone.
constexpr int LockWaitMs = 5000;

// The message is converted to the local 8-bit encoding for the terminal.
void Warn(const QString& message) {
    std::fprintf(stderr, "quibbit: %s\n", message.toLocal8Bit().constData());
}

// Closes the descriptor on every way out.
class Descriptor {
public:
    // Owns the number; a negative one, from a failed open, is never closed. Copying is deleted so
    // no descriptor is closed twice.
    explicit Descriptor(int number) : Number(number) {}
    ~Descriptor() {
        if (Number >= 0) {
            ::close(Number);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Number;
};

} // namespace

ScoreStore::ScoreStore() : ScoreStore(DefaultPath()) {}

ScoreStore::ScoreStore(QString filePath) : FilePath(std::move(filePath)) {}

QString ScoreStore::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/scores");
}

// The lock is released when it goes out of scope. A bad file is set aside only while the lock is
// held; without the lock it stays in place and only a warning is given. An empty table is returned
// in both cases.
ScoreTable ScoreStore::Load() {
    QLockFile lock(FilePath + QStringLiteral(".lock"));
    // Reading without the lock is still safe: the file is only ever replaced whole.
    const bool locked = lock.tryLock(LockWaitMs);
    QString problem;
    std::optional<ScoreTable> table = ReadFile(problem);
    if (!table.has_value()) {
        if (locked) {
            SetAside(problem);
        } else {
            Warn(QStringLiteral("cannot read the best scores in %1 (%2)").arg(FilePath, problem));
        }
        return {};
    }
    return *table;
}

// On the paths where ChangeUnderLock cannot reach the file, the entry still goes into current in
// memory. The place returned then holds for this session, though nothing is written.
std::optional<int> ScoreStore::Record(int speed, const ScoreEntry& entry, ScoreTable& current) {
    std::optional<int> place;
    const bool kept = ChangeUnderLock(
        [&](ScoreTable& table) {
            place = table.Insert(speed, entry);
            return place.has_value();
        },
        current);
    return kept ? place : std::nullopt;
}

bool ScoreStore::Rename(int speed, const ScoreEntry& entry, const std::string& name,
                        ScoreTable& current) {
    return ChangeUnderLock([&](ScoreTable& table) { return table.Rename(speed, entry, name); },
                           current);
}

// Reading the file again under the lock keeps any entries another game wrote since this one
// loaded. Those entries replace current before the change is made.
template <typename Change> bool ScoreStore::ChangeUnderLock(Change change, ScoreTable& current) {
    const QString folder = QFileInfo(FilePath).absolutePath();
    if (!QDir().mkpath(folder)) {
        Warn(QStringLiteral("cannot make the folder %1 for the best scores").arg(folder));
        return change(current);
    }
    QLockFile lock(FilePath + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWaitMs)) {
        Warn(QStringLiteral("the best scores in %1 stay locked; this game is not kept")
                 .arg(FilePath));
        return change(current);
    }
    QString problem;
    std::optional<ScoreTable> onDisk = ReadFile(problem);
    if (!onDisk.has_value()) {
        SetAside(problem);
        // The change then starts a fresh file from an empty table.
        onDisk.emplace();
    }
    current = *onDisk;
    const bool changed = change(current);
    if (changed) {
        // Only a change that did something is written.
        WriteFile(current);
    }
    return changed;
}

std::optional<ScoreTable> ScoreStore::ReadFile(QString& problem) {
    const QByteArray path = QFile::encodeName(FilePath);
    const auto failed = [&problem](const QString& why) {
        problem = why;
        return std::nullopt;
    };
    // Not following a link, and not waiting on a pipe put in the file's place.
    const Descriptor file(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.Number < 0) {
        if (errno == ENOENT) {
            // A missing file is an empty table, not a problem.
            return ScoreTable{}; // no game kept yet
        }
        return failed(QString::fromLocal8Bit(std::strerror(errno)));
    }
    struct stat status {};
    // fstat checks the descriptor already open, so the check applies to the very file that is
    // read.
    if (::fstat(file.Number, &status) != 0 || !S_ISREG(status.st_mode)) {
        return failed(QStringLiteral("not a plain file"));
    }
    std::string text;
    char buffer[4096];
    // One byte past the largest file is enough to know it is too large.
    while (text.size() <= MaxScoreFileBytes) {
        const ssize_t count = ::read(file.Number, buffer, sizeof buffer);
        // A read cut short by a signal is simply tried again.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return failed(QString::fromLocal8Bit(std::strerror(errno)));
        }
        if (count == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
    ParsedScores parsed = ParseScores(text);
    if (!parsed.Table.has_value()) {
        return failed(QString::fromStdString(parsed.Problem));
    }
    return parsed.Table;
}

void ScoreStore::SetAside(const QString& problem) {
    // The name is the file's path plus ".broken-" and the UTC time down to milliseconds, so each
    // set-aside gets a name of its own.
    const QString aside =
        FilePath + QStringLiteral(".broken-") +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    if (std::rename(QFile::encodeName(FilePath).constData(),
                    QFile::encodeName(aside).constData()) == 0) {
        Warn(QStringLiteral("cannot read the best scores in %1 (%2); kept as %3, starting afresh")
                 .arg(FilePath, problem, aside));
    } else {
        Warn(QStringLiteral("cannot read the best scores in %1 (%2), nor set it aside (%3); "
                            "starting afresh")
                 .arg(FilePath, problem, QString::fromLocal8Bit(std::strerror(errno))));
    }
}

bool ScoreStore::WriteFile(const ScoreTable& table) {
    // QSaveFile writes to a temporary file and renames it over the path on commit, so readers see
    // the old file or the new one whole.
    QSaveFile file(FilePath);
    if (!file.open(QIODevice::WriteOnly)) {
        Warn(QStringLiteral("cannot write the best scores in %1: %2")
                 .arg(FilePath, file.errorString()));
        return false;
    }
    // The names are the player's own business.
    ::fchmod(file.handle(), S_IRUSR | S_IWUSR);
    const std::string text = SerialiseScores(table);
    file.write(text.data(), static_cast<qint64>(text.size()));
    // commit() also reports an earlier failed write, and it leaves the old file untouched when it
    // fails.
    if (!file.commit()) {
        Warn(QStringLiteral("cannot write the best scores in %1: %2")
                 .arg(FilePath, file.errorString()));
        return false;
    }
    return true;
}

} // namespace quibbit
