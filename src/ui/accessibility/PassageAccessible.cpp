#include "ui/accessibility/PassageAccessible.h"

#include "ui/accessibility/PassageLabel.h"

#include <QFontMetrics>
#include <algorithm>

namespace quibbit {

PassageAccessible::PassageAccessible(PassageLabel* label) : ReadOnlyTextAccessible(label) {}

QAccessibleInterface* PassageAccessible::Create(const QString& /*key*/, QObject* object) {
    auto* label = qobject_cast<PassageLabel*>(object);
    return label == nullptr ? nullptr : new PassageAccessible(label);
}

const PassageLabel& PassageAccessible::Label() const {
    return *static_cast<const PassageLabel*>(widget());
}

QString PassageAccessible::text(int startOffset, int endOffset) const {
    return Label().ReadText().mid(startOffset, endOffset - startOffset);
}

int PassageAccessible::characterCount() const {
    return static_cast<int>(Label().ReadText().size());
}

// Each character gets the band of the label its passage is drawn in: from the bottom of the
// passages above it to the bottom of its own, across the label's width. A passage read but not
// shown gets a thin band below the shown ones.
QRect PassageAccessible::characterRect(int offset) const {
    const QString read = Label().ReadText();
    if (offset < 0 || offset >= read.size()) {
        return {};
    }
    const qsizetype passageEnd = read.indexOf(QLatin1Char('\n'), offset);
    // A search from -1 would start at the end.
    const qsizetype passageStart =
        offset == 0 ? 0 : read.lastIndexOf(QLatin1Char('\n'), offset - 1) + 1;
    const QRect band = PassageBand(passageStart, passageEnd < 0 ? read.size() : passageEnd);
    return {Label().mapToGlobal(band.topLeft()), band.size()};
}

QRect PassageAccessible::PassageBand(qsizetype start, qsizetype end) const {
    const PassageLabel& label = Label();
    const QString read = label.ReadText();
    const QString shown = label.ShownText();
    const QRect area = label.contentsRect();
    const QFont font = label.ShownFont();
    if (LastBand.Start == start && LastBand.End == end && LastBand.Area == area &&
        LastBand.Font == font && LastBand.Read == read && LastBand.Shown == shown) {
        return LastBand.Rectangle;
    }
    const QFontMetrics metrics(font);
    const auto heightOf = [&](qsizetype length) {
        length = std::min(length, shown.size());
        return length <= 0
                   ? 0
                   : metrics.boundingRect(area, label.ShownFlags(), shown.left(length)).height();
    };
    const int top = heightOf(start - 1);
    const int bottom = heightOf(end);
    const QRect band(area.left(), area.top() + top, area.width(), std::max(bottom - top, 1));
    LastBand = {read, shown, area, font, start, end, band};
    return band;
}

} // namespace quibbit
