#include "fakes/FakeMainWindow.h"

#include "game/MovementTick.h"
#include "game/NewGame.h"
#include "game/SelectSpeed.h"
#include "game/Steering.h"

namespace quibbit::fakes {

FakeMainWindow::FakeMainWindow()
    : Controls{picGame,  tmrMove, lblApples, lblLives,
               lblScore, cmdLeft, cmdRight,  SpeedItemsOf(mnuSpeed),
               Messages, Randoms} {
    tmrMove.Interval = DesignedTimerInterval;
    mnuSpeed[DesignedSpeedIndex].Checked = true;
    Randoms.SeedRandomFromClock();
}

bool FakeMainWindow::ClickNewGame() {
    NewGame(State, Controls);
    return true;
}

bool FakeMainWindow::ClickSpeed(int index) {
    if (index < 0 || index >= SpeedItemCount || !mnuSpeed[index].Enabled) {
        return false;
    }
    SelectSpeed(Controls, static_cast<std::int16_t>(index));
    return true;
}

bool FakeMainWindow::ClickLeft() {
    if (!cmdLeft.Enabled) {
        return false;
    }
    TurnLeft(State);
    return true;
}

bool FakeMainWindow::ClickRight() {
    if (!cmdRight.Enabled) {
        return false;
    }
    TurnRight(State);
    return true;
}

bool FakeMainWindow::PressKey(std::int16_t keyCode, std::int16_t shift) {
    SteerByKey(State, keyCode, shift);
    return true;
}

void FakeMainWindow::StopRecording() {
    picGame.Recording = false;
    Messages.Recording = false;
}

bool FakeMainWindow::TimerEvent() {
    if (!tmrMove.Running) {
        return false;
    }
    MovementTick(State, Controls);
    return true;
}

} // namespace quibbit::fakes
