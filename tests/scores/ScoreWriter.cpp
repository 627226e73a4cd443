// A game's worth of scores from a process of its own, for the tests that kill it mid-write or
// run two at once.
//   score-writer record FILE FIRST COUNT STEP   records scores FIRST, FIRST+STEP, ... at Fast,
//                                               in an order shuffled by FIRST
//   score-writer loop FILE                      records ever higher scores for ever
//   score-writer check FILE [TOP...]            exits 0 when FILE reads whole, and holds each
//                                               TOP score at Fast
#include "scores/ScoreFile.h"
#include "scores/ScoreStore.h"

#include <QFile>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

using namespace quibbit;

namespace {

int Record(const QString& path, long first, long count, long step) {
    std::vector<long> scores(static_cast<std::size_t>(count));
    std::iota(scores.begin(), scores.end(), 0);
    std::shuffle(scores.begin(), scores.end(), std::mt19937(static_cast<unsigned>(first)));
    ScoreStore store(path);
    ScoreTable current;
    for (const long index : scores) {
        const long score = first + index * step;
        store.Record(0, {"writer " + std::to_string(first), score, 1, 1, score}, current);
    }
    return 0;
}

int Loop(const QString& path) {
    ScoreStore store(path);
    ScoreTable current;
    std::mt19937 randoms(std::random_device{}());
    for (;;) {
        // The clock in milliseconds: each score beats every earlier one, so every round writes.
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        const auto speed = static_cast<int>(randoms() % SpeedItemCount);
        store.Record(speed, {"looping writer", now, 1, 1, now / 1000}, current);
    }
}

int Check(const QString& path, int argc, char* argv[]) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        return 1;
    }
    const QByteArray bytes = file.readAll();
    const ParsedScores parsed = ParseScores(bytes.toStdString());
    if (!parsed.Table.has_value()) {
        std::fprintf(stderr, "not whole: %s\n", parsed.Problem.c_str());
        return 1;
    }
    for (int index = 3; index < argc; ++index) {
        const long top = std::strtol(argv[index], nullptr, 10);
        const auto& kept = parsed.Table->Entries(0);
        if (std::none_of(kept.begin(), kept.end(),
                         [top](const ScoreEntry& entry) { return entry.Score == top; })) {
            std::fprintf(stderr, "score %ld is missing\n", top);
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string mode = argc > 2 ? argv[1] : "";
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (mode == "record" && argc == 6) {
        return Record(path, std::atol(argv[3]), std::atol(argv[4]), std::atol(argv[5]));
    }
    if (mode == "loop") {
        return Loop(path);
    }
    if (mode == "check") {
        return Check(path, argc, argv);
    }
    std::fprintf(stderr, "usage: score-writer record|loop|check FILE ...\n");
    return 2;
}
