#pragma once

#include "ui/accessibility/Announcer.h"

namespace quibbit {

// Offers an announcer a topic as if assistive technology listened, which it never does on the
// platform the widget tests run on.
class AnnouncerPeer {
public:
    static void Offer(Announcer& announcer, AnnouncementTopic topic) { announcer.Offer(topic); }
};

} // namespace quibbit
