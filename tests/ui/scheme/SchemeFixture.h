#pragma once

// The three windows shown, and what a reader sees of each of their texts: the face most of a
// text's area shows and the contrast of its strongest pixel against that face.
#include "fakes/RecordingSoundOutput.h"
#include "fakes/ScriptedRandom.h"
#include "platform/ProjectIdentity.h"
#include "platform/qt/QtMessageBox.h"
#include "ui/scheme/Contrast.h"
#include "ui/scheme/ReadableScheme.h"
#include "ui/windows/frmAbout.h"
#include "ui/windows/frmBestScores.h"
#include "ui/windows/frmInstructions.h"
#include "ui/windows/frmSnake.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quibbit {

inline Colour ToColour(QRgb pixel) {
    return RgbColour(static_cast<std::uint8_t>(qRed(pixel)),
                     static_cast<std::uint8_t>(qGreen(pixel)),
                     static_cast<std::uint8_t>(qBlue(pixel)));
}

// What a reader sees of a text: its face, the colour most of the area shows, and the contrast
// of the text's strongest pixel against it.
struct Seen {
    QRgb Face = 0;
    double Contrast = 1.0;
    QRgb Strongest = 0;
};

inline Seen Look(QWidget& widget, const QRect& area) {
    const QImage shown = widget.grab(area).toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            ++counts[shown.pixel(x, y) & 0xFFFFFFU];
        }
    }
    Seen seen;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            most = count;
            seen.Face = colour;
        }
    }
    seen.Strongest = seen.Face;
    for (const auto& [colour, count] : counts) {
        const double contrast = ContrastRatio(ToColour(colour), ToColour(seen.Face));
        if (contrast > seen.Contrast) {
            seen.Contrast = contrast;
            seen.Strongest = colour;
        }
    }
    return seen;
}

// A disabled text as seen beside the same text enabled: readable, though dimmer, and told apart.
inline void ExpectDimmed(const Seen& disabled, const Seen& enabled, const std::string& name) {
    EXPECT_GE(disabled.Contrast, DimmedContrast) << name << " (disabled)";
    EXPECT_GE(ContrastRatio(ToColour(disabled.Strongest), ToColour(enabled.Strongest)),
              DistinctContrast)
        << name << ": disabled " << QColor(disabled.Strongest).name().toStdString() << ", enabled "
        << QColor(enabled.Strongest).name().toStdString();
}

// Inside the frame and the button's bevel, where only the face and the text are.
inline QRect TextArea(QWidget& widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        return button->rect().adjusted(6, 6, -6, -6);
    }
    return qobject_cast<QLabel*>(&widget)->contentsRect();
}

class SchemeTest : public testing::Test {
protected:
    void TearDown() override {
        Windows.clear();
        QApplication::setPalette(Original);
    }

    void UseScheme(const QPalette& scheme) {
        QApplication::setPalette(scheme);
        UseReadableScheme();
    }

    template <typename Window> Window& Show(std::unique_ptr<Window> window) {
        Window& shown = *window;
        shown.setAttribute(Qt::WA_DeleteOnClose, false);
        shown.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&shown));
        Windows.push_back(std::move(window));
        return shown;
    }

    void ShowAll() {
        Snake = &Show(std::make_unique<frmSnake>(Randoms, Sounds));
        About = &Show(std::make_unique<frmAbout>(Identity));
        Instructions = &Show(std::make_unique<frmInstructions>());
        BestScores = &Show(std::make_unique<frmBestScores>());
    }

    // Every label and button of the three windows, buttons enabled and disabled, and the items
    // of the main window's menu bar.
    void ExpectEveryTextReads() {
        QMenuBar* bar = Snake->menuBar();
        for (QAction* item : bar->actions()) {
            const Seen seen = Look(*bar, bar->actionGeometry(item).adjusted(2, 2, -2, -2));
            EXPECT_GE(seen.Contrast, ReadableContrast)
                << item->text().toStdString() << ": " << QColor(seen.Strongest).name().toStdString()
                << " on " << QColor(seen.Face).name().toStdString();
        }
        // The best scores' tabs: each caption, the current one on its lighter face.
        if (BestScores != nullptr) {
            auto* tabs = BestScores->findChild<QTabBar*>();
            for (int index = 0; index < tabs->count(); ++index) {
                const Seen seen = Look(*tabs, tabs->tabRect(index).adjusted(4, 4, -4, -4));
                EXPECT_GE(seen.Contrast, ReadableContrast)
                    << "tab " << index << ": " << QColor(seen.Strongest).name().toStdString()
                    << " on " << QColor(seen.Face).name().toStdString();
            }
        }
        for (QWidget* window :
             std::initializer_list<QWidget*>{Snake, About, Instructions, BestScores}) {
            if (window == nullptr) {
                continue;
            }
            for (QWidget* widget : window->findChildren<QWidget*>()) {
                if (qobject_cast<QLabel*>(widget) == nullptr &&
                    qobject_cast<QPushButton*>(widget) == nullptr) {
                    continue;
                }
                // The announcer's text is for assistive technology only: no pixel of it shows.
                if (widget->visibleRegion().isEmpty()) {
                    continue;
                }
                const bool was = widget->isEnabled();
                widget->setEnabled(true);
                const Seen enabled = Look(*widget, TextArea(*widget));
                EXPECT_GE(enabled.Contrast, ReadableContrast)
                    << widget->objectName().toStdString() << ": "
                    << QColor(enabled.Strongest).name().toStdString() << " on "
                    << QColor(enabled.Face).name().toStdString();
                if (qobject_cast<QPushButton*>(widget) != nullptr) {
                    widget->setEnabled(false);
                    ExpectDimmed(Look(*widget, TextArea(*widget)), enabled,
                                 widget->objectName().toStdString());
                }
                widget->setEnabled(was);
            }
        }
    }

    const QPalette Original = QApplication::palette();
    fakes::ScriptedRandom Randoms;
    fakes::RecordingSoundOutput Sounds;
    ProjectIdentity Identity;
    std::vector<std::unique_ptr<QWidget>> Windows;
    frmSnake* Snake = nullptr;
    frmAbout* About = nullptr;
    frmInstructions* Instructions = nullptr;
    frmBestScores* BestScores = nullptr;
};

// Where a text is drawn within an area: the smallest rectangle holding every pixel of the text's
// own colour. A check box beside it, in another colour, is no part of it.
inline QRect InkedArea(QWidget& widget, const QRect& area, const QColor& ink) {
    constexpr double SameInk = 1.1;
    const QImage shown = widget.grab(area).toImage();
    QRect inked;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (ContrastRatio(ToColour(shown.pixel(x, y)), ToColour(ink.rgb())) < SameInk) {
                inked |= QRect(area.x() + x, area.y() + y, 1, 1);
            }
        }
    }
    return inked.isEmpty() ? area : inked;
}

// Each item of a menu opened over the window, the first one enabled and then disabled. The
// disabled item is read where its enabled text was: a style may draw a check box beside a
// disabled item, which is no part of its text.
inline void ExpectMenuItemsRead(QWidget& window, QMenu& menu) {
    QAction* first = menu.actions().front();
    std::map<bool, Seen> firstSeen;
    QRect firstText;
    for (const bool enabled : {true, false}) {
        first->setEnabled(enabled);
        menu.popup(window.mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        const auto look = [&menu](QAction* item) {
            return Look(menu, menu.actionGeometry(item).adjusted(2, 2, -2, -2));
        };
        if (enabled) {
            firstText = InkedArea(menu, menu.actionGeometry(first).adjusted(2, 2, -2, -2),
                                  menu.palette().color(QPalette::Active, QPalette::Text));
        }
        firstSeen[enabled] = Look(menu, firstText);
        for (QAction* item : menu.actions()) {
            if (item->isEnabled()) {
                const Seen seen = look(item);
                EXPECT_GE(seen.Contrast, ReadableContrast)
                    << item->text().toStdString() << ": "
                    << QColor(seen.Strongest).name().toStdString() << " on "
                    << QColor(seen.Face).name().toStdString();
            }
        }
        menu.hide();
    }
    ExpectDimmed(firstSeen[false], firstSeen[true], first->text().toStdString());
}

// The game's own message box, read while it is open and then closed with its OK.
inline void ExpectGameMessageReads(QWidget& parent) {
    QtMessageBox messages(&parent);
    int read = 0;
    QTimer::singleShot(0, [&read] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->isVisible() && !label->text().isEmpty()) {
                EXPECT_GE(Look(*label, label->contentsRect()).Contrast, ReadableContrast)
                    << label->text().toStdString();
                ++read;
            }
        }
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        EXPECT_GE(Look(*ok, TextArea(*ok)).Contrast, ReadableContrast);
        ok->click();
    });
    messages.ShowMessage("You crashed!", "Splat!");
    EXPECT_GE(read, 1);
}

} // namespace quibbit
