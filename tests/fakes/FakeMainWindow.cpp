/*
 * Drives the game's operations through a fake window. The constructor bundles its fakes into the
 * controls the rules use and sets the designed start state. Each event method records its kind,
 * refuses the event as the real window would, and otherwise runs the matching operation.
 */
#include "fakes/FakeMainWindow.h"

#include "game/MovementTick.h"
#include "game/NewGame.h"
#include "game/Pause.h"
#include "game/SelectSpeed.h"
#include "game/Steering.h"

namespace quibbit::fakes {

// Controls is built from the fakes declared before it, so it must stay declared after them.
FakeMainWindow::FakeMainWindow()
    : Controls{picGame,  tmrMove,  lblApples, lblLives,
               lblScore, cmdLeft,  cmdRight,  SpeedItemsOf(mnuSpeed),
               mnuPause, Messages, Randoms} {
    mnuPause.Enabled = false;
    tmrMove.Interval = DesignedTimerInterval;
    mnuSpeed[DesignedSpeedIndex].Checked = true;
    Randoms.SeedRandomFromClock();
}

// New Game and keys always reach the rules: nothing here checks an enabled flag for them.
bool FakeMainWindow::ClickNewGame() {
    LastEvent = Event::NewGame;
    NewGame(State, Controls);
    return true;
}

bool FakeMainWindow::ClickSpeed(int index) {
    // LastEvent is set to None first, so a refused event leaves it there.
    LastEvent = Event::None;
    if (index < 0 || index >= SpeedItemCount || !mnuSpeed[index].Enabled) {
        return false;
    }
    LastEvent = Event::Speed;
    SelectSpeed(Controls, static_cast<std::int16_t>(index));
    return true;
}

bool FakeMainWindow::ClickPause() {
    LastEvent = Event::None;
    if (!mnuPause.Enabled) {
        return false;
    }
    LastEvent = Event::Pause;
    TogglePause(State, Controls);
    return true;
}

bool FakeMainWindow::ClickLeft() {
    LastEvent = Event::None;
    if (!cmdLeft.Enabled) {
        return false;
    }
    LastEvent = Event::Left;
    TurnLeft(State);
    return true;
}

bool FakeMainWindow::ClickRight() {
    LastEvent = Event::None;
    if (!cmdRight.Enabled) {
        return false;
    }
    LastEvent = Event::Right;
    TurnRight(State);
    return true;
}

bool FakeMainWindow::PressKey(std::int16_t keyCode, std::int16_t shift) {
    LastEvent = Event::Key;
    SteerByKey(State, keyCode, shift);
    return true;
}

void FakeMainWindow::StopRecording() {
    picGame.Recording = false;
    Messages.Recording = false;
}

bool FakeMainWindow::TimerEvent() {
    LastEvent = Event::None;
    if (!tmrMove.Running) {
        return false;
    }
    LastEvent = Event::Tick;
    MovementTick(State, Controls);
    return true;
}

} // namespace quibbit::fakes
