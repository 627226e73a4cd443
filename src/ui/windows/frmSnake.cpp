#include "ui/windows/frmSnake.h"

#include "game/LifeLoss.h"
#include "game/MovementTick.h"
#include "game/NewGame.h"
#include "game/Pause.h"
#include "game/SelectSpeed.h"
#include "game/Steering.h"
#include "platform/Conversions.h"
#include "platform/qt/DeviceEdgeFill.h"
#include "platform/qt/HeldKeyFilter.h"
#include "platform/qt/KeyPreviewFilter.h"
#include "platform/qt/LatinShortcuts.h"
#include "platform/qt/QtBoardSurface.h"
#include "platform/qt/QtCheckItem.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/QtSwitch.h"
#include "platform/qt/QtTimer.h"
#include "scores/PlayerName.h"
#include "scores/ScoreStore.h"
#include "sound/CueingMessageBox.h"
#include "ui/accessibility/AccessibleTexts.h"
#include "ui/accessibility/AnnouncedLabel.h"
#include "ui/accessibility/Announcer.h"
#include "ui/accessibility/BoardAccessible.h"
#include "ui/accessibility/CounterAccessible.h"
#include "ui/accessibility/CounterNews.h"
#include "ui/accessibility/ShortcutKeysToReader.h"
#include "ui/design/SnakeLayout.h"
#include "ui/design/TranslatedMessageBox.h"
#include "ui/fitting/FittedButton.h"
#include "ui/fitting/FittedLabel.h"
#include "ui/languages/Translations.h"
#include "ui/scheme/ReadableScheme.h"
#include "ui/windows/Placement.h"
#include "ui/windows/frmBestScores.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <cmath>
#include <utility>

namespace quibbit {

namespace {

template <std::size_t... Index>
std::array<QtCheckItem, SpeedItemCount>
WrapSpeedItems(const std::array<QAction*, SpeedItemCount>& actions, std::index_sequence<Index...>) {
    return {QtCheckItem(*actions[Index])...};
}

} // namespace

// The window's controls as the rules reach them: an adapter per control and the rules' view.
struct frmSnake::ControlAdapters {
    explicit ControlAdapters(frmSnake& window)
        : Apples(*window.lblApples), Lives(*window.lblLives), Score(*window.lblScore),
          Left(*window.cmdLeft), Right(*window.cmdRight),
          Speeds(WrapSpeedItems(window.mnuSpeed, std::make_index_sequence<SpeedItemCount>())),
          Pause(*window.mnuPause), Messages(&window),
          TranslatedMessages(Messages, &Translations::Text),
          CueingMessages(TranslatedMessages,
                         [&window] {
                             window.Deliver(window.Feedback.ForLifeLoss(LifeLossOf(
                                 window.State, TextToReal(window.lblLives->text().toStdString()))));
                         }),
          Controls{
              *window.picGame, *window.tmrMove,      Apples, Lives,          Score,         Left,
              Right,           SpeedItemsOf(Speeds), Pause,  CueingMessages, window.Randoms} {}

    AnnouncedLabel Apples;
    AnnouncedLabel Lives;
    AnnouncedLabel Score;
    QtSwitch Left;
    QtSwitch Right;
    std::array<QtCheckItem, SpeedItemCount> Speeds;
    QtCheckItem Pause;
    QtMessageBox Messages;
    TranslatedMessageBox TranslatedMessages;
    CueingMessageBox CueingMessages;
    GameControls Controls;
};

class frmSnake::ScreenReaderWatch : public QAccessible::ActivationObserver {
public:
    explicit ScreenReaderWatch(QAction& cues) : Cues(cues) {
        QAccessible::installActivationObserver(this);
    }
    ~ScreenReaderWatch() override { QAccessible::removeActivationObserver(this); }
    ScreenReaderWatch(const ScreenReaderWatch&) = delete;
    ScreenReaderWatch& operator=(const ScreenReaderWatch&) = delete;

    void accessibilityActiveChanged(bool active) override {
        if (active && !Cues.isChecked()) {
            Cues.setChecked(true);
        }
    }

private:
    QAction& Cues;
};

namespace {

QLabel* MakeLabel(QWidget& parent, const char* name, const QString& text, TwipRect designed) {
    auto* label = new FittedLabel(text, &parent);
    label->setObjectName(QString::fromLatin1(name));
    Place(*label, designed);
    return label;
}

// A counter: centred, a single sunken border, on the given background.
QLabel* MakeCounter(QWidget& parent, const char* name, const QString& text, TwipRect designed,
                    const QString& accessibleName) {
    QLabel* counter = MakeLabel(parent, name, text, designed);
    counter->setAlignment(Qt::AlignCenter);
    counter->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    counter->setLineWidth(1);
    counter->setAutoFillBackground(true);
    counter->setAccessibleName(accessibleName);
    CounterAccessible::Attach(*counter);
    return counter;
}

} // namespace

frmSnake::frmSnake(Random& randoms, SoundOutput& sounds, QWidget* parent)
    : QMainWindow(parent), tmrMove(std::make_unique<QtTimer>()), Randoms(randoms),
      Feedback(&Translations::Text), Sounds(sounds), Scores(std::make_unique<ScoreStore>()) {
    setObjectName(QStringLiteral("frmSnake"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Quibbit"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Before any control exists: an interface, once made, stays for the control's life.
    QAccessible::installFactory(&CounterAccessible::Create);
    QAccessible::installFactory(&BoardAccessible::Create);
    BuildControls();
    BuildMenus();
    // The client area is fixed; the window is that plus the menu bar, and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    new DeviceEdgeFill(*this);
    tmrMove->SetTimerInterval(DesignedTimerInterval);
    Adapters = std::make_unique<ControlAdapters>(*this);
    WireEvents();
    // Load: seeding is all it does.
    Randoms.SeedRandomFromClock();
}

frmSnake::~frmSnake() {
    // The base classes' destructors move the focus off the dying controls, which would reach
    // the watch after this window is no longer one.
    disconnect(FocusWatch);
}

QString frmSnake::BoardDescription() const {
    return QString::fromStdString(
        DescribeBoard(State, TextToReal(lblLives->text().toStdString()), &Translations::Text));
}

void frmSnake::BuildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    const PixelRect area = ToPixels(snake_layout::ClientArea);
    client->setFixedSize(area.Width, area.Height);
    setCentralWidget(client);

    Label2 = MakeLabel(*client, "Label2", tr("Apples:"), snake_layout::Label2);
    lblApples = MakeCounter(*client, "lblApples", QStringLiteral("0"), snake_layout::lblApples,
                            tr("Apples"));
    Label1 = MakeLabel(*client, "Label1", tr("Lives:"), snake_layout::Label1);
    lblLives =
        MakeCounter(*client, "lblLives", QStringLiteral("3"), snake_layout::lblLives, tr("Lives"));
    lblScoreMark = MakeLabel(*client, "lblScoreMark", tr("Score:"), snake_layout::lblScoreMark);
    lblScore =
        MakeCounter(*client, "lblScore", QStringLiteral("0"), snake_layout::lblScore, tr("Score"));

    // Apples and lives follow the scheme's highlighted-text colour; the score is fixed white.
    for (QLabel* counter : {lblApples, lblLives}) {
        counter->setBackgroundRole(QPalette::HighlightedText);
    }
    QPalette white = lblScore->palette();
    white.setColor(QPalette::Window, Qt::white);
    lblScore->setPalette(white);
    for (QLabel* counter : {lblApples, lblLives, lblScore}) {
        KeepTextReadable(*counter);
    }
    // Texts that belong together are drawn in one size.
    FittedText::FitTogether({Label2, Label1, lblScoreMark});
    FittedText::FitTogether({lblApples, lblLives, lblScore});

    picGame = new QtBoardSurface(BoardColumns, BoardRows, client);
    BoardAccessible::Describe(*picGame, [this] { return BoardDescription(); });
    picGame->setObjectName(QStringLiteral("picGame"));
    picGame->setAccessibleName(tr("Board"));
    picGame->SetForegroundColour(SnakeColour);
    picGame->setFocusPolicy(Qt::StrongFocus);
    Place(*picGame, snake_layout::picGame);

    cmdLeft = new FittedButton(QStringLiteral("<---"), client);
    cmdLeft->setObjectName(QStringLiteral("cmdLeft"));
    cmdLeft->setAccessibleName(tr("Turn left"));
    Place(*cmdLeft, snake_layout::cmdLeft);
    cmdRight = new FittedButton(QStringLiteral("--->"), client);
    cmdRight->setObjectName(QStringLiteral("cmdRight"));
    cmdRight->setAccessibleName(tr("Turn right"));
    Place(*cmdRight, snake_layout::cmdRight);
    for (QPushButton* button : {cmdLeft, cmdRight}) {
        button->setAutoDefault(false);
        button->setEnabled(false);
    }
    FittedText::FitTogether({cmdLeft, cmdRight});
    Announcements = new Announcer(client, [this](AnnouncementTopic topic, bool steering) {
        return Feedback.Notice(topic, ReadNews(), steering);
    });

    // Top to bottom, left to right, as the controls are seen.
    setTabOrder(cmdLeft, cmdRight);
    setTabOrder(cmdRight, picGame);
}

void frmSnake::BuildMenus() {
    KeepMenuBarReadable(*menuBar());
    QMenu* mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuNewGame = mnuFile->addAction(tr("&New Game"));
    mnuNewGame->setObjectName(QStringLiteral("mnuNewGame"));
    mnuNewGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuNewGame->setAutoRepeat(false);
    mnuPause = mnuFile->addAction(tr("&Pause"));
    mnuPause->setObjectName(QStringLiteral("mnuPause"));
    mnuPause->setCheckable(true);
    mnuPause->setEnabled(false);
    // The menu shows the first; the keyboard's own Pause key works too.
    mnuPause->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
    // A held key would toggle it at the keyboard's repeat rate, ending wherever the hold did.
    mnuPause->setAutoRepeat(false);
    // Not saved, like every other choice: the events sound for everyone, the cues for steering
    // by ear start on when a screen reader listens.
    mnuSound = mnuFile->addAction(tr("&Sound"));
    mnuSound->setObjectName(QStringLiteral("mnuSound"));
    mnuSound->setCheckable(true);
    mnuSound->setChecked(Feedback.IsSoundOn());
    mnuSoundCues = mnuFile->addAction(tr("Sound &cues"));
    mnuSoundCues->setObjectName(QStringLiteral("mnuSoundCues"));
    mnuSoundCues->setCheckable(true);
    Feedback.SetCuesOn(QAccessible::isActive());
    mnuSoundCues->setChecked(Feedback.AreCuesOn());
    // Ctrl+B for best: no other item, and no steering key, has it.
    mnuBestScores = mnuFile->addAction(tr("&Best Scores"));
    mnuBestScores->setObjectName(QStringLiteral("mnuBestScores"));
    mnuBestScores->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    mnuBestScores->setAutoRepeat(false);
    mnuFile->addSeparator();
    // Beyond the close box: the desktop's own key for leaving a program.
    mnuQuit = mnuFile->addAction(tr("&Quit"));
    mnuQuit->setObjectName(QStringLiteral("mnuQuit"));
    mnuQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    mnuQuit->setAutoRepeat(false);

    QMenu* mnuSpeedHeader = menuBar()->addMenu(tr("&Speed"));
    mnuSpeedHeader->setObjectName(QStringLiteral("mnuSpeedHeader"));
    const std::array<QString, SpeedItemCount> captions = {tr("&Fast"), tr("&Medium"), tr("&Slow")};
    for (int index = 0; index < SpeedItemCount; ++index) {
        mnuSpeed[index] = mnuSpeedHeader->addAction(captions[index]);
        mnuSpeed[index]->setObjectName(QStringLiteral("mnuSpeed%1").arg(index));
        mnuSpeed[index]->setCheckable(true);
        mnuSpeed[index]->setChecked(index == DesignedSpeedIndex);
    }

    QMenu* mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuInstructions = mnuHelp->addAction(tr("&Instructions"));
    mnuInstructions->setObjectName(QStringLiteral("mnuInstructions"));
    mnuInstructions->setShortcut(QKeySequence(Qt::Key_F1));
    mnuAbout = mnuHelp->addAction(tr("&About"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    mnuAbout->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));

    // Keys of no menu: F2 and F3 are no one's access key in any language, and no shortcut here
    // or of a screen reader's own.
    actSayCounters = new QAction(this);
    actSayCounters->setObjectName(QStringLiteral("actSayCounters"));
    actSayCounters->setShortcut(QKeySequence(Qt::Key_F2));
    actSayApple = new QAction(this);
    actSayApple->setObjectName(QStringLiteral("actSayApple"));
    actSayApple->setShortcut(QKeySequence(Qt::Key_F3));
    for (QAction* asking : {actSayCounters, actSayApple}) {
        asking->setAutoRepeat(false);
        addAction(asking);
    }
}

void frmSnake::WireEvents() {
    GameControls& controls = Adapters->Controls;
    // While a tick's box is up, from its opening to the tick going on, the window takes no
    // input: an assistive technology's press or a queued event could reach it all the same.
    new KeyPreviewFilter(*this, [this](std::int16_t keyCode, std::int16_t shift) {
        if (!Adapters->Messages.Showing()) {
            Steer([this, keyCode, shift] { SteerByKey(State, keyCode, shift); });
        }
    });
    new LatinShortcuts(*this);
    new ShortcutKeysToReader(*this, {mnuPause, actSayCounters, actSayApple});
    // Last, so that it sees a held key before every other filter: a hold pauses, or starts a
    // game, once.
    new HeldKeyFilter(*this, {Qt::Key_P, Qt::Key_Pause, Qt::Key_N});
    // An assistive technology's press clicks a button a moment later, when a pause, a box or
    // the game's end may have come between.
    const auto turnOnClick = [this](QPushButton* button, void (*turn)(GameState&)) {
        connect(button, &QPushButton::clicked, this, [this, button, turn] {
            if (button->isEnabled() && !Adapters->Messages.Showing()) {
                Steer([this, turn] { turn(State); });
            }
        });
    };
    turnOnClick(cmdLeft, &TurnLeft);
    turnOnClick(cmdRight, &TurnRight);
    tmrMove->ConnectTick(this, [this, &controls] {
        const auto counters = [this] { return ReadCounters(); };
        const TickMoment before = Feedback.BeforeTick(State, QAccessible::isActive(), counters);
        const double applesBefore = counters().Apples;
        MovementTick(State, controls);
        const CounterReading after = counters();
        Deliver(Feedback.AfterTick(before, State, counters, tmrMove->TimerInterval(),
                                   tmrMove->IsTimerRunning()));
        ThisGame.AfterTick(applesBefore, after.Apples);
        // The game-over box has been and gone by now: the table comes after it.
        if (GameTally::TickEndedGame(after.Lives, tmrMove->IsTimerRunning())) {
            RecordEndedGame();
        }
    });
    connect(mnuSound, &QAction::toggled, this, [this](bool on) {
        Feedback.SetSoundOn(on);
        if (!on) {
            Sounds.StopAll();
        }
    });
    connect(mnuSoundCues, &QAction::toggled, this, [this](bool on) { Feedback.SetCuesOn(on); });
    CuesForScreenReader = std::make_unique<ScreenReaderWatch>(*mnuSoundCues);
    // The player's own choice stands from then on.
    connect(mnuSoundCues, &QAction::triggered, this, [this] { CuesForScreenReader.reset(); });
    connect(mnuNewGame, &QAction::triggered, this, [this, &controls] {
        NewGame(State, controls);
        ThisGame.StartGame();
        Deliver(Feedback.AfterNewGame());
    });
    connect(mnuPause, &QAction::triggered, this, [this, &controls] {
        TogglePause(State, controls);
        Deliver(Feedback.AfterPause());
    });
    connect(actSayCounters, &QAction::triggered, this,
            [this] { Deliver(Feedback.Asked(AnnouncementTopic::AskedCounters)); });
    connect(actSayApple, &QAction::triggered, this,
            [this] { Deliver(Feedback.Asked(AnnouncementTopic::AskedApple)); });
    Adapters->Messages.WatchBoxes([this] { Announcements->BoxOpening(); },
                                  [this] { Announcements->BoxClosed(); });
    for (int index = 0; index < SpeedItemCount; ++index) {
        connect(mnuSpeed[index], &QAction::triggered, this, [this, index] { OnSpeedItem(index); });
    }
    FocusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && centralWidget()->isAncestorOf(now)) {
            LastClientFocus = now;
        }
    });
    connect(mnuBestScores, &QAction::triggered, this, [this] {
        KnownScores = Scores->Load();
        const int speed = CheckedSpeed();
        OpenBestScores().ShowTable(KnownScores, speed >= 0 ? speed : DesignedSpeedIndex);
    });
    connect(mnuInstructions, &QAction::triggered, this, &frmSnake::InstructionsRequested);
    connect(mnuAbout, &QAction::triggered, this, &frmSnake::AboutRequested);
    connect(mnuQuit, &QAction::triggered, this, &frmSnake::QuitRequested);
}

CounterReading frmSnake::ReadCounters() const {
    const auto value = [](const QLabel* counter) {
        return TextToReal(counter->text().toStdString());
    };
    return {value(lblApples), value(lblLives), value(lblScore), State.GrowthPerApple,
            State.PointsPerApple};
}

NewsState frmSnake::ReadNews() const {
    NewsState now{State, ReadCounters(), {}};
    for (const QAction* speed : mnuSpeed) {
        if (speed->isChecked()) {
            now.SpeedName = speed->iconText().toStdString();
        }
    }
    return now;
}

void frmSnake::Deliver(const Aftermath& aftermath) {
    for (const SoundCue& cue : aftermath.Sounds) {
        Sounds.Play(cue);
    }
    if (aftermath.DropsWaitingNews) {
        Announcements->DropWaiting();
    }
    if (aftermath.Turned) {
        Announcements->Steered();
    }
    if (aftermath.Told.has_value()) {
        Announcements->Announce(*aftermath.Told);
    }
}

void frmSnake::Steer(const std::function<void()>& turn) {
    const std::int16_t before = State.Direction;
    turn();
    Deliver(Feedback.AfterSteer(before, State.Direction));
}

void frmSnake::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) {
        return;
    }
    // A box that opened over an open menu leaves the menu bar holding the focus, with no menu
    // left to leave; the player expects the control they were on.
    QWidget* focused = focusWidget();
    if (isActiveWindow() && focused == menuBar() && QApplication::activePopupWidget() == nullptr) {
        QWidget* home = LastClientFocus != nullptr ? LastClientFocus.data() : picGame;
        home->setFocus(Qt::OtherFocusReason);
    }
}

void frmSnake::RecordEndedGame() {
    // The speed the game was played at is the one checked as it ended.
    const int speed = CheckedSpeed();
    const CounterReading counters = ReadCounters();
    const ScoreEntry entry{AccountName(), std::llround(counters.Score), ThisGame.Apples(),
                           LevelOf(counters), QDateTime::currentSecsSinceEpoch()};
    // A game that would not enter even an empty table leaves the file alone.
    if (!ScoreTable().Qualifies(speed, entry.Score)) {
        return;
    }
    const std::optional<int> rank = Scores->Record(speed, entry, KnownScores);
    if (!rank.has_value()) {
        return;
    }
    frmBestScores& window = OpenBestScores();
    window.ShowNewEntry(KnownScores, speed, *rank);
    // An earlier game's entry, never renamed, is left as it was.
    disconnect(NameChoice);
    NameChoice =
        connect(&window, &frmBestScores::NameChosen, this,
                [this, speed, entry](int, int, const QString& name) {
                    disconnect(NameChoice);
                    Scores->Rename(speed, entry, CleanName(name.toStdString()), KnownScores);
                    if (BestScoresWindow != nullptr) {
                        BestScoresWindow->ShowTable(KnownScores, speed);
                    }
                });
}

int frmSnake::CheckedSpeed() const {
    for (int index = 0; index < SpeedItemCount; ++index) {
        if (mnuSpeed[index]->isChecked()) {
            return index;
        }
    }
    return -1;
}

frmBestScores& frmSnake::OpenBestScores() {
    if (BestScoresWindow == nullptr) {
        BestScoresWindow = new frmBestScores(this);
    }
    BestScoresWindow->show();
    BestScoresWindow->raise();
    BestScoresWindow->activateWindow();
    return *BestScoresWindow;
}

void frmSnake::OnSpeedItem(int index) {
    // The item toggled its own mark before this runs; the rule sets every mark afresh.
    SelectSpeed(Adapters->Controls, static_cast<std::int16_t>(index));
}

} // namespace quibbit
