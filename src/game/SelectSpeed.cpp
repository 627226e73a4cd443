/*
 * Maps a speed item to its timer interval by a linear step and leaves that item the only one
 * checked.
 */
#include "game/SelectSpeed.h"

namespace quibbit {

void SelectSpeed(GameControls& controls, std::int16_t index) {
    if (index < 0 || index >= SpeedItemCount) {
        return; // No such item raises a click.
    }
    // Index 0 gives the base interval; each later item adds one step.
    auto interval = static_cast<std::int16_t>(index * SpeedIntervalStep + SpeedIntervalBase);
    controls.tmrMove.SetTimerInterval(interval);
    for (CheckItem* speedItem : controls.mnuSpeed) {
        speedItem->SetCheckMark(false);
    }
    controls.mnuSpeed[index]->SetCheckMark(true);
}

} // namespace quibbit
