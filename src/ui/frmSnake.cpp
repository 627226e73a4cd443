/*
 * Builds the main game window: captions, counters, board and turn buttons placed from the designed
 * twip layout, then the File, Speed and Help menus. It then makes the adapters that present these
 * controls to the rules as GameControls. The constructor's order matters: every control and menu
 * item must exist before ControlAdapters wraps them, and the adapters must exist before
 * WireEvents, whose tick and New Game handlers keep a reference into them. Keys, buttons, the
 * timer and menu items each call a rules function on the window's State.
 */
#include "ui/frmSnake.h"

#include "game/MovementTick.h"
#include "game/NewGame.h"
#include "game/SelectSpeed.h"
#include "game/Steering.h"
#include "platform/Conversions.h"
#include "platform/qt/KeyPreviewFilter.h"
#include "platform/qt/QtBoardSurface.h"
#include "platform/qt/QtCheckItem.h"
#include "platform/qt/QtLabel.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/QtSwitch.h"
#include "platform/qt/QtTimer.h"
#include "ui/BoardAccessible.h"
#include "ui/CounterAccessible.h"
#include "ui/FittedButton.h"
#include "ui/FittedLabel.h"
#include "ui/Placement.h"
#include "ui/ReadableScheme.h"
#include "ui/design/AccessibleTexts.h"
#include "ui/design/SnakeLayout.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <utility>

namespace quibbit {

namespace {

// The index pack builds each element from its action in one initializer, so no element is made
// first and assigned afterwards.
template <std::size_t... Index>
std::array<QtCheckItem, SpeedItemCount>
WrapSpeedItems(const std::array<QAction*, SpeedItemCount>& actions, std::index_sequence<Index...>) {
    return {QtCheckItem(*actions[Index])...};
}

} // namespace

// The window's controls as the rules reach them: an adapter per control and the rules' view.
struct frmSnake::ControlAdapters {
    // Members are initialised in declaration order, so the adapters that Controls is built from
    // already exist; Controls must stay declared last.
    explicit ControlAdapters(frmSnake& window)
        : Apples(*window.lblApples), Lives(*window.lblLives), Score(*window.lblScore),
          Left(*window.cmdLeft), Right(*window.cmdRight),
          Speeds(WrapSpeedItems(window.mnuSpeed, std::make_index_sequence<SpeedItemCount>())),
          Messages(&window), Controls{*window.picGame, *window.tmrMove,
                                      Apples,          Lives,
                                      Score,           Left,
                                      Right,           SpeedItemsOf(Speeds),
                                      Messages,        window.Randoms} {}

    QtLabel Apples;
    QtLabel Lives;
    QtLabel Score;
    QtSwitch Left;
    QtSwitch Right;
    // One checkable adapter per speed menu item, in menu order.
    std::array<QtCheckItem, SpeedItemCount> Speeds;
    QtMessageBox Messages;
    // The rules' view: the adapters above plus the window's board, timer and random source.
    GameControls Controls;
};

namespace {

// A FittedLabel owned by the parent widget, placed from its designed twip rectangle.
QLabel* MakeLabel(QWidget& parent, const char* name, const char* text, TwipRect designed) {
    auto* label = new FittedLabel(QString::fromLatin1(text), &parent);
    label->setObjectName(QString::fromLatin1(name));
    Place(*label, designed);
    return label;
}

// A counter: centred, a single sunken border, on the given background.
QLabel* MakeCounter(QWidget& parent, const char* name, const char* text, TwipRect designed,
                    const char* accessibleName) {
    QLabel* counter = MakeLabel(parent, name, text, designed);
    counter->setAlignment(Qt::AlignCenter);
    counter->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    counter->setLineWidth(1);
    // The background is filled so the role or palette set later shows behind the number.
    counter->setAutoFillBackground(true);
    counter->setAccessibleName(QString::fromLatin1(accessibleName));
    CounterAccessible::Attach(*counter);
    return counter;
}

} // namespace

frmSnake::frmSnake(Random& randoms, QWidget* parent)
    : QMainWindow(parent), tmrMove(std::make_unique<QtTimer>()), Randoms(randoms) {
    setObjectName(QStringLiteral("frmSnake"));
    // Closing the window destroys it, and with it the timer and adapters it owns.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Quibbit"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Before any control exists: an interface, once made, stays for the control's life.
    QAccessible::installFactory(&CounterAccessible::Create);
    QAccessible::installFactory(&BoardAccessible::Create);
    BuildControls();
    BuildMenus();
    // The client area is fixed; the window is that plus the menu bar, and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    tmrMove->SetTimerInterval(DesignedTimerInterval);
    // Comes after BuildControls and BuildMenus, since the adapters wrap controls and menu items
    // they create.
    Adapters = std::make_unique<ControlAdapters>(*this);
    // Must follow the adapters, because the handlers reach the rules through Adapters->Controls.
    WireEvents();
    // Load: seeding is all it does.
    Randoms.SeedRandomFromClock();
}

// Defined here, where ControlAdapters is a complete type, as the unique_ptr's deleter requires.
frmSnake::~frmSnake() = default;

QString frmSnake::BoardDescription() const {
    // The lives count is read back from the label as shown and converted to a number for the
    // description.
    return QString::fromStdString(DescribeBoard(State, TextToReal(lblLives->text().toStdString())));
}

void frmSnake::BuildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    // For example, the designed 7725 by 5010 twips give 515 by 334 pixels, since each division by
    // 15 drops the remainder.
    const PixelRect area = ToPixels(snake_layout::ClientArea);
    client->setFixedSize(area.Width, area.Height);
    setCentralWidget(client);

    Label2 = MakeLabel(*client, "Label2", "Apples:", snake_layout::Label2);
    lblApples = MakeCounter(*client, "lblApples", "0", snake_layout::lblApples, "Apples");
    Label1 = MakeLabel(*client, "Label1", "Lives:", snake_layout::Label1);
    lblLives = MakeCounter(*client, "lblLives", "3", snake_layout::lblLives, "Lives");
    lblScoreMark = MakeLabel(*client, "lblScoreMark", "Score:", snake_layout::lblScoreMark);
    lblScore = MakeCounter(*client, "lblScore", "0", snake_layout::lblScore, "Score");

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
    // Captions and counters are separate groups, so a long caption never shrinks the numbers.
    FittedText::FitTogether({lblApples, lblLives, lblScore});

    picGame = new QtBoardSurface(client);
    picGame->setObjectName(QStringLiteral("picGame"));
    picGame->setAccessibleName(QStringLiteral("Board"));
    picGame->SetForegroundColour(SnakeColour);
    // StrongFocus lets the board take focus by Tab or by a click.
    picGame->setFocusPolicy(Qt::StrongFocus);
    Place(*picGame, snake_layout::picGame);

    cmdLeft = new FittedButton(QStringLiteral("<---"), client);
    cmdLeft->setObjectName(QStringLiteral("cmdLeft"));
    cmdLeft->setAccessibleName(QStringLiteral("Turn left"));
    Place(*cmdLeft, snake_layout::cmdLeft);
    cmdRight = new FittedButton(QStringLiteral("--->"), client);
    cmdRight->setObjectName(QStringLiteral("cmdRight"));
    cmdRight->setAccessibleName(QStringLiteral("Turn right"));
    Place(*cmdRight, snake_layout::cmdRight);
    for (QPushButton* button : {cmdLeft, cmdRight}) {
        button->setAutoDefault(false);
        // Both turn buttons start disabled.
        button->setEnabled(false);
    }
    // Both arrows are drawn in one size: the largest at which each fits.
    FittedText::FitTogether({cmdLeft, cmdRight});
    // Top to bottom, left to right, as the controls are seen.
    setTabOrder(cmdLeft, cmdRight);
    setTabOrder(cmdRight, picGame);
}

void frmSnake::BuildMenus() {
    QMenu* mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuNewGame = mnuFile->addAction(QStringLiteral("&New Game"));
    mnuNewGame->setObjectName(QStringLiteral("mnuNewGame"));
    mnuNewGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));

    QMenu* mnuSpeedHeader = menuBar()->addMenu(QStringLiteral("&Speed"));
    mnuSpeedHeader->setObjectName(QStringLiteral("mnuSpeedHeader"));
    const std::array<QString, SpeedItemCount> captions = {
        QStringLiteral("&Fast"), QStringLiteral("&Medium"), QStringLiteral("&Slow")};
    for (int index = 0; index < SpeedItemCount; ++index) {
        mnuSpeed[index] = mnuSpeedHeader->addAction(captions[index]);
        // Object names are mnuSpeed followed by the item's index.
        mnuSpeed[index]->setObjectName(QStringLiteral("mnuSpeed%1").arg(index));
        mnuSpeed[index]->setCheckable(true);
        // Only the designed speed starts checked; no action group ties the items together, so the
        // speed rule sets every mark.
        mnuSpeed[index]->setChecked(index == DesignedSpeedIndex);
    }

    QMenu* mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuInstructions = mnuHelp->addAction(QStringLiteral("&Instructions"));
    mnuInstructions->setObjectName(QStringLiteral("mnuInstructions"));
    mnuInstructions->setShortcut(QKeySequence(Qt::Key_F1));
    mnuAbout = mnuHelp->addAction(QStringLiteral("&About"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    mnuAbout->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
}

void frmSnake::WireEvents() {
    GameControls& controls = Adapters->Controls;
    new KeyPreviewFilter(*this, [this](std::int16_t keyCode, std::int16_t shift) {
        // Each key the filter reports, with its shift state, steers the snake through the rules.
        SteerByKey(State, keyCode, shift);
    });
    connect(cmdLeft, &QPushButton::clicked, this, [this] { TurnLeft(State); });
    connect(cmdRight, &QPushButton::clicked, this, [this] { TurnRight(State); });
    // Captures controls by reference; it points into Adapters, which the window owns for its whole
    // life.
    tmrMove->ConnectTick(this, [this, &controls] { MovementTick(State, controls); });
    connect(mnuNewGame, &QAction::triggered, this, [this, &controls] { NewGame(State, controls); });
    for (int index = 0; index < SpeedItemCount; ++index) {
        // The index is captured by value, so each item passes its own position.
        connect(mnuSpeed[index], &QAction::triggered, this, [this, index] { OnSpeedItem(index); });
    }
    // The help items only reach InstructionsRequested and AboutRequested; this window opens no
    // other window itself.
    connect(mnuInstructions, &QAction::triggered, this, &frmSnake::InstructionsRequested);
    connect(mnuAbout, &QAction::triggered, this, &frmSnake::AboutRequested);
}

void frmSnake::OnSpeedItem(int index) {
    // The item toggled its own mark before this runs; the rule sets every mark afresh.
    SelectSpeed(Adapters->Controls, static_cast<std::int16_t>(index));
}

} // namespace quibbit
