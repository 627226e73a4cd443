#include "ui/windows/frmBestScores.h"

#include "BoxCloser.h"
#include "ShownSnakeWindow.h"
#include "game/GameConstants.h"
#include "scores/PlayerName.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreStore.h"
#include "scores/ScoreTable.h"
#include "support/frmSnakePeer.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace quibbit {
namespace {

enum { NameColumn = 1, ScoreColumn = 2, ApplesColumn = 3, LevelColumn = 4 };

// The toolkit's warnings while it lives: the item views say so when a table is refilled under an
// open editor, which then belongs to no row.
class WarningsSeen {
public:
    WarningsSeen() {
        Seen().clear();
        Previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                // The offscreen platform's notices are expected.
                if (type == QtWarningMsg &&
                    !message.startsWith(QLatin1String("This plugin does not"))) {
                    Seen().push_back(message);
                }
                if (Previous != nullptr) {
                    Previous(type, context, message);
                }
            });
    }
    ~WarningsSeen() { qInstallMessageHandler(Previous); }
    WarningsSeen(const WarningsSeen&) = delete;
    WarningsSeen& operator=(const WarningsSeen&) = delete;

    static QStringList& Seen() {
        static QStringList seen;
        return seen;
    }

private:
    static inline QtMessageHandler Previous = nullptr;
};

// The main window with an empty table on disk, in the run's private home.
class frmBestScoresTest : public ShownSnakeWindow {
protected:
    void SetUp() override {
        ASSERT_TRUE(QStandardPaths::isTestModeEnabled());
        QFile::remove(ScoreStore::DefaultPath());
        ShownSnakeWindow::SetUp();
    }

    void TearDown() override {
        ShownSnakeWindow::TearDown();
        QFile::remove(ScoreStore::DefaultPath());
    }

    // A game at the given speed that scores as the counter is set, at the level the growth per
    // apple stands for, lost to the walls.
    void PlayToGameOver(int speed, const QString& score, std::int16_t growth = NewGameGrowth) {
        BoxCloser closer(frmSnakePeer::MoveTimer(*Window));
        Find<QAction>(QStringLiteral("mnuSpeed%1").arg(speed).toLatin1().constData())->trigger();
        Find<QAction>("mnuNewGame")->trigger();
        Find<QLabel>("lblScore")->setText(score);
        frmSnakePeer::Game(*Window).GrowthPerApple = growth;
        for (int life = 0; life < 3; ++life) {
            QTest::mouseClick(Find<QPushButton>("cmdLeft"), Qt::LeftButton);
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return closer.Boxes.size() == size_t(life + 1); }, 5000));
        }
        ASSERT_EQ(closer.Boxes.back().Title, "Game Over");
    }

    frmBestScores* Table() const { return Window->findChild<frmBestScores*>(); }
};

TEST_F(frmBestScoresTest, ATopScoreOpensTheTableAfterTheBoxOnItsRowWithTheNameToEdit) {
    const WarningsSeen warnings;
    PlayToGameOver(2, QStringLiteral("42"), NewGameGrowth + 2 * GrowthStep);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Table() != nullptr && Table()->isVisible(); }));
    auto* tabs = Table()->findChild<QTabWidget*>("tabSpeeds");
    EXPECT_EQ(tabs->currentIndex(), 2);
    auto* grid = Table()->findChild<QTableWidget*>("grdScores2");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), NameColumn);
    EXPECT_TRUE(grid->selectionModel()->isRowSelected(0, {}));
    EXPECT_EQ(grid->item(0, ScoreColumn)->text(), "42");
    EXPECT_EQ(grid->item(0, ApplesColumn)->text(), "0");
    EXPECT_EQ(grid->item(0, LevelColumn)->text(), "3");
    EXPECT_TRUE(grid->item(0, NameColumn)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(grid->item(0, ScoreColumn)->flags() & Qt::ItemIsEditable);
    // The editor holds the account's name; Return keeps what is typed.
    auto* editor = grid->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text().toStdString(), AccountName());
    ASSERT_TRUE(QTest::qWaitFor([editor] { return editor->hasFocus(); }));
    editor->selectAll();
    // Typed, or pasted with a direction override the table leaves out.
    editor->insert(QStringLiteral("Quinn\u202E"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits from the event loop.
    EXPECT_TRUE(QTest::qWaitFor([this] {
        return Table()->findChild<QTableWidget*>("grdScores2")->item(0, NameColumn)->text() ==
               "Quinn";
    }));
    const ScoreTable kept = ScoreStore().Load();
    ASSERT_EQ(kept.Entries(2).size(), 1U);
    EXPECT_EQ(kept.Entries(2)[0].Name, "Quinn");
    EXPECT_EQ(kept.Entries(2)[0].Score, 42);
    EXPECT_EQ(kept.Entries(2)[0].Level, 3);
    // The editor closes before the table is filled again with the kept name.
    QTest::qWait(50);
    EXPECT_EQ(WarningsSeen::Seen().join('\n').toStdString(), "");
}

// A second game ends in the table while the first one's name is still being edited: the first
// name stays as it was, and only the new row is open for editing.
TEST(frmBestScoresNewEntries, ANewEntryClosesTheNameStillBeingEdited) {
    const WarningsSeen warnings;
    frmBestScores window;
    ScoreTable table;
    const ScoreEntry first{"Ana", 30, 3, 1, 0};
    table.Insert(0, first);
    window.show();
    window.ShowNewEntry(table, 0, 0);
    auto* grid = window.findChild<QTableWidget*>("grdScores0");
    ASSERT_TRUE(QTest::qWaitFor([grid] { return grid->findChild<QLineEdit*>() != nullptr; }));
    grid->findChild<QLineEdit*>()->setText(QStringLiteral("typed"));
    const auto rank = table.Insert(0, ScoreEntry{"Ben", 50, 5, 1, 0});
    ASSERT_EQ(rank, 0);
    window.ShowNewEntry(table, 0, *rank);
    QTest::qWait(50);
    EXPECT_EQ(grid->item(1, NameColumn)->text(), "Ana");
    EXPECT_FALSE(grid->item(1, NameColumn)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(grid->item(0, NameColumn)->flags() & Qt::ItemIsEditable);
    const auto editors = grid->findChildren<QLineEdit*>();
    ASSERT_EQ(editors.size(), 1);
    EXPECT_EQ(editors[0]->text(), "Ben");
    EXPECT_EQ(WarningsSeen::Seen().join('\n').toStdString(), "");
}

TEST_F(frmBestScoresTest, AGameThatEntersNoTableOpensNothing) {
    PlayToGameOver(0, QStringLiteral("0"));
    QTest::qWait(50);
    EXPECT_EQ(Table(), nullptr);
    EXPECT_FALSE(QFile::exists(ScoreStore::DefaultPath()));
}

TEST_F(frmBestScoresTest, FileBestScoresOnCtrlBShowsEachSpeedAsAPlainTextTable) {
    QAction* item = Find<QAction>("mnuBestScores");
    EXPECT_EQ(item->text(), "&Best Scores");
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    EXPECT_TRUE(Find<QMenu>("mnuFile")->actions().contains(item));
    ScoreTable table;
    table.Insert(1, {"<b>bold</b>", 7, 2, 1, 0});
    ScoreStore().Record(1, {"<b>bold</b>", 7, 2, 1, 0}, table);
    Find<QAction>("mnuSpeed1")->trigger();
    QTest::keyClick(Window, Qt::Key_B, Qt::ControlModifier);
    ASSERT_NE(Table(), nullptr);
    EXPECT_EQ(Table()->findChild<QTabWidget*>("tabSpeeds")->currentIndex(), 1);
    auto* grid = Table()->findChild<QTableWidget*>("grdScores1");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, NameColumn)->text(), "<b>bold</b>");
    EXPECT_FALSE(grid->item(0, NameColumn)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(grid->columnCount(), 6);
    EXPECT_EQ(grid->accessibleName(), "Medium");
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Table() == nullptr; }));
}

} // namespace
} // namespace quibbit
