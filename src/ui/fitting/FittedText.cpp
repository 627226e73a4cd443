/*
 * Lets widgets share one list of group members, so a fitted size is accepted only when every
 * member fits.
 */
#include "ui/fitting/FittedText.h"

#include "ui/fitting/FittedFont.h"

#include <QWidget>
#include <algorithm>

namespace quibbit {

void FittedText::FitTogether(std::initializer_list<QWidget*> members) {
    auto group = std::make_shared<std::vector<const FittedText*>>();
    for (QWidget* member : members) {
        group->push_back(dynamic_cast<const FittedText*>(member));
    }
    for (QWidget* member : members) {
        // The list is shared, so it stays alive while any member still holds it.
        dynamic_cast<FittedText&>(*member).Group = group;
    }
}

QFont FittedText::FittedSize(const QFont& font) const {
    return FittedFont(font, [this](const QFontMetrics& metrics) {
        // A text outside any group tests only itself.
        if (!Group) {
            return Fits(metrics);
        }
        return std::all_of(Group->begin(), Group->end(),
                           [&metrics](const FittedText* member) { return member->Fits(metrics); });
    });
}

} // namespace quibbit
