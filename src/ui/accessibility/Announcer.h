#pragma once

#include "ui/accessibility/AnnouncementPacer.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <string>

class QAccessibleInterface;
class QLabel;

namespace quibbit {

// Tells assistive technology what happens away from the focus, as a notification: an unseen
// widget that appears with each text, held by a label inside it, which is what screen readers
// show on a braille display and keep in their list of notifications. Screen readers speak a
// notification wherever it shows, without moving the focus or cutting short what they are saying.
// Paced so that the texts never pile up nor get cut short by the player's keys, and held back while
// a message box is open so that nothing is said over it. Does nothing while no assistive technology
// listens.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void Announce(const std::string& text, AnnouncementTopic topic);
    // Forgets every text still waiting: none of them holds after a new game.
    void DropWaiting();

    // The interface factory, which the constructor installs.
    static QAccessibleInterface* Create(const QString& key, QObject* object);

protected:
    // Sees every key press, each of which silences the screen reader.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class AnnouncerPeer;

    void Offer(const std::string& text, AnnouncementTopic topic);
    void SayDue();
    // Sets the timer afresh for the next kept text, if any.
    void WaitForNext();
    void Say(const std::string& text);

    QLabel* Message = nullptr;
    AnnouncementPacer Pacer;
    QElapsedTimer Clock;
    QTimer Waiting;
};

} // namespace quibbit
