#pragma once

#include "ui/accessibility/Announcer.h"

namespace quibbit {

// Hands an announcer a text as if assistive technology listened, which it never does on the
// platform the widget tests run on.
class AnnouncerPeer {
public:
    static void Offer(Announcer& announcer, const std::string& text, AnnouncementTopic topic) {
        announcer.Offer(text, topic);
    }
};

} // namespace quibbit
