#pragma once

#include "fakes/CallLog.h"
#include "fakes/FakeCheckItem.h"
#include "fakes/FakeLabel.h"
#include "fakes/FakeMessageBox.h"
#include "fakes/FakeSurface.h"
#include "fakes/FakeSwitch.h"
#include "fakes/FakeTimer.h"
#include "fakes/ScriptedRandom.h"
#include "game/GameControls.h"
#include "game/GameState.h"

#include <array>
#include <cstdint>

namespace quibbit::fakes {

// The main window in its designed start state, built of fakes. The event methods behave as the
// real window does: a disabled control raises no click and a stopped timer no tick. Each
// returns whether the event reached the rules.
class FakeMainWindow {
public:
    enum class Event { None, NewGame, Speed, Left, Right, Key, Tick, Pause };

    FakeMainWindow();
    FakeMainWindow(const FakeMainWindow&) = delete;
    FakeMainWindow& operator=(const FakeMainWindow&) = delete;

    bool ClickNewGame();
    bool ClickSpeed(int index);
    bool ClickPause();
    bool ClickLeft();
    bool ClickRight();
    bool PressKey(std::int16_t keyCode, std::int16_t shift = 0);
    bool TimerEvent();
    // Keeps no record of dots and boxes from now on, for runs that only time the rules.
    void StopRecording();

    // The kind of the last event, None when it did not reach the rules.
    Event LastEvent = Event::None;
    CallLog Log;
    FakeSurface picGame{Log};
    FakeTimer tmrMove;
    FakeLabel lblApples{"0"};
    FakeLabel lblLives{"3"};
    FakeLabel lblScore{"0"};
    FakeSwitch cmdLeft;
    FakeSwitch cmdRight;
    std::array<FakeCheckItem, SpeedItemCount> mnuSpeed;
    FakeCheckItem mnuPause;
    FakeMessageBox Messages{Log};
    ScriptedRandom Randoms;

    GameState State;
    GameControls Controls;
};

} // namespace quibbit::fakes
