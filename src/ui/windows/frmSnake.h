#pragma once

#include "game/GameControls.h"
#include "game/GameState.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

class QAction;
class QLabel;
class QPushButton;

namespace quibbit {

class Announcer;
class QtBoardSurface;
struct CounterReading;
class QtTimer;

// The game's main window: the board, the counters, the steering buttons, the menus and the
// movement timer, each event wired to its game operation. It deletes itself when closed.
class frmSnake : public QMainWindow {
    Q_OBJECT

public:
    explicit frmSnake(Random& randoms, QWidget* parent = nullptr);
    ~frmSnake() override;

    // What the board shows, in words, for assistive technology; made afresh at each call.
    QString BoardDescription() const;

Q_SIGNALS:
    void InstructionsRequested();
    void AboutRequested();

private:
    friend class frmSnakePeer;
    struct ControlAdapters;

    void BuildControls();
    void BuildMenus();
    void WireEvents();
    void OnSpeedItem(int index);
    CounterReading ReadCounters() const;
    void changeEvent(QEvent* event) override;

    QLabel* Label2 = nullptr;
    QLabel* lblApples = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblLives = nullptr;
    QLabel* lblScoreMark = nullptr;
    QLabel* lblScore = nullptr;
    QtBoardSurface* picGame = nullptr;
    QPushButton* cmdLeft = nullptr;
    QPushButton* cmdRight = nullptr;
    QAction* mnuNewGame = nullptr;
    QAction* mnuPause = nullptr;
    std::array<QAction*, SpeedItemCount> mnuSpeed{};
    QAction* mnuInstructions = nullptr;
    QAction* mnuAbout = nullptr;
    std::unique_ptr<QtTimer> tmrMove;
    Announcer* Announcements = nullptr;
    // The control below the menu bar that last had the keyboard, given back when the window
    // comes back with the focus stranded on the menu bar.
    QPointer<QWidget> LastClientFocus;
    QMetaObject::Connection FocusWatch;

    Random& Randoms;
    GameState State;
    std::unique_ptr<ControlAdapters> Adapters;
};

} // namespace quibbit
