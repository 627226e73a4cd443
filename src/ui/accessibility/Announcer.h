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
// a message box is open so that nothing is said over it. Each text is made from the game as it
// is when it is offered, by the reader the window gives. Does nothing while no assistive
// technology listens. What becomes of each notice is logged under quibbit.news, at info level.
class Announcer : public QWidget {
    Q_OBJECT

public:
    Announcer(QWidget* parent, AnnouncementPacer::NoticeReader read);

    void Announce(AnnouncementTopic topic);
    // Forgets every topic still waiting: none of them holds after a new game.
    void DropWaiting();
    // The player turned the snake, or tried to.
    void Steered();
    // A message box is about to open: it waits until what may still be being said has been
    // heard, since readers queue the box's alert behind it, and nothing is said while it is up.
    void BoxOpening();
    // The box has closed: what it held back follows the focus.
    void BoxClosed();

    // The interface factory, which the constructor installs.
    static QAccessibleInterface* Create(const QString& key, QObject* object);

protected:
    // Sees every key press, each of which silences the screen reader.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class AnnouncerPeer;

    void Offer(AnnouncementTopic topic);
    void SayDue();
    bool Held() const;
    // Sets the timer afresh for the next kept text, if any.
    void WaitForNext();
    void Say(const std::string& text);

    QLabel* Message = nullptr;
    AnnouncementPacer Pacer;
    QElapsedTimer Clock;
    QTimer Waiting;
    bool BoxUp = false;
    // While a text is being set, when reads of it are the bridge's own.
    bool Saying = false;
};

} // namespace quibbit
