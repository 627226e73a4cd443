// Random sessions with the real windows on the offscreen platform: keys and clicks go through
// the window system to the QWindow, so modality, focus and shortcuts apply as on a desktop.
// After every step the windows must show what the rules hold. A session's steps follow from its
// seed; the game's own timer may tick in between as time passes, so a replay is close, not exact.
//   QUIBBIT_WINDOW_FUZZ_SEED=n      plays only session n
//   QUIBBIT_WINDOW_FUZZ_SECONDS=s   plays sessions from a clock-chosen seed on for s seconds
//   QUIBBIT_WINDOW_FUZZ_PRESSES=0   leaves out the presses by accessible actions, as sessions
//                                   were played before they joined
#include "fakes/Autopilot.h"
#include "fakes/RecordingSoundOutput.h"
#include "fakes/ScriptedRandom.h"
#include "platform/ProjectIdentity.h"
#include "platform/qt/QtBoardSurface.h"
#include "platform/qt/QtTimer.h"
#include "support/AccessiblePress.h"
#include "support/QtBoardSurfacePeer.h"
#include "support/QtTimerPeer.h"
#include "support/frmSnakePeer.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/frmAbout.h"
#include "ui/windows/frmInstructions.h"
#include "ui/windows/frmSnake.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>
#include <array>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace quibbit {
namespace {

struct KeyStroke {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};

// What a player presses: the arrows, the shortcuts, the keys a button or a box takes, Tab, the
// menus' access keys, and a key no one handles.
const std::array<KeyStroke, 19> Keys = {{
    {Qt::Key_Left, Qt::NoModifier},    {Qt::Key_Right, Qt::NoModifier},
    {Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Up, Qt::NoModifier},
    {Qt::Key_Down, Qt::NoModifier},    {Qt::Key_N, Qt::ControlModifier},
    {Qt::Key_F1, Qt::NoModifier},      {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_B, Qt::ControlModifier},  {Qt::Key_Return, Qt::NoModifier},
    {Qt::Key_Escape, Qt::NoModifier},  {Qt::Key_Space, Qt::NoModifier},
    {Qt::Key_Tab, Qt::NoModifier},     {Qt::Key_F, Qt::AltModifier},
    {Qt::Key_S, Qt::AltModifier},      {Qt::Key_H, Qt::AltModifier},
    {Qt::Key_M, Qt::NoModifier},       {Qt::Key_P, Qt::NoModifier},
    {Qt::Key_Pause, Qt::NoModifier},
}};

// What no step may change while a box is open: the whole game (the body and the apple, the
// points and the growth, the pause), the board, the main window's counters, interval, speed,
// Pause mark and turn buttons, which help windows are open.
struct Frozen {
    std::array<std::int16_t, 12> Game{};
    std::vector<std::pair<std::int16_t, std::int16_t>> Body;
    QImage Board;
    std::int32_t Interval = 0;
    QString Apples;
    QString Lives;
    QString Score;
    std::array<bool, SpeedItemCount> Checked{};
    bool PauseChecked = false;
    std::array<bool, 2> TurnsEnabled{};
    std::array<bool, 2> HelpOpen{};
    bool operator==(const Frozen&) const = default;
};

// Tells whether a tick is under way: from the timer's event, before the game's handler, to the
// end of its timeout signal, after it. A box a tick opens leaves the tick unfinished until the
// box's event loop returns, after the box is gone.
class TickWatch : public QObject {
public:
    void Watch(frmSnake& window) {
        QTimer& timer = QtTimerPeer::Source(frmSnakePeer::MoveTimer(window));
        timer.installEventFilter(this);
        connect(&timer, &QTimer::timeout, this, [this] { ++Ended; });
    }

    bool Ticking() const { return Started != Ended; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        Started += event->type() == QEvent::Timer ? 1 : 0;
        return false;
    }

private:
    int Started = 0;
    int Ended = 0;
};

// A key and its modifiers pressed and released as QTest does, one event at a time with the
// events it causes processed after each, but each sent only while the window lives: those
// events can delete it (a help window closed by the key, or a deferred deletion coming due)
// before the next, and QTest would go on sending to the deleted window.
void KeyClick(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    const QPointer<QWindow> target(window);
    const auto send = [&target](QEvent::Type type, int code, Qt::KeyboardModifiers held,
                                const QString& text) {
        if (target != nullptr) {
            qt_handleKeyEvent(target, type, code, held, text);
            QCoreApplication::processEvents();
        }
    };
    static constexpr std::array<std::pair<Qt::Key, Qt::KeyboardModifier>, 3> ModifierKeys = {
        {{Qt::Key_Shift, Qt::ShiftModifier},
         {Qt::Key_Control, Qt::ControlModifier},
         {Qt::Key_Alt, Qt::AltModifier}}};
    Qt::KeyboardModifiers held;
    for (const auto& [modifierKey, modifier] : ModifierKeys) {
        if (modifiers.testFlag(modifier)) {
            send(QEvent::KeyPress, modifierKey, held, {});
            held |= modifier;
        }
    }
    const char ascii = QTest::keyToAscii(key);
    const QString text = ascii != 0 ? QString(QChar::fromLatin1(ascii)) : QString();
    send(QEvent::KeyPress, key, modifiers, text);
    send(QEvent::KeyRelease, key, modifiers, text);
    for (auto modifierKey = ModifierKeys.rbegin(); modifierKey != ModifierKeys.rend();
         ++modifierKey) {
        if (modifiers.testFlag(modifierKey->second)) {
            send(QEvent::KeyRelease, modifierKey->first, held, {});
            held &= ~modifierKey->second;
        }
    }
}

// A press, then the release only if the press left the window alive.
void MouseClick(QWindow* window, QPoint at) {
    const QPointer<QWindow> target(window);
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    if (target != nullptr) {
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    }
}

// One session: a chain of steps, each queued before it acts, so that when a tick opens a message
// box the next step runs inside the box's own event loop and can close it.
class WindowFuzz {
public:
    WindowFuzz(unsigned seed, int steps, bool presses)
        : Generator(seed), StepsLeft(steps), Presses(presses) {
        // Scaled, as the float distribution can round up to 1.
        Randoms.WhenEmpty = [this] {
            return std::uniform_real_distribution<float>(0.0F, 1.0F)(Generator) * 0.999F;
        };
        Watchdog.setInterval(5000);
        QObject::connect(&Watchdog, &QTimer::timeout, &Watchdog, [this] { Stalled(); });
    }

    void Run() {
        StartMainWindow();
        Chain();
        Watchdog.start();
        // An event loop of its own, as the program runs in: deferred deletions and nested
        // loops behave as they do there.
        Loop.exec();
        Watchdog.stop();
        // Windows deleted with a menu open move the focus as they are torn down.
        if (Failure.empty() && QApplication::activePopupWidget() == nullptr && Roll(2) == 0) {
            OpenMenu();
        }
        CloseEverything();
    }

    std::string Failure;
    int Steps = 0;
    int Ticks = 0;
    int BoxesSeen = 0;
    int GameOvers = 0;
    int LevelChanges = 0;

private:
    frmSnake* Main() const { return Windows.Main(); }

    void StartMainWindow() {
        Windows.Start();
        Ticking.Watch(*Main());
        LastInterval.reset();
        LastGrowth.reset();
    }

    int Roll(std::size_t sides) {
        return std::uniform_int_distribution<int>(0, static_cast<int>(sides) - 1)(Generator);
    }

    template <typename T> T* Find(QWidget* window, const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    static QMessageBox* OpenBox() {
        return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    }

    // The best scores, opened from the menu or by a game that ends in the table.
    QWidget* BestScores() const {
        QWidget* window =
            Main() == nullptr ? nullptr : Main()->findChild<QWidget*>("frmBestScores");
        return window != nullptr && window->isVisible() ? window : nullptr;
    }

    std::vector<QWidget*> OpenWindows() const {
        std::vector<QWidget*> open;
        for (QWidget* window :
             {static_cast<QWidget*>(Main()), static_cast<QWidget*>(Windows.Instructions()),
              static_cast<QWidget*>(Windows.About()), BestScores()}) {
            if (window != nullptr) {
                open.push_back(window);
            }
        }
        return open;
    }

    void Chain(int delay = 0) {
        QTimer::singleShot(delay, &Watchdog, [this] { Step(); });
    }

    // A step acts from the session's own loop, or from the loop of a box its action opened; not
    // from the events a step's own QTest call processes, nor while a tick waits for a closed
    // box's loop to return: the program never nests its handlers so.
    bool MayAct(QMessageBox* box) {
        if (box == nullptr) {
            return Acting == 0 && !Ticking.Ticking();
        }
        if (BoxActing.first != box) {
            BoxActing = {box, Acting};
        }
        return Acting == BoxActing.second;
    }

    void Step() {
        if (!MayAct(OpenBox())) {
            Chain(1);
            return;
        }
        Watchdog.start();
        CheckAfterStep();
        if (!Failure.empty() || StepsLeft <= 0) {
            // A box left open would block the session's end: close it first.
            if (QMessageBox* box = OpenBox()) {
                Chain();
                box->button(QMessageBox::Ok)->click();
                return;
            }
            Loop.quit();
            return;
        }
        --StepsLeft;
        ++Steps;
        Chain();
        ++Acting;
        if (QMessageBox* box = OpenBox()) {
            ActOnBox(*box);
        } else {
            Act();
        }
        --Acting;
        CheckAfterStep();
        RememberHelpWindows();
    }

    // The chain stopped while a box was open: nothing else can close it.
    void Stalled() {
        Fail("no step ran for five seconds");
        if (QMessageBox* box = OpenBox()) {
            box->button(QMessageBox::Ok)->click();
        }
        Loop.quit();
    }

    void Act() {
        if (Main() == nullptr && Roll(2) == 0) {
            Note("a new main window");
            StartMainWindow();
            return;
        }
        switch (Roll(Presses ? 22 : 20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
            PressKey(FocusedWindow());
            break;
        case 5:
            PressKey(AnyWindow());
            break;
        case 6:
        case 7:
            ClickTurnButton();
            break;
        case 8:
        case 9:
            TriggerAction();
            break;
        case 10:
            ClickThroughMenu();
            break;
        case 11:
        case 12:
            Tick();
            break;
        case 13:
            RunStraight(1 + Roll(60));
            break;
        case 14:
            Autopilot(1 + Roll(150));
            break;
        case 15:
            Autopilot(LevelTicks, true);
            break;
        case 16:
            CloseAWindow();
            break;
        case 17:
            CloseAndReopenHelp();
            break;
        case 20:
        case 21:
            PressAccessibly();
            break;
        case 18:
            if (QWidget* window = AnyWindow()) {
                Note("activate " + Name(window));
                window->activateWindow(); // as the window manager does on a click
            }
            break;
        default:
            Note("wait");
            QTest::qWait(Roll(15)); // the real timer may tick
            break;
        }
    }

    void ActOnBox(QMessageBox& box) {
        switch (Roll(Presses ? 10 : 8)) {
        case 0:
        case 1:
        case 2: {
            const KeyStroke& stroke = Keys[static_cast<std::size_t>(Roll(Keys.size()))];
            Note("key " + KeyName(stroke) + " to the box");
            KeyClick(box.windowHandle(), stroke.Key, stroke.Modifiers);
            break;
        }
        case 3:
        case 4: {
            QAbstractButton* ok = box.button(QMessageBox::Ok);
            Note("click the box's OK");
            MouseClick(box.windowHandle(), ok->mapTo(&box, ok->rect().center()));
            break;
        }
        case 5:
            Note("close the box");
            box.windowHandle()->close();
            break;
        case 6:
            ClickTurnButton(); // the box blocks it
            break;
        case 8:
        case 9:
            PressAccessibly(); // modality does not block it: the window must
            break;
        default:
            PressKey(AnyWindow()); // blocked unless it is the box
            break;
        }
    }

    std::string Name(QWidget* window) const {
        return window == nullptr ? "no window" : window->objectName().toStdString();
    }

    static std::string KeyName(const KeyStroke& stroke) {
        return QKeySequence(stroke.Key | stroke.Modifiers).toString().toStdString();
    }

    QWidget* FocusedWindow() const {
        if (QWidget* active = QApplication::activeWindow()) {
            return active;
        }
        return Main();
    }

    QWidget* AnyWindow() {
        auto open = OpenWindows();
        return open.empty() ? nullptr : open[static_cast<std::size_t>(Roll(open.size()))];
    }

    void PressKey(QWidget* window) {
        if (window == nullptr || window->windowHandle() == nullptr) {
            return;
        }
        const KeyStroke& stroke = Keys[static_cast<std::size_t>(Roll(Keys.size()))];
        Note("key " + KeyName(stroke) + " to " + Name(window));
        KeyClick(window->windowHandle(), stroke.Key, stroke.Modifiers);
    }

    void ClickTurnButton() {
        if (Main() == nullptr) {
            return;
        }
        const char* name = Roll(2) == 0 ? "cmdLeft" : "cmdRight";
        Note(std::string("click ") + name);
        ClickButton(*Find<QPushButton>(Main(), name));
    }

    static void ClickButton(QWidget& button) {
        QWidget* window = button.window();
        MouseClick(window->windowHandle(), button.mapTo(window, button.rect().center()));
    }

    void TriggerAction() {
        if (Main() == nullptr) {
            return;
        }
        static const std::array<const char*, 8> actions = {
            "mnuNewGame", "mnuSpeed0",       "mnuSpeed1", "mnuSpeed2",
            "mnuPause",   "mnuInstructions", "mnuAbout",  "mnuBestScores"};
        const char* name = actions[static_cast<std::size_t>(Roll(actions.size()))];
        Note(std::string("trigger ") + name);
        Find<QAction>(Main(), name)->trigger();
    }

    // A menu item or a turn button pressed as an assistive technology does, enabled or not; a
    // button's press clicks it a moment later, maybe in another step.
    void PressAccessibly() {
        if (Main() == nullptr) {
            return;
        }
        std::vector<QObject*> controls = {Find<QPushButton>(Main(), "cmdLeft"),
                                          Find<QPushButton>(Main(), "cmdRight")};
        for (QAction* header : Main()->menuBar()->actions()) {
            for (QAction* item : header->menu()->actions()) {
                controls.push_back(item);
            }
        }
        QObject* control = controls[static_cast<std::size_t>(Roll(controls.size()))];
        Note("press " + control->objectName().toStdString() + " by its accessible action");
        quibbit::PressAccessibly(control);
    }

    // A menu opened by a click on its title and an item clicked in it, disabled or not.
    void ClickThroughMenu() {
        QPointer<QMenu> menu = OpenMenu();
        if (menu == nullptr || !menu->isVisible() || menu->windowHandle() == nullptr) {
            return;
        }
        const QList<QAction*> items = menu->actions();
        QAction* item = items[Roll(items.size())];
        Note("click its item " + item->text().toStdString());
        MouseClick(menu->windowHandle(), menu->actionGeometry(item).center());
    }

    QMenu* OpenMenu() {
        if (Main() == nullptr) {
            return nullptr;
        }
        QMenuBar* bar = Main()->menuBar();
        const QList<QAction*> headers = bar->actions();
        QAction* header = headers[Roll(headers.size())];
        Note("click the menu " + header->text().toStdString());
        MouseClick(Main()->windowHandle(),
                   bar->mapTo(Main(), bar->actionGeometry(header).center()));
        return Main() != nullptr ? header->menu() : nullptr;
    }

    // Bursts note themselves once, not each tick.
    void Tick(bool note = true) {
        if (Main() == nullptr) {
            return;
        }
        QTimer& timer = QtTimerPeer::Source(frmSnakePeer::MoveTimer(*Main()));
        if (!timer.isActive()) {
            return;
        }
        ++Ticks;
        if (note) {
            Note("tick");
        }
        const QString applesBefore = Find<QLabel>(Main(), "lblApples")->text();
        QTimerEvent tick(timer.timerId());
        QCoreApplication::sendEvent(&timer, &tick);
        if (Main() != nullptr && applesBefore == "24" &&
            Find<QLabel>(Main(), "lblApples")->text() == "0") {
            ++LevelChanges;
        }
    }

    // Ticks with no turn, into the wall or the trail more often than not.
    void RunStraight(int ticks) {
        Note("straight on for " + std::to_string(ticks) + " ticks");
        for (int tick = 0; tick < ticks && Failure.empty() && Main() != nullptr &&
                           QtTimerPeer::IsRunning(frmSnakePeer::MoveTimer(*Main()));
             ++tick) {
            Tick(false);
            CheckAfterStep(false);
        }
    }

    // Steers toward the apple by the buttons, a tick after each turn; to the next level change
    // if asked, which takes some 25 apples.
    void Autopilot(int ticks, bool toLevelChange = false) {
        Note("autopilot for " + std::to_string(ticks) + " ticks" +
             (toLevelChange ? " or to a level change" : ""));
        const int levelChanges = LevelChanges;
        for (int tick = 0; tick < ticks && Failure.empty() && Main() != nullptr &&
                           !(toLevelChange && LevelChanges > levelChanges);
             ++tick) {
            if (!QtTimerPeer::IsRunning(frmSnakePeer::MoveTimer(*Main()))) {
                return;
            }
            switch (fakes::AutopilotTurn(frmSnakePeer::Game(*Main()), BoardColumns - 1,
                                         BoardRows - 1)) {
            case fakes::Turn::Left:
                ClickButton(*Find<QPushButton>(Main(), "cmdLeft"));
                break;
            case fakes::Turn::Right:
                ClickButton(*Find<QPushButton>(Main(), "cmdRight"));
                break;
            case fakes::Turn::None:
                break;
            }
            Tick(false);
            CheckAfterStep(false); // the whole board once the run ends
        }
    }

    void CloseAWindow() {
        QWidget* window = AnyWindow();
        if (window == nullptr) {
            return;
        }
        auto* ok = Find<QPushButton>(window, "cmdOK");
        if (window == BestScores()) {
            ok = Find<QPushButton>(window, "cmdClose");
        }
        if (ok != nullptr && Roll(2) == 0) {
            Note("click OK on " + Name(window));
            ClickButton(*ok);
        } else {
            Note("close " + Name(window));
            window->windowHandle()->close(); // the frame's close button
        }
    }

    // OK then at once the help window's shortcut, before the closed window is deleted: a quick
    // typist's Enter and F1.
    void CloseAndReopenHelp() {
        if (Main() == nullptr) {
            return;
        }
        const bool about = Roll(2) == 0;
        QWidget* window = about ? static_cast<QWidget*>(Windows.About())
                                : static_cast<QWidget*>(Windows.Instructions());
        if (window == nullptr) {
            Note(about ? "open About" : "open Instructions");
            about ? Windows.OpenAbout() : Windows.OpenInstructions();
            return;
        }
        Note("click OK on " + Name(window) + " and at once its key");
        if (auto* ok = Find<QPushButton>(window, "cmdOK")) {
            ClickButton(*ok);
        }
        Main()->activateWindow();
        KeyClick(Main()->windowHandle(), about ? Qt::Key_A : Qt::Key_F1,
                 about ? Qt::ControlModifier : Qt::NoModifier);
    }

    void CloseEverything() {
        // The best scores go with the main window, their parent.
        std::vector<QPointer<QWidget>> open;
        for (QWidget* window : OpenWindows()) {
            open.emplace_back(window);
        }
        for (const QPointer<QWidget>& window : open) {
            delete window.data();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The last steps, to tell what led to a failure.
    void Note(const std::string& what) {
        Trace.push_back(std::to_string(Steps) + (OpenBox() != nullptr ? " (box) " : " ") + what);
        if (Trace.size() > 40) {
            Trace.erase(Trace.begin());
        }
    }

    void Fail(const std::string& what) {
        if (!Failure.empty()) {
            return;
        }
        Failure = "step " + std::to_string(Steps) + ": " + what + "\nlast steps:";
        for (const std::string& step : Trace) {
            Failure += "\n  " + step;
        }
    }

    // A help window open when a step ended is still there when the next begins: only steps
    // close windows.
    void RememberHelpWindows() {
        HelpOpen = {Windows.Instructions() != nullptr, Windows.About() != nullptr};
    }

    void CheckAfterStep(bool wholeBoard = true) {
        if (!Failure.empty()) {
            return;
        }
        const std::array<QWidget*, 2> help = {Windows.Instructions(), Windows.About()};
        for (std::size_t index = 0; index < help.size(); ++index) {
            if (HelpOpen[index] && help[index] == nullptr) {
                Fail(std::string(index == 0 ? "Instructions" : "About") +
                     " window vanished between two steps");
            }
        }
        HelpOpen = {false, false};
        if (Main() == nullptr) {
            return;
        }
        if (QMessageBox* box = OpenBox()) {
            CheckOpenBox(*box);
        } else if (!Ticking.Ticking()) {
            InBox.reset();
            CheckMainWindow(wholeBoard);
        }
    }

    Frozen Freeze() const {
        const GameState& state = frmSnakePeer::Game(*Main());
        Frozen frozen;
        frozen.Game = {state.HeadX,          state.HeadY,          state.Direction, state.KeyTaken,
                       state.SnakeLength,    state.MaxLength,      state.AppleX,    state.AppleY,
                       state.PointsPerApple, state.GrowthPerApple, state.Crashed,   state.Paused};
        for (int slot = 0; slot <= state.SnakeLength && slot < TrailSlots; ++slot) {
            frozen.Body.emplace_back(state.TrailX[slot], state.TrailY[slot]);
        }
        frozen.Board = QtBoardSurfacePeer::Pixels(*Find<QtBoardSurface>(Main(), "picGame")).copy();
        frozen.Interval = frmSnakePeer::MoveTimer(*Main()).TimerInterval();
        frozen.Apples = Find<QLabel>(Main(), "lblApples")->text();
        frozen.Lives = Find<QLabel>(Main(), "lblLives")->text();
        frozen.Score = Find<QLabel>(Main(), "lblScore")->text();
        for (int index = 0; index < SpeedItemCount; ++index) {
            frozen.Checked[static_cast<std::size_t>(index)] =
                Find<QAction>(Main(),
                              QStringLiteral("mnuSpeed%1").arg(index).toLatin1().constData())
                    ->isChecked();
        }
        frozen.PauseChecked = Find<QAction>(Main(), "mnuPause")->isChecked();
        frozen.TurnsEnabled = {Find<QPushButton>(Main(), "cmdLeft")->isEnabled(),
                               Find<QPushButton>(Main(), "cmdRight")->isEnabled()};
        frozen.HelpOpen = {Windows.Instructions() != nullptr, Windows.About() != nullptr};
        return frozen;
    }

    // A box opens from a tick, with the timer stopped, and names the crash; while it is open
    // nothing reaches the game.
    void CheckOpenBox(const QMessageBox& box) {
        if (QtTimerPeer::IsRunning(frmSnakePeer::MoveTimer(*Main()))) {
            Fail("the timer runs while a box is open");
            return;
        }
        if (InBox) {
            if (Freeze() != *InBox) {
                Fail("the game changed while a box was open");
            }
            return;
        }
        InBox = Freeze();
        ++BoxesSeen;
        const bool bite = frmSnakePeer::Game(*Main()).Crashed == FlagSet;
        const QString lives = InBox->Lives;
        QString title = bite ? QString::fromLatin1(BiteTitle.data(), BiteTitle.size())
                             : QString::fromLatin1(WallTitle.data(), WallTitle.size());
        QString text = bite ? QString::fromLatin1(BitePrompt.data(), BitePrompt.size())
                            : QString::fromLatin1(WallPrompt.data(), WallPrompt.size());
        if (lives == "0") {
            ++GameOvers;
            title = QStringLiteral("Game Over");
            const std::string_view prefix = bite ? BiteGameOverPrefix : WallGameOverPrefix;
            text = QString::fromLatin1(prefix.data(), prefix.size()) + InBox->Score +
                   QStringLiteral(" points.");
        }
        if (box.windowTitle() != title || box.text() != text) {
            Fail("the box \"" + box.windowTitle().toStdString() + "\": \"" +
                 box.text().toStdString() + "\" does not fit the crash");
        }
    }

    void CheckMainWindow(bool wholeBoard) {
        frmSnake& main = *Main();
        const GameState& state = frmSnakePeer::Game(main);
        const bool playing = QtTimerPeer::IsRunning(frmSnakePeer::MoveTimer(main));
        const bool started = state.GrowthPerApple != 0;
        // Paused, the game holds still: timer and turns off, speeds locked, Pause checked.
        const bool paused = state.Paused == FlagSet;
        auto* pause = Find<QAction>(&main, "mnuPause");
        if ((paused && playing) || pause->isChecked() != paused ||
            pause->isEnabled() != (playing || paused)) {
            Fail("the Pause item disagrees with the game");
            return;
        }
        CheckStillWhilePaused(paused);
        if (Find<QPushButton>(&main, "cmdLeft")->isEnabled() != playing ||
            Find<QPushButton>(&main, "cmdRight")->isEnabled() != playing) {
            Fail("the turn buttons disagree with the timer");
            return;
        }
        int checked = -1;
        for (int index = 0; index < SpeedItemCount; ++index) {
            QAction* item = Find<QAction>(
                &main, QStringLiteral("mnuSpeed%1").arg(index).toLatin1().constData());
            if (item->isEnabled() == (playing || paused)) {
                Fail("a speed item disagrees with the timer");
                return;
            }
            if (item->isChecked()) {
                if (checked >= 0) {
                    Fail("two speed items checked");
                    return;
                }
                checked = index;
            }
        }
        if (checked < 0) {
            Fail("no speed item checked");
            return;
        }
        CheckInterval(state, playing || paused, checked);
        CheckCounters(state, playing || paused, started, checked);
        if (wholeBoard) {
            CheckBoard(main, state, playing || paused);
        }
    }

    // Nothing moves and no counter changes from one step to the next while paused.
    void CheckStillWhilePaused(bool paused) {
        if (!paused) {
            WhilePaused.reset();
            return;
        }
        Frozen now = Freeze();
        now.HelpOpen = {};
        if (WhilePaused && now != *WhilePaused) {
            Fail("the game changed while paused");
        }
        WhilePaused = now;
    }

    // The interval drops 10 ms at each level change, down to 50 ms, and with no game running
    // may become the chosen speed's; nothing else changes it. The growth a game holds counts
    // its level changes, so ticks of the real timer between two checks count too.
    void CheckInterval(const GameState& state, bool playing, int checked) {
        const std::int32_t interval = frmSnakePeer::MoveTimer(*Main()).TimerInterval();
        const std::int32_t before = LastInterval.value_or(DesignedTimerInterval);
        const int growthBefore = LastGrowth.value_or(0);
        LastInterval = interval;
        LastGrowth = state.GrowthPerApple;
        const int growthFrom = state.GrowthPerApple >= growthBefore && growthBefore != 0
                                   ? growthBefore
                                   : NewGameGrowth;
        const int levelChanges = std::max(0, (state.GrowthPerApple - growthFrom) / GrowthStep);
        std::int32_t expected = before;
        for (int level = 0; level < levelChanges && expected > MinimumInterval; ++level) {
            expected -= IntervalStep;
        }
        if (interval == expected ||
            (!playing && interval == SpeedIntervalBase + SpeedIntervalStep * checked)) {
            return;
        }
        Fail("the interval went from " + std::to_string(before) + " to " +
             std::to_string(interval) + " with " + std::to_string(levelChanges) + " level changes");
    }

    // Every level holds 25 apples, so the counters follow from the points and growth the game
    // holds: level L of a game started at p points an apple scores p + L an apple.
    void CheckCounters(const GameState& state, bool playing, bool started, int checked) {
        bool numbers = true;
        const auto read = [&numbers](const QString& text) {
            bool ok = false;
            const int value = text.toInt(&ok);
            numbers = numbers && ok && QString::number(value) == text;
            return value;
        };
        const int apples = read(Find<QLabel>(Main(), "lblApples")->text());
        const int lives = read(Find<QLabel>(Main(), "lblLives")->text());
        const int score = read(Find<QLabel>(Main(), "lblScore")->text());
        if (!numbers) {
            Fail("a counter is not a plain number");
            return;
        }
        if (!started) {
            if (playing || apples != 0 || lives != NewGameLives || score != 0) {
                Fail("counters moved before the first game");
            }
            return;
        }
        if (apples < 0 || apples >= ApplesPerLevel || lives < 0 || lives > NewGameLives ||
            (lives == 0) == playing) {
            Fail("apples " + std::to_string(apples) + " and lives " + std::to_string(lives) +
                 (playing ? " in a running game" : " with no game running"));
            return;
        }
        const int levels = (state.GrowthPerApple - NewGameGrowth) / GrowthStep;
        const int firstPoints = state.PointsPerApple - levels;
        if (playing && firstPoints != PointsPerAppleBySpeed[static_cast<std::size_t>(checked)]) {
            Fail("points per apple " + std::to_string(state.PointsPerApple) + " at level " +
                 std::to_string(levels) + " do not fit the speed");
            return;
        }
        const int expected =
            static_cast<int>(ApplesPerLevel) * (levels * firstPoints + levels * (levels - 1) / 2) +
            apples * (firstPoints + levels);
        if (score != expected) {
            Fail("score " + std::to_string(score) + " where the apples make " +
                 std::to_string(expected));
        }
    }

    // Each pixel that one cell's dot alone covers shows the snake's colour if the cell is on
    // the body, red on the apple and the background elsewhere; so does each pixel no dot covers.
    // Where two dots overlap, either may show.
    void CheckBoard(frmSnake& main, const GameState& state, bool playing) {
        auto* board = Find<QtBoardSurface>(&main, "picGame");
        const QImage& image = QtBoardSurfacePeer::Pixels(*board);
        if (image.size() != OwnersSize) {
            FindOwners(*board, image.size());
        }
        const QColor backgroundColour(RedOf(board->BackgroundColour()),
                                      GreenOf(board->BackgroundColour()),
                                      BlueOf(board->BackgroundColour()));
        std::vector<QRgb> cells(static_cast<std::size_t>(OwnerColumns * OwnerRows),
                                backgroundColour.rgb());
        const auto cellAt = [](int x, int y) -> std::optional<std::size_t> {
            if (x < 0 || x >= OwnerColumns || y < 0 || y >= OwnerRows) {
                return std::nullopt;
            }
            return static_cast<std::size_t>(y * OwnerColumns + x);
        };
        for (int slot = 0; slot < state.SnakeLength; ++slot) {
            if (auto cell = cellAt(state.TrailX[slot], state.TrailY[slot])) {
                cells[*cell] = qRgb(0, 192, 0);
            }
        }
        // A game ended by biting the cell the tail left on that tick: the tick drew the head,
        // then erased the old tail, the same cell.
        const int pastBody = state.SnakeLength;
        if (!playing && state.GrowthPerApple != 0 && state.Crashed == FlagSet &&
            state.SnakeLength == state.MaxLength && state.TrailX[pastBody] == state.HeadX &&
            state.TrailY[pastBody] == state.HeadY) {
            if (auto cell = cellAt(state.HeadX, state.HeadY)) {
                cells[*cell] = backgroundColour.rgb();
            }
        }
        if (state.AppleX != NoAppleColumn || state.AppleY != NoAppleRow) {
            if (auto cell = cellAt(state.AppleX, state.AppleY)) {
                cells[*cell] = qRgb(255, 0, 0);
            }
        }
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            const int* owners = &Owners[static_cast<std::size_t>(y * image.width())];
            for (int x = 0; x < image.width(); ++x) {
                const int owner = owners[x];
                if (owner == Overlap) {
                    continue;
                }
                const QRgb wanted = owner == NoDot ? backgroundColour.rgb()
                                                   : cells[static_cast<std::size_t>(owner)];
                if ((line[x] | 0xFF000000U) != wanted) {
                    Fail("board pixel " + std::to_string(x) + "," + std::to_string(y) +
                         (owner == NoDot ? std::string(" under no dot")
                                         : " of cell " + std::to_string(owner % OwnerColumns) +
                                               "," + std::to_string(owner / OwnerColumns)) +
                         " shows " + QColor(line[x]).name().toStdString() + ", not " +
                         QColor(wanted).name().toStdString());
                    return;
                }
            }
        }
    }

    // Enough for the autopilot to eat a level's apples.
    static constexpr int LevelTicks = 2500;

    // Cells run one past the board's last column and row, where a crashed head is drawn.
    static constexpr int OwnerColumns = BoardColumns + 1;
    static constexpr int OwnerRows = BoardRows + 1;
    static constexpr int Overlap = -1;
    static constexpr int NoDot = -2;

    void FindOwners(const QtBoardSurface& board, QSize size) {
        OwnersSize = size;
        Owners.assign(static_cast<std::size_t>(size.width() * size.height()), NoDot);
        const QRect image(QPoint(0, 0), size);
        for (int y = 0; y < OwnerRows; ++y) {
            for (int x = 0; x < OwnerColumns; ++x) {
                const QRect dot = QtBoardSurfacePeer::DotRect(board, x, y) & image;
                for (int row = dot.top(); row <= dot.bottom(); ++row) {
                    for (int column = dot.left(); column <= dot.right(); ++column) {
                        int& owner = Owners[static_cast<std::size_t>(row * size.width() + column)];
                        owner = owner == NoDot ? y * OwnerColumns + x : Overlap;
                    }
                }
            }
        }
    }

    std::mt19937 Generator;
    int StepsLeft;
    bool Presses;
    QEventLoop Loop;
    fakes::ScriptedRandom Randoms;
    ProjectIdentity Identity;
    fakes::RecordingSoundOutput Sounds;
    AppWindows Windows{Randoms, Sounds, Identity};
    QTimer Watchdog;
    std::optional<Frozen> InBox;
    std::optional<Frozen> WhilePaused;
    std::optional<std::int32_t> LastInterval;
    std::optional<int> LastGrowth;
    std::array<bool, 2> HelpOpen{};
    std::vector<int> Owners;
    QSize OwnersSize;
    std::vector<std::string> Trace;
    TickWatch Ticking;
    // How many steps are under way, and how many were when the open box appeared.
    int Acting = 0;
    std::pair<QPointer<QMessageBox>, int> BoxActing;
};

std::optional<long> FromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return std::nullopt;
    }
    return std::strtol(text, nullptr, 10);
}

constexpr int StepsPerSession = 400;

TEST(WindowFuzz, RandomSessionsKeepTheWindowsTrueToTheRules) {
    struct Session {
        unsigned Seed;
        bool Presses;
    };
    // Besides a few small seeds, sessions that once failed, played as they were found: a bite on
    // the cell the tail leaves at game over (401842220, 834883816), a key that closes the About
    // window (725601202), the main window deleted with a menu open while another window is about,
    // its focus watch still connected (548397361).
    std::vector<Session> fixed = {
        {1, true}, {2, true},          {3, true},          {4, true},          {5, true},
        {6, true}, {401842220, false}, {834883816, false}, {725601202, false}, {548397361, false}};
    const auto onlySeed = FromEnvironment("QUIBBIT_WINDOW_FUZZ_SEED");
    const auto seconds = FromEnvironment("QUIBBIT_WINDOW_FUZZ_SECONDS");
    const bool presses = FromEnvironment("QUIBBIT_WINDOW_FUZZ_PRESSES").value_or(1) != 0;
    if (onlySeed) {
        fixed = {{static_cast<unsigned>(*onlySeed), presses}};
    }
    QElapsedTimer clock;
    clock.start();
    auto seed = static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count() %
                                      1000000000);
    int ticks = 0;
    int boxes = 0;
    int gameOvers = 0;
    int levelChanges = 0;
    int sessions = 0;
    for (std::size_t next = 0;; ++next) {
        bool withPresses = presses;
        if (seconds && !onlySeed) {
            if (clock.elapsed() >= *seconds * 1000) {
                break;
            }
            ++seed;
        } else if (next >= fixed.size()) {
            break;
        } else {
            seed = fixed[next].Seed;
            withPresses = fixed[next].Presses;
        }
        WindowFuzz session(seed, StepsPerSession, withPresses);
        session.Run();
        ++sessions;
        ASSERT_EQ(session.Failure, "")
            << "session " << seed << " (QUIBBIT_WINDOW_FUZZ_SEED=" << seed
            << (withPresses ? "" : " QUIBBIT_WINDOW_FUZZ_PRESSES=0") << ")";
        ticks += session.Ticks;
        boxes += session.BoxesSeen;
        gameOvers += session.GameOvers;
        levelChanges += session.LevelChanges;
    }
    std::printf("%d sessions of %d steps: %d ticks, %d boxes, %d game overs, %d level changes "
                "in %.1f s\n",
                sessions, StepsPerSession, ticks, boxes, gameOvers, levelChanges,
                static_cast<double>(clock.elapsed()) / 1000.0);
    if (!onlySeed && !seconds) {
        EXPECT_GT(ticks, 1000);
        EXPECT_GT(boxes, 10);
        EXPECT_GT(gameOvers, 0);
        EXPECT_GT(levelChanges, 0);
    }
}

} // namespace
} // namespace quibbit
