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

// What follows an event for the player beyond the board: the sounds to play, and the news.
struct Aftermath {
    std::vector<SoundCue> Sounds;
    // What there is news of: its text is made when it is offered, from the game as it is then.
    std::optional<AnnouncementTopic> Told;
    // Set when what is waiting to be said no longer holds.
    bool DropsWaitingNews = false;
    // Set when the snake turned: the player is steering, and keys will cut anything long.
    bool Turned = false;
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
    Aftermath AfterNewGame();
    Aftermath AfterPause() const;
    // A key asked for the counters, or for where the apple is.
    Aftermath Asked(AnnouncementTopic topic) const;

    // The text of a notice on topic, made from the game as it stands now; empty once it no
    // longer holds.
    std::string Notice(AnnouncementTopic topic, const NewsState& now, bool steering) const;

private:
    Translator LookUp;
    CuePlanner Cues;
};

} // namespace quibbit
