/*
 * Turns game events into Aftermath records of sounds and news topics. Around a tick, BeforeTick
 * must come first: it snapshots only what will be needed, and AfterTick works only from that
 * snapshot. The cue planner is the one piece of state shared by every event, and only AfterNewGame
 * resets it. Notice builds the text of a topic later, from the game as it then stands.
 */
#include "ui/feedback/EventFeedback.h"

#include <utility>

namespace quibbit {

EventFeedback::EventFeedback(Translator lookUp) : LookUp(std::move(lookUp)) {}

TickMoment EventFeedback::BeforeTick(const GameState& state, bool listening,
                                     const CounterReader& readCounters) const {
    TickMoment moment;
    // The state is copied only while sound is on, so AfterTick plans tick sounds only then.
    if (Cues.IsSoundOn()) {
        moment.State = state;
    }
    if (listening) {
        moment.Counters = readCounters();
    }
    return moment;
}

Aftermath EventFeedback::AfterTick(const TickMoment& before, const GameState& after,
                                   const CounterReader& readCounters, std::int32_t intervalMs,
                                   bool running) {
    Aftermath aftermath;
    if (before.State.has_value()) {
        aftermath.Sounds = Cues.AfterTick(*before.State, after, intervalMs, running);
    }
    // A reading missing from the snapshot means no one was listening, so no counter news is made.
    if (before.Counters.has_value()) {
        aftermath.Told = TickTopic(*before.Counters, readCounters());
    }
    return aftermath;
}

Aftermath EventFeedback::AfterSteer(std::int16_t before, std::int16_t after) const {
    Aftermath aftermath;
    aftermath.Sounds = Cues.AfterSteer(before, after);
    // Any change of direction counts as a turn, whatever sounds the planner returns.
    aftermath.Turned = before != after;
    return aftermath;
}

Aftermath EventFeedback::ForLifeLoss(const LifeLoss& loss) const {
    return {Cues.ForLifeLoss(loss), std::nullopt};
}

Aftermath EventFeedback::AfterNewGame() {
    // The planner is reset before the New Game news, which also drops anything still waiting.
    Cues.Restart();
    Aftermath aftermath;
    aftermath.Told = AnnouncementTopic::NewGame;
    aftermath.DropsWaitingNews = true;
    return aftermath;
}

Aftermath EventFeedback::AfterPause() const {
    Aftermath aftermath;
    aftermath.Told = AnnouncementTopic::Pause;
    return aftermath;
}

Aftermath EventFeedback::Asked(AnnouncementTopic topic) const {
    Aftermath aftermath;
    aftermath.Told = topic;
    return aftermath;
}

std::string EventFeedback::Notice(AnnouncementTopic topic, const NewsState& now,
                                  bool steering) const {
    return NoticeText(topic, now, steering, LookUp);
}

} // namespace quibbit
