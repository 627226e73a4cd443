#include "ui/feedback/EventFeedback.h"

#include <utility>

namespace quibbit {

namespace {

std::optional<News> Tell(std::string text, AnnouncementTopic topic) {
    if (text.empty()) {
        return std::nullopt;
    }
    return News{std::move(text), topic};
}

} // namespace

EventFeedback::EventFeedback(Translator lookUp) : LookUp(std::move(lookUp)) {}

TickMoment EventFeedback::BeforeTick(const GameState& state, bool listening,
                                     const CounterReader& readCounters) const {
    TickMoment moment;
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
    if (before.Counters.has_value()) {
        aftermath.Told =
            Tell(TickNews(*before.Counters, readCounters(), LookUp), AnnouncementTopic::Counters);
    }
    return aftermath;
}

Aftermath EventFeedback::AfterSteer(std::int16_t before, std::int16_t after) const {
    return {Cues.AfterSteer(before, after), std::nullopt};
}

Aftermath EventFeedback::ForLifeLoss(const LifeLoss& loss) const {
    return {Cues.ForLifeLoss(loss), std::nullopt};
}

Aftermath EventFeedback::AfterNewGame(const CounterReading& after) {
    Cues.Restart();
    Aftermath aftermath;
    aftermath.Told = Tell(NewGameNews(after, LookUp), AnnouncementTopic::NewGame);
    aftermath.DropsWaitingNews = true;
    return aftermath;
}

Aftermath EventFeedback::AfterPause(bool paused) const {
    Aftermath aftermath;
    aftermath.Told = Tell(PauseNews(paused, LookUp), AnnouncementTopic::Pause);
    return aftermath;
}

} // namespace quibbit
