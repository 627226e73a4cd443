#pragma once

#include "game/GameConstants.h"

#include <QWidget>
#include <array>

class QPushButton;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;

namespace quibbit {

class ScoreTable;

// The best games at each speed, a table per speed on its own tab: rank, name, score, apples,
// level and date. A new entry's name is edited in place, and said when it is kept.
class frmBestScores : public QWidget {
    Q_OBJECT

public:
    explicit frmBestScores(QWidget* parent = nullptr);

    // Fills every speed's table and brings the given speed's forward.
    void ShowTable(const ScoreTable& table, int speed);
    // The same, with the new entry's row selected and its name open for editing.
    void ShowNewEntry(const ScoreTable& table, int speed, int rank);

Q_SIGNALS:
    // The player finished editing the new entry's name.
    void NameChosen(int speed, int rank, const QString& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Fill(const ScoreTable& table);
    void OnItemChanged(int speed, QTableWidgetItem* item);

    QTabWidget* tabSpeeds = nullptr;
    std::array<QTableWidget*, SpeedItemCount> grdScores{};
    QPushButton* cmdClose = nullptr;
    // The entry whose name may be edited; -1 when none.
    int EditedSpeed = -1;
    int EditedRank = -1;
};

} // namespace quibbit
