/*
 * Watches for game message boxes and closes each one, keeping a record of it. A 2 ms poll, started
 * in the constructor and running for the object's lifetime, looks at the application's active
 * modal widget. When that widget is a QMessageBox, the poll records the box's texts, buttons,
 * icon, modality, whether Ok carries an icon, and whether the game timer's Qt timer was running,
 * then clicks Ok.
 */
#pragma once

#include "platform/qt/QtTimer.h"
#include "support/QtTimerPeer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <vector>

namespace quibbit {

// Closes every game message box as soon as it opens, remembering what it showed.
class BoxCloser {
public:
    struct Seen {
        QString Title;
        QString Text;
        // This is sampled while the box is still open, so a test can tell whether the game's ticks
        // were stopped under the box.
        bool TimerRunning;
        QMessageBox::StandardButtons Buttons;
        QMessageBox::Icon Icon;
        Qt::WindowModality Modality;
        bool OkHasIcon;
    };

    explicit BoxCloser(QtTimer& timer) : Timer(timer) {
        Poll.setInterval(2);
        QObject::connect(&Poll, &QTimer::timeout, [this] { CloseOpenBox(); });
        Poll.start();
    }

    std::vector<Seen> Boxes;

private:
    void CloseOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        Boxes.push_back({box->windowTitle(), box->text(), QtTimerPeer::IsRunning(Timer),
                         box->standardButtons(), box->icon(), box->windowModality(),
                         !ok->icon().isNull()});
        ok->click();
    }

    QtTimer& Timer;
    QTimer Poll;
};

} // namespace quibbit
