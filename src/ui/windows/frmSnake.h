#pragma once

#include "game/GameControls.h"
#include "game/GameState.h"
#include "platform/SoundOutput.h"
#include "scores/GameTally.h"
#include "scores/ScoreTable.h"
#include "ui/feedback/EventFeedback.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QPushButton;

namespace quibbit {

class Announcer;
class ScoreStore;
class frmBestScores;
class QtBoardSurface;
class QtTimer;

// The game's main window: the board, the counters, the steering buttons, the menus and the
// movement timer, each event wired to its game operation. It deletes itself when closed.
class frmSnake : public QMainWindow {
    Q_OBJECT

public:
    // The random numbers and the sound output are the program's, and outlive the window.
    frmSnake(Random& randoms, SoundOutput& sounds, QWidget* parent = nullptr);
    ~frmSnake() override;

    // What the board shows, in words, for assistive technology; made afresh at each call.
    QString BoardDescription() const;

Q_SIGNALS:
    void InstructionsRequested();
    void AboutRequested();
    void QuitRequested();

private:
    friend class frmSnakePeer;
    struct ControlAdapters;
    class ScreenReaderWatch;

    void BuildControls();
    void BuildMenus();
    void WireEvents();
    void OnSpeedItem(int index);
    CounterReading ReadCounters() const;
    // The game as it stands, for a notice made now.
    NewsState ReadNews() const;
    void Deliver(const Aftermath& aftermath);
    void Steer(const std::function<void()>& turn);
    void RecordEndedGame();
    // The Speed menu's checked item; -1 when none is.
    int CheckedSpeed() const;
    frmBestScores& OpenBestScores();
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
    QAction* mnuSound = nullptr;
    QAction* mnuSoundCues = nullptr;
    QAction* mnuBestScores = nullptr;
    QAction* mnuQuit = nullptr;
    std::array<QAction*, SpeedItemCount> mnuSpeed{};
    QAction* mnuInstructions = nullptr;
    QAction* mnuAbout = nullptr;
    // Keys that say the counters, and where the apple is, when asked.
    QAction* actSayCounters = nullptr;
    QAction* actSayApple = nullptr;
    std::unique_ptr<QtTimer> tmrMove;
    Announcer* Announcements = nullptr;
    // The control below the menu bar that last had the keyboard, given back when the window
    // comes back with the focus stranded on the menu bar.
    QPointer<QWidget> LastClientFocus;
    QMetaObject::Connection FocusWatch;

    Random& Randoms;
    GameState State;
    // What is heard and told after each event, decided from the state around it, and where
    // the sounds are played, which starts nothing until the first cue.
    EventFeedback Feedback;
    SoundOutput& Sounds;
    // Checks Sound cues when a screen reader starts listening after the window, until the player
    // chooses for themselves.
    std::unique_ptr<ScreenReaderWatch> CuesForScreenReader;
    std::unique_ptr<ControlAdapters> Adapters;
    // The best games, as last read from disk, and what this game adds to them.
    std::unique_ptr<ScoreStore> Scores;
    ScoreTable KnownScores;
    GameTally ThisGame;
    QPointer<frmBestScores> BestScoresWindow;
    QMetaObject::Connection NameChoice;
};

} // namespace quibbit
