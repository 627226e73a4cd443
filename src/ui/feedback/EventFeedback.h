#pragma once

#include "game/GameState.h"
#include "game/LifeLoss.h"
#include "platform/SoundCue.h"
#include "sound/CuePlanner.h"
#include "ui/accessibility/AnnouncementPacer.h"
#include "ui/accessibility/CounterNews.h"
#include "ui/languages/Translator.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quibbit {

// A sentence for a screen reader to say away from the focus, and what it is about.
struct News {
    std::string Text;
    AnnouncementTopic Topic = AnnouncementTopic::Counters;

    bool operator==(const News&) const = default;
};

// What follows an event for the player beyond the board: the sounds to play, and the news.
struct Aftermath {
    std::vector<SoundCue> Sounds;
    std::optional<News> Told;
    // Set when what is waiting to be said no longer holds.
    bool DropsWaitingNews = false;
};

// The moment before a tick, as much of it as anyone will hear about: the rules' state while
// Sound is on, the counters while a screen reader listens.
struct TickMoment {
    std::optional<GameState> State;
    std::optional<CounterReading> Counters;
};

// Turns each event of the game into what is heard and what is told, from the state around it.
class EventFeedback {
public:
    using CounterReader = std::function<CounterReading()>;

    explicit EventFeedback(Translator lookUp = KeepEnglish);

    void SetSoundOn(bool on) { Cues.SetSoundOn(on); }
    void SetCuesOn(bool on) { Cues.SetCuesOn(on); }
    bool IsSoundOn() const { return Cues.IsSoundOn(); }
    bool AreCuesOn() const { return Cues.AreCuesOn(); }

    // Taken just before a tick; readCounters is called only while someone listens.
    TickMoment BeforeTick(const GameState& state, bool listening,
                          const CounterReader& readCounters) const;
    // After the tick: its sounds, and the news of its counters.
    Aftermath AfterTick(const TickMoment& before, const GameState& after,
                        const CounterReader& readCounters, std::int32_t intervalMs, bool running);
    // After a key or button that may have turned the snake.
    Aftermath AfterSteer(std::int16_t before, std::int16_t after) const;
    // When a life is lost, before its box opens.
    Aftermath ForLifeLoss(const LifeLoss& loss) const;
    // After New Game: older news no longer holds.
    Aftermath AfterNewGame(const CounterReading& after);
    Aftermath AfterPause(bool paused) const;

private:
    Translator LookUp;
    CuePlanner Cues;
};

} // namespace quibbit
