#include "ui/accessibility/PassageAccessible.h"

#include "ui/accessibility/PassageLabel.h"

#include <QFontMetrics>
#include <algorithm>

namespace quibbit {

namespace {
// The same text, found at once where both share one buffer, as an unchanged label's text does
// with the copy kept of it.
bool SameText(const QString& one, const QString& other) {
    return (one.constData() == other.constData() && one.size() == other.size()) || one == other;
}
} // namespace

PassageAccessible::PassageAccessible(PassageLabel* label) : ReadOnlyTextAccessible(label) {}

QAccessibleInterface* PassageAccessible::Create(const QString& /*key*/, QObject* object) {
    auto* label = qobject_cast<PassageLabel*>(object);
    return label == nullptr ? nullptr : new PassageAccessible(label);
}

const PassageLabel& PassageAccessible::Label() const {
    return *static_cast<const PassageLabel*>(widget());
}

QString PassageAccessible::text(int startOffset, int endOffset) const {
    return Current().Read.mid(startOffset, endOffset - startOffset);
}

int PassageAccessible::characterCount() const {
    return static_cast<int>(Current().Read.size());
}

// Each character gets the band of the label its passage is drawn in: from the bottom of the
// passages above it to the bottom of its own, across the label's width. A passage read but not
// shown gets a thin band below the shown ones.
QRect PassageAccessible::characterRect(int offset) const {
    const Layout& layout = Current();
    if (offset < 0 || offset >= layout.Read.size()) {
        return {};
    }
    // A passage's line break belongs to it.
    const auto passage = std::lower_bound(layout.PassageEnds.begin(), layout.PassageEnds.end(),
                                          static_cast<qsizetype>(offset)) -
                         layout.PassageEnds.begin();
    const QRect& band = layout.Bands[static_cast<std::size_t>(passage)];
    return {Label().mapToGlobal(band.topLeft()), band.size()};
}

const PassageAccessible::Layout& PassageAccessible::Current() const {
    const PassageLabel& label = Label();
    const QString source = label.text();
    const QRect area = label.contentsRect();
    const int flags = label.ShownFlags();
    if (Laid && SameText(Cached.Source, source) && SameText(Cached.ReadAfter, label.ReadAfter()) &&
        Cached.Area == area && Cached.Font == label.font() && Cached.Flags == flags) {
        return Cached;
    }
    Layout layout{source, label.ReadAfter(), area, label.font(), flags, label.ReadText(), {}, {}};
    const QString shown = label.ShownText();
    const QFontMetrics metrics(label.ShownFont());
    const auto heightOf = [&](qsizetype length) {
        length = std::min(length, shown.size());
        return length <= 0 ? 0 : metrics.boundingRect(area, flags, shown.left(length)).height();
    };
    int top = 0;
    for (qsizetype start = 0; start <= layout.Read.size();) {
        qsizetype end = layout.Read.indexOf(QLatin1Char('\n'), start);
        if (end < 0) {
            end = layout.Read.size();
        }
        const int bottom = heightOf(end);
        layout.PassageEnds.push_back(end);
        layout.Bands.emplace_back(area.left(), area.top() + top, area.width(),
                                  std::max(bottom - top, 1));
        top = bottom;
        start = end + 1;
    }
    Cached = std::move(layout);
    Laid = true;
    return Cached;
}

} // namespace quibbit
