/*
 * Judges each event the fake window reports against the event before it, returning the first
 * broken promise as text. Check runs the steps in a fixed order: controls on the raw window, a
 * fresh snapshot into After, the dots the event plotted, the rules for the kind of event named by
 * LastEvent, then body, new apple and board image while a game is running or paused. Before and
 * After are swapped at the end, so each event is compared with the state the previous check left.
 * BoardStarted and BodyCells persist across checks; everything else is read from the window's log
 * and state each time.
 */
#include "fakes/WindowInvariants.h"

#include "game/HeadingStep.h"
#include "platform/Conversions.h"

#include <algorithm>

namespace quibbit::fakes {

namespace {

using Cell = std::pair<int, int>;
using Event = FakeMainWindow::Event;

std::string At(int x, int y) {
    return " at " + std::to_string(x) + "," + std::to_string(y);
}

std::string Number(double value) {
    return RealToText(value);
}

// Accepts an optional leading minus and then at least one digit: "-12" gives first 1 and passes,
// while "-", "" and "1.5" fail.
bool PlainDecimal(const std::string& text) {
    std::size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
    return text.size() > first && text.find_first_not_of("0123456789", first) == std::string::npos;
}

// Collects every message box call in the event's log in logged order, so callers can count them
// and read the first.
std::vector<MessageCall> Boxes(const CallLog& log) {
    std::vector<MessageCall> boxes;
    for (const Call& call : log) {
        if (const auto* box = std::get_if<MessageCall>(&call)) {
            boxes.push_back(*box);
        }
    }
    return boxes;
}

// Counts ClearCall entries, each of which is a fresh board in this event.
int Resets(const CallLog& log) {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [](const Call& call) {
        return std::holds_alternative<ClearCall>(call);
    }));
}

// Yields the first checked speed item; with none checked it yields SpeedItemCount, but
// CheckControls has already required exactly one by the time callers use it.
int CheckedIndex(const std::array<bool, SpeedItemCount>& checked) {
    return static_cast<int>(std::find(checked.begin(), checked.end(), true) - checked.begin());
}

} // namespace

// The first snapshot is taken at construction, so the first Check has a Before to compare against.
WindowInvariants::WindowInvariants(const FakeMainWindow& window) : Observed(window) {
    Take(Before);
}

void WindowInvariants::Rebase() {
    Take(Before);
}

// Into a snapshot whose body keeps its capacity from event to event.
void WindowInvariants::Take(Snapshot& now) const {
    const GameState& state = Observed.State;
    // The counters are read back from the label texts; CheckControls has already confirmed they
    // are plain decimals before Check takes this snapshot.
    now.Apples = TextToReal(Observed.lblApples.Text);
    now.Lives = TextToReal(Observed.lblLives.Text);
    now.Score = TextToReal(Observed.lblScore.Text);
    now.Interval = Observed.tmrMove.Interval;
    now.Playing = Observed.tmrMove.Running;
    now.Paused = state.Paused == FlagSet;
    for (std::size_t index = 0; index < now.SpeedChecked.size(); ++index) {
        now.SpeedChecked[index] = Observed.mnuSpeed[index].Checked;
    }
    now.Head = {state.HeadX, state.HeadY};
    now.Direction = state.Direction;
    now.Apple = {state.AppleX, state.AppleY};
    now.PointsPerApple = state.PointsPerApple;
    now.GrowthPerApple = state.GrowthPerApple;
    // Clamping keeps the copy between 0 and TrailSlots slots even when SnakeLength is negative or
    // too large; CheckBody reports such a length separately.
    const int length = std::clamp<int>(state.SnakeLength, 0, TrailSlots);
    now.Body.clear();
    for (int slot = 0; slot < length; ++slot) {
        now.Body.emplace_back(state.TrailX[slot], state.TrailY[slot]);
    }
}

std::optional<std::string> WindowInvariants::Check() {
    // Once any event has drawn a fresh board this stays true, so the board checks never run
    // against the window's designed state before the first New Game.
    for (const Call& call : Observed.Log) {
        BoardStarted = BoardStarted || std::holds_alternative<ClearCall>(call);
    }
    // Controls are checked before the snapshot, so later steps can rely on plain counters and
    // exactly one checked speed.
    if (auto broken = CheckControls()) {
        return broken;
    }
    Take(After);
    auto broken = CheckDots();
    if (!broken) {
        broken = CheckEvent();
    }
    // While a game runs, the board obeys the rules; after a game over it keeps its last,
    // crashed drawing.
    if (!broken && BoardStarted && (Observed.tmrMove.Running || After.Paused)) {
        broken = CheckBody();
        if (!broken) {
            broken = CheckNewApple();
        }
        if (!broken) {
            broken = CheckBoardImage();
        }
    }
    // After becomes the next Before; the old Before is overwritten by the next Take, and its Body
    // vector keeps its capacity.
    std::swap(Before, After);
    return broken;
}

std::optional<std::string> WindowInvariants::CheckControls() const {
    for (const FakeLabel* counter : {&Observed.lblApples, &Observed.lblLives, &Observed.lblScore}) {
        if (!PlainDecimal(counter->Text)) {
            return "counter text is not a plain decimal integer: \"" + counter->Text + "\"";
        }
    }
    // The counters passed PlainDecimal above, so converting them to reals loses nothing here.
    const double lives = TextToReal(Observed.lblLives.Text);
    if (lives < 0 || lives > NewGameLives) {
        return "lives outside 0 to 3: " + Observed.lblLives.Text;
    }
    const double apples = TextToReal(Observed.lblApples.Text);
    if (apples < 0 || apples >= ApplesPerLevel) {
        return "apples outside 0 to 24: " + Observed.lblApples.Text;
    }
    if (Observed.tmrMove.Interval < MinimumInterval) {
        return "interval below 50 ms: " + std::to_string(Observed.tmrMove.Interval);
    }
    // Playing: timer running, steering on, speeds locked. No game: the reverse.
    const bool playing = Observed.tmrMove.Running;
    const bool paused = Observed.State.Paused == FlagSet;
    // Playing and paused must never both be true; all three of the following checks derive the
    // expected enabled state from these two flags.
    if (paused && playing) {
        return "the timer runs while paused";
    }
    if (Observed.cmdLeft.Enabled != playing || Observed.cmdRight.Enabled != playing) {
        return "steering buttons disagree with the timer";
    }
    // Paused: timer and steering stopped, speeds still locked, the Pause item checked.
    if (Observed.mnuPause.Checked != paused || Observed.mnuPause.Enabled != (playing || paused)) {
        return "the Pause item disagrees with the game";
    }
    int checked = 0;
    // Speed items must be disabled whenever a game is playing or paused, and enabled otherwise.
    for (const FakeCheckItem& speedItem : Observed.mnuSpeed) {
        if (speedItem.Enabled == (playing || paused)) {
            return "speed items disagree with the timer";
        }
        checked += speedItem.Checked ? 1 : 0;
    }
    if (checked != 1) {
        return "not exactly one speed item checked";
    }
    return std::nullopt;
}

// A head that runs into a wall is drawn where it ran, one cell past the walls at most; the
// surface clips what falls outside it. A tick draws the head, the erased tail and a new apple
// at most, besides a fresh board's start cell and apple.
std::optional<std::string> WindowInvariants::CheckDots() const {
    // Dots before the first ClearCall belong to the running board; dots after it belong to the
    // fresh board.
    int dotsBeforeReset = 0;
    int resets = 0;
    std::vector<DotCall> resetDots;
    for (const Call& call : Observed.Log) {
        resets += std::holds_alternative<ClearCall>(call) ? 1 : 0;
        const auto* dot = std::get_if<DotCall>(&call);
        if (dot == nullptr) {
            continue;
        }
        // Coordinates may run from -1 to the surface's width or height, one cell beyond the board
        // on each side, to allow a head drawn where it crashed.
        if (dot->X < -1 || dot->X > Observed.picGame.Width || dot->Y < -1 ||
            dot->Y > Observed.picGame.Height) {
            return "dot more than a cell off the board" +
                   At(static_cast<int>(dot->X), static_cast<int>(dot->Y));
        }
        if (resets == 0) {
            ++dotsBeforeReset;
        } else {
            resetDots.push_back(*dot);
        }
    }
    if (resets > 1) {
        return std::to_string(resets) + " fresh boards in one event";
    }
    // A fresh board must plot exactly two dots: the start cell in the foreground with colour 0,
    // then one non-foreground dot in the apple colour.
    if (resets == 1 &&
        (resetDots.size() != 2 || resetDots[0] != DotCall{StartColumn, StartRow, true, 0} ||
         resetDots[1].Foreground || resetDots[1].DotColour != AppleColour)) {
        return "a fresh board is not the start cell and an apple";
    }
    // Three dots at most before any reset: the new head, the erased tail and a new apple.
    if (Observed.LastEvent == Event::Tick && dotsBeforeReset > 3) {
        return "a tick plotted " + std::to_string(dotsBeforeReset) + " dots";
    }
    return std::nullopt;
}

std::optional<std::string> WindowInvariants::CheckEvent() const {
    switch (Observed.LastEvent) {
    case Event::NewGame:
        return CheckNewGame();
    case Event::Tick:
        return CheckTick();
    case Event::Pause:
        return CheckPause();
    case Event::Speed:
        // The interval must follow the checked item: index 2, for example, expects
        // SpeedIntervalBase plus twice SpeedIntervalStep.
        if (After.Interval !=
            SpeedIntervalBase + SpeedIntervalStep * CheckedIndex(After.SpeedChecked)) {
            return "the interval is not the checked speed's: " + std::to_string(After.Interval);
        }
        return CheckNoGameChange();
    case Event::None:
    case Event::Left:
    case Event::Right:
    case Event::Key:
        // Events other than a speed click must leave both the interval and the checked item
        // unchanged.
        if (After.Interval != Before.Interval || After.SpeedChecked != Before.SpeedChecked) {
            return "the speed changed with no speed item clicked";
        }
        return CheckNoGameChange();
    }
    return std::nullopt;
}

// Besides the speed, nothing but New Game and a tick changes the board, the counters and the
// controls; with no game running, nothing at all until New Game.
std::optional<std::string> WindowInvariants::CheckNoGameChange() const {
    // Any logged call at all, whether a dot, a clear or a box, counts as a change here.
    if (!Observed.Log.empty()) {
        return "the board or a box changed with no New Game and no tick";
    }
    if (After.Apples != Before.Apples || After.Lives != Before.Lives ||
        After.Score != Before.Score) {
        return "a counter changed with no New Game and no tick";
    }
    if (After.Playing != Before.Playing || After.Paused != Before.Paused) {
        return "the game started or stopped with no New Game and no tick";
    }
    // While paused, steering must not change the stored direction either.
    if (Before.Paused && After.Direction != Before.Direction) {
        return "the snake turned while paused";
    }
    return std::nullopt;
}

// Pause holds the game still and lets it go on, exactly as it was.
std::optional<std::string> WindowInvariants::CheckPause() const {
    if (!Before.Playing && !Before.Paused) {
        return "Pause with no game running";
    }
    // After a pause click the paused flag must have flipped and exactly one of playing or paused
    // must be true.
    if (After.Paused == Before.Paused || After.Playing == After.Paused) {
        return "Pause did not toggle between paused and running";
    }
    if (After.Interval != Before.Interval || After.Head != Before.Head ||
        After.Direction != Before.Direction || After.Apple != Before.Apple ||
        After.Body != Before.Body) {
        return "Pause moved the snake, the apple or the speed";
    }
    if (!Observed.Log.empty() || After.Apples != Before.Apples || After.Lives != Before.Lives ||
        After.Score != Before.Score) {
        return "Pause changed the board or a counter";
    }
    return std::nullopt;
}

std::optional<std::string> WindowInvariants::CheckNewGame() const {
    if (After.Apples != NewGameApples || After.Lives != NewGameLives ||
        After.Score != NewGameScore) {
        return "New Game left counters at " + Number(After.Apples) + ", " + Number(After.Lives) +
               ", " + Number(After.Score);
    }
    // New Game must leave the game playing and unpaused, with exactly one fresh board and no
    // message box.
    if (!After.Playing || After.Paused || Resets(Observed.Log) != 1 ||
        !Boxes(Observed.Log).empty()) {
        return "New Game did not start a fresh board";
    }
    if (After.Interval != Before.Interval) {
        return "New Game changed the interval";
    }
    const int speed = CheckedIndex(After.SpeedChecked);
    // Points per apple is looked up by the checked speed's index, so a speed chosen before New
    // Game sets the value for the whole game.
    if (After.PointsPerApple != PointsPerAppleBySpeed[speed] ||
        After.GrowthPerApple != NewGameGrowth) {
        return "New Game set points per apple " + std::to_string(After.PointsPerApple) +
               " and growth " + std::to_string(After.GrowthPerApple);
    }
    return std::nullopt;
}

std::optional<std::string> WindowInvariants::CheckTick() const {
    if (!Before.Playing) {
        return "a tick with no game running";
    }
    // A bite is the head entering a cell of the body it had, the cell its tail leaves included;
    // the bite is judged first.
    const HeadingStep step = StepFor(Before.Direction);
    // The expected head is one step from the previous head in the previous direction; a turn made
    // since the last tick is already part of Before.Direction.
    const Cell head{Before.Head.first + step.Columns, Before.Head.second + step.Rows};
    const bool bite = std::find(Before.Body.begin(), Before.Body.end(), head) != Before.Body.end();
    // Open cells are columns 1 to Width - 1 and rows 1 to Height - 1; stepping onto column 0, row
    // 0 or anything beyond counts as a wall.
    const bool wall = head.first < 1 || head.first > Observed.picGame.Width - 1 ||
                      head.second < 1 || head.second > Observed.picGame.Height - 1;
    if (bite || wall) {
        return CheckLostLife(bite);
    }
    const auto boxes = Boxes(Observed.Log);
    if (!boxes.empty()) {
        return "a box with no life lost: " + boxes.front().Title;
    }
    if (After.Lives != Before.Lives) {
        return "lives went from " + Number(Before.Lives) + " to " + Number(After.Lives) +
               " with no crash";
    }
    // From here on the tick did not crash, so the head's new cell decides whether an apple was
    // eaten.
    const bool eaten = head == Before.Apple;
    const double apples = Before.Apples + (eaten ? 1 : 0);
    // Example: with Before.Apples at ApplesPerLevel - 1 and an apple eaten, apples reaches
    // ApplesPerLevel, the counter must show 0 and a fresh board must follow.
    const bool levelChange = apples >= ApplesPerLevel;
    const double score = Before.Score + (eaten ? Before.PointsPerApple : 0);
    if (After.Score != score) {
        return "score went from " + Number(Before.Score) + " to " + Number(After.Score) + " on " +
               (eaten ? "an apple" : "no apple") + " worth " +
               std::to_string(Before.PointsPerApple);
    }
    if (After.Apples != (levelChange ? 0 : apples)) {
        return "apples went from " + Number(Before.Apples) + " to " + Number(After.Apples) +
               (eaten ? " on an apple" : " on no apple");
    }
    // At a level change the interval shrinks by IntervalStep, but only while it is above
    // MinimumInterval.
    const std::int32_t interval = levelChange && Before.Interval > MinimumInterval
                                      ? Before.Interval - IntervalStep
                                      : Before.Interval;
    if (After.Interval != interval) {
        return "interval went from " + std::to_string(Before.Interval) + " to " +
               std::to_string(After.Interval) +
               (levelChange ? " at a level change" : " with no level change");
    }
    if (Resets(Observed.Log) != (levelChange ? 1 : 0)) {
        return levelChange ? "a level change with no fresh board"
                           : "a fresh board with no level change and no lost life";
    }
    // Each level change raises points and growth per apple by one step each, measured from the
    // previous event's values.
    if (levelChange && (After.PointsPerApple != Before.PointsPerApple + PointsStep ||
                        After.GrowthPerApple != Before.GrowthPerApple + GrowthStep)) {
        return "a level change set points per apple " + std::to_string(After.PointsPerApple) +
               " and growth " + std::to_string(After.GrowthPerApple);
    }
    if (!After.Playing) {
        return "the game stopped with no crash";
    }
    return std::nullopt;
}

// One life less, one box that names the crash, and a fresh board if any life is left.
std::optional<std::string> WindowInvariants::CheckLostLife(bool bite) const {
    const std::string cause = bite ? "a bite" : "a wall";
    // A crash costs exactly one life and, per the check below, leaves score and apples unchanged.
    if (After.Lives != Before.Lives - 1) {
        return cause + " took lives from " + Number(Before.Lives) + " to " + Number(After.Lives);
    }
    const auto boxes = Boxes(Observed.Log);
    if (boxes.size() != 1) {
        return cause + " showed " + std::to_string(boxes.size()) + " boxes";
    }
    if (After.Score != Before.Score || After.Apples != Before.Apples) {
        return cause + " changed the score or the apples";
    }
    const MessageCall& box = boxes.front();
    MessageCall expected;
    // With lives left the box depends only on the cause; on the last life the game-over prompt
    // embeds the score label's text as it stands after this event.
    if (After.Lives > 0) {
        expected = bite ? MessageCall{std::string(BitePrompt), std::string(BiteTitle)}
                        : MessageCall{std::string(WallPrompt), std::string(WallTitle)};
    } else {
        expected.Title = GameOverTitle;
        expected.Prompt = std::string(bite ? BiteGameOverPrefix : WallGameOverPrefix) +
                          Observed.lblScore.Text + std::string(GameOverSuffix);
    }
    if (box != expected) {
        return cause + " showed \"" + box.Title + "\": \"" + box.Prompt + "\"";
    }
    const bool lastLife = After.Lives <= 0;
    // The timer must stop exactly when lives reach 0 or below, and keep running otherwise.
    if (After.Playing == lastLife) {
        return lastLife ? "the game runs on after its last life"
                        : "the game stopped with lives left";
    }
    // A lost life with lives left redraws the board once; game over keeps the crashed drawing, so
    // no clear is allowed.
    if (Resets(Observed.Log) != (lastLife ? 0 : 1)) {
        return lastLife ? "game over cleared the board" : "a lost life with no fresh board";
    }
    if (After.Interval != Before.Interval) {
        return cause + " changed the interval";
    }
    return std::nullopt;
}

std::optional<std::string> WindowInvariants::CheckBody() {
    const GameState& state = Observed.State;
    // The length must be between 1 and MaxLength, which also keeps the slot loops below within the
    // trail.
    if (state.SnakeLength < 1 || state.SnakeLength > state.MaxLength) {
        return "snake length " + std::to_string(state.SnakeLength) + " outside 1 to " +
               std::to_string(state.MaxLength);
    }
    if (state.TrailX[0] != state.HeadX || state.TrailY[0] != state.HeadY) {
        return "slot 0 is not the head";
    }
    // The body lies on the board, the start cell on the wall row included.
    const int columns = static_cast<int>(Observed.picGame.Width);
    const int rows = static_cast<int>(Observed.picGame.Height);
    std::vector<char>& taken = BodyCells;
    // BodyCells is reused from check to check; assign resizes it to the surface and zeroes every
    // cell.
    taken.assign(static_cast<std::size_t>(columns * rows), 0);
    for (int slot = 0; slot < state.SnakeLength; ++slot) {
        const int x = state.TrailX[slot];
        const int y = state.TrailY[slot];
        if (x < 0 || x >= columns || y < 0 || y >= rows) {
            return "body cell off the board in slot " + std::to_string(slot) + At(x, y);
        }
        // Row-major index: with 40 columns, cell (3, 2) maps to 2 * 40 + 3 = 83.
        const auto cell = static_cast<std::size_t>(y * columns + x);
        if (taken[cell] != 0) {
            return "body cell repeated in slot " + std::to_string(slot);
        }
        taken[cell] = 1;
    }
    return std::nullopt;
}

std::optional<std::string> WindowInvariants::CheckNewApple() const {
    // An apple placed after eating, with no fresh board in the same event.
    bool reset = false;
    bool placed = false;
    for (const Call& call : Observed.Log) {
        reset = reset || std::holds_alternative<ClearCall>(call);
        const auto* dot = std::get_if<DotCall>(&call);
        placed = placed || (dot != nullptr && !dot->Foreground && dot->DotColour == AppleColour);
    }
    // A new apple only needs checking when one was plotted without a fresh board; a fresh board
    // places its own apple.
    if (reset || !placed) {
        return std::nullopt;
    }
    const GameState& state = Observed.State;
    // The loop runs to SnakeLength inclusive, so the trail slot just past the body is checked as
    // well.
    for (int slot = 0; slot <= state.SnakeLength; ++slot) {
        if (state.TrailX[slot] == state.AppleX && state.TrailY[slot] == state.AppleY) {
            return "new apple on trail slot " + std::to_string(slot);
        }
    }
    return std::nullopt;
}

// Runs after CheckBody: the body's cells are distinct.
std::optional<std::string> WindowInvariants::CheckBoardImage() const {
    const GameState& state = Observed.State;
    const FakeSurface& board = Observed.picGame;
    for (int slot = 0; slot < state.SnakeLength; ++slot) {
        if (board.ColourAt(state.TrailX[slot], state.TrailY[slot]) != board.Foreground) {
            return "a body cell is not shown in the snake colour" +
                   At(state.TrailX[slot], state.TrailY[slot]);
        }
    }
    // Because CheckBody has made the body cells distinct, the count of foreground points must
    // equal the length exactly; any extra means snake colour left off the body.
    if (board.PointsShowing(board.Foreground) != static_cast<std::size_t>(state.SnakeLength)) {
        return "snake colour off the body";
    }
    // The apple is only looked for when its position differs from the no-apple column or row.
    if ((state.AppleX != NoAppleColumn || state.AppleY != NoAppleRow) &&
        board.ColourAt(state.AppleX, state.AppleY) != AppleColour) {
        return "the apple is not shown" + At(state.AppleX, state.AppleY);
    }
    return std::nullopt;
}

} // namespace quibbit::fakes
