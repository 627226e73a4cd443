/*
 * Shows the best scores as one read-only grid per speed, each on its own tab, and lets the name of
 * a single new entry be edited in place. ShowTable and ShowNewEntry both rebuild every grid
 * through Fill, which keeps itemChanged blocked. ShowNewEntry then stores the entry's speed and
 * rank in EditedSpeed and EditedRank, makes only that name cell editable and opens its editor.
 * Each grid's itemChanged goes to OnItemChanged, which passes on only a change to that one cell
 * and emits NameChosen once the current event has finished. The rank is a row index, so
 * ShowNewEntry expects a table that already holds the entry.
 */
#include "ui/windows/frmBestScores.h"

#include "scores/ScoreTable.h"
#include "ui/scheme/ReadableScheme.h"

#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quibbit {

namespace {

// The order matches the headings list in the constructor. DateColumn is 5, so ColumnCount is 6; a
// column added after DateColumn would be left out of the count.
enum Column { RankColumn, NameColumn, ScoreColumn, ApplesColumn, LevelColumn, DateColumn };
constexpr int ColumnCount = DateColumn + 1;

// Without ItemIsEditable, the edit triggers set on each grid do nothing for these cells;
// ShowNewEntry adds the flag to one name cell only.
QTableWidgetItem* ReadOnlyItem(const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

frmBestScores::frmBestScores(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmBestScores"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Best Scores"));

    tabSpeeds = new QTabWidget(this);
    tabSpeeds->setObjectName(QStringLiteral("tabSpeeds"));
    KeepTabsReadable(*tabSpeeds->tabBar());
    // Speed index, tab index and the index into grdScores all follow this one order, which is what
    // lets ShowTable pick a tab by speed.
    const std::array<QString, SpeedItemCount> captions = {tr("&Fast"), tr("&Medium"), tr("&Slow")};
    const QStringList headings = {tr("Rank"),   tr("Name"),  tr("Score"),
                                  tr("Apples"), tr("Level"), tr("Date")};
    for (int speed = 0; speed < SpeedItemCount; ++speed) {
        auto* grid = new QTableWidget(0, ColumnCount, tabSpeeds);
        grid->setObjectName(QStringLiteral("grdScores%1").arg(speed));
        grid->setHorizontalHeaderLabels(headings);
        grid->verticalHeader()->setVisible(false);
        grid->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setTabKeyNavigation(false);
        grid->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
        // What a screen reader calls the table: the speed it belongs to, without its access key.
        grid->setAccessibleName(QString(captions[speed]).remove(QLatin1Char('&')));
        // The speed is captured by value, so each grid reports its own index.
        connect(grid, &QTableWidget::itemChanged, this,
                [this, speed](QTableWidgetItem* item) { OnItemChanged(speed, item); });
        grdScores[speed] = grid;
        tabSpeeds->addTab(grid, captions[speed]);
    }

    // Its own caption, so its access key is chosen beside the tabs' in every language.
    cmdClose = new QPushButton(tr("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabSpeeds);
    layout->addWidget(cmdClose, 0, Qt::AlignRight);
    // No larger than the screen leaves free, at any scale: the table scrolls, the Close button
    // stays in sight.
    QSize size(560, 360);
    if (const QScreen* shown = screen()) {
        size = size.boundedTo(shown->availableGeometry().size());
    }
    resize(size);
}

void frmBestScores::ShowTable(const ScoreTable& table, int speed) {
    // Resetting here ends any pending rename: with EditedSpeed at -1, no change can match in
    // OnItemChanged.
    EditedSpeed = -1;
    EditedRank = -1;
    Fill(table);
    // An out-of-range speed still fills every grid but leaves the current tab unchanged.
    if (IsSpeedIndex(speed)) {
        tabSpeeds->setCurrentIndex(speed);
    }
}

void frmBestScores::ShowNewEntry(const ScoreTable& table, int speed, int rank) {
    ShowTable(table, speed);
    QTableWidget* grid = IsSpeedIndex(speed) ? grdScores[speed] : nullptr;
    // A rank past the filled rows, such as rank 10 in a ten-row grid, leaves the plain table shown
    // with nothing open for editing.
    if (grid == nullptr || rank < 0 || rank >= grid->rowCount()) {
        return;
    }
    EditedSpeed = speed;
    EditedRank = rank;
    QTableWidgetItem* name = grid->item(rank, NameColumn);
    {
        // Setting the flag emits itemChanged, and with EditedSpeed and EditedRank already set,
        // that would emit NameChosen with the unchanged name.
        const QSignalBlocker quiet(grid);
        name->setFlags(name->flags() | Qt::ItemIsEditable);
    }
    grid->setCurrentCell(rank, NameColumn,
                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid->setFocus(Qt::OtherFocusReason);
    grid->editItem(name);
}

void frmBestScores::keyPressEvent(QKeyEvent* event) {
    // Escape closes it as it would a dialog; an open editor takes its own Escape first.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmBestScores::Fill(const ScoreTable& table) {
    const QLocale locale;
    for (int speed = 0; speed < SpeedItemCount; ++speed) {
        QTableWidget* grid = grdScores[speed];
        // Inserting items while filling must never reach OnItemChanged.
        const QSignalBlocker quiet(grid);
        const auto& entries = table.Entries(speed);
        grid->clearContents();
        grid->setRowCount(static_cast<int>(entries.size()));
        for (int row = 0; row < grid->rowCount(); ++row) {
            const ScoreEntry& entry = entries[static_cast<std::size_t>(row)];
            const auto number = [&locale](std::int64_t value) {
                return ReadOnlyItem(locale.toString(static_cast<qlonglong>(value)), Qt::AlignRight);
            };
            // Ranks count from one: row 0 shows 1.
            grid->setItem(row, RankColumn, number(row + 1));
            // Shown as plain text, never read as markup.
            grid->setItem(row, NameColumn,
                          ReadOnlyItem(QString::fromStdString(entry.Name), Qt::AlignLeft));
            grid->setItem(row, ScoreColumn, number(entry.Score));
            grid->setItem(row, ApplesColumn, number(entry.Apples));
            grid->setItem(row, LevelColumn, number(entry.Level));
            // EndedAt holds seconds since the epoch, and it is shown as a local date.
            const QDate ended = QDateTime::fromSecsSinceEpoch(entry.EndedAt).date();
            grid->setItem(
                row, DateColumn,
                ReadOnlyItem(locale.toString(ended, QLocale::ShortFormat), Qt::AlignLeft));
        }
        grid->resizeColumnsToContents();
    }
}

void frmBestScores::OnItemChanged(int speed, QTableWidgetItem* item) {
    // Every other cell is ignored, and so is every change after ShowTable has reset EditedSpeed to
    // -1.
    if (speed != EditedSpeed || item->row() != EditedRank || item->column() != NameColumn) {
        return;
    }
    // The delegate closes its editor after this returns; told at once, the window would fill the
    // table again under the open editor.
    QMetaObject::invokeMethod(
        this,
        [this, speed, rank = EditedRank, name = item->text()] {
            Q_EMIT NameChosen(speed, rank, name);
        },
        Qt::QueuedConnection);
}

} // namespace quibbit
