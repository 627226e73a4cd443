/*
 * Makes a label read as a counter, named by its caption and value, with the value as its text. A
 * dynamic property marks each counter label. The factory turns only marked labels into
 * CounterAccessible, and Attach drops any plain interface made before the mark. The name, the text
 * and the character boxes are all worked out from the label's current caption, text, font and
 * alignment each time they are asked for.
 */
#include "ui/accessibility/CounterAccessible.h"

#include "ui/accessibility/AccessibleTexts.h"
#include "ui/languages/Translations.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

namespace quibbit {

namespace {
// Set on the labels that read as counters.
constexpr const char* CounterProperty = "quibbitCounter";
} // namespace

CounterAccessible::CounterAccessible(QLabel* label) : ReadOnlyTextAccessible(label) {}

void CounterAccessible::Attach(QLabel& label) {
    // Create checks for this mark; a label without it gets no counter interface.
    label.setProperty(CounterProperty, true);
    // While assistive technology listens, the label made its interface as it took its first
    // text, before the mark: that one reads a plain label, so drop it for the factory to
    // make this one.
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(&label);
    if (current != nullptr && dynamic_cast<CounterAccessible*>(current) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    }
}

QAccessibleInterface* CounterAccessible::Create(const QString& /*key*/, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    // Returning null leaves unmarked labels, and every other object, to the other factories or to
    // Qt's own interfaces.
    if (label == nullptr || !label->property(CounterProperty).toBool()) {
        return nullptr;
    }
    return new CounterAccessible(label);
}

QLabel& CounterAccessible::Label() const {
    return *static_cast<QLabel*>(widget());
}

QString CounterAccessible::text(QAccessible::Text which) const {
    if (which == QAccessible::Name) {
        // The caption comes from the widget's accessible name and the value from the label's text,
        // joined by CounterName, which is given the translator.
        return QString::fromStdString(CounterName(widget()->accessibleName().toStdString(),
                                                  Label().text().toStdString(),
                                                  &Translations::Text));
    }
    return QAccessibleWidget::text(which);
}

QString CounterAccessible::text(int startOffset, int endOffset) const {
    // Takes the characters from startOffset up to but not including endOffset. For the text "12",
    // offsets 0 and 1 give "1".
    return Label().text().mid(startOffset, endOffset - startOffset);
}

int CounterAccessible::characterCount() const {
    return static_cast<int>(Label().text().size());
}

// The value's box is measured with the label's font, then placed inside the contents rectangle by
// the label's alignment and layout direction. Only its top-left corner is mapped to the screen, so
// its size stays as measured.
QRect CounterAccessible::ValueRect() const {
    const QLabel& label = Label();
    const QFontMetrics metrics(label.font());
    const QSize size(metrics.horizontalAdvance(label.text()), metrics.height());
    const QRect local =
        QStyle::alignedRect(label.layoutDirection(), label.alignment(), size, label.contentsRect());
    return {label.mapToGlobal(local.topLeft()), local.size()};
}

QRect CounterAccessible::characterRect(int offset) const {
    const QString value = Label().text();
    // An offset outside the value gets an empty rectangle.
    if (offset < 0 || offset >= value.size()) {
        return {};
    }
    const QFontMetrics metrics(Label().font());
    const QRect whole = ValueRect();
    // A character's x is the value's left edge plus the advance of the characters before it, and
    // its width is its own advance. For offset 1 in "12", x is left plus the width of "1".
    return {whole.left() + metrics.horizontalAdvance(value.left(offset)), whole.top(),
            metrics.horizontalAdvance(value.at(offset)), whole.height()};
}

} // namespace quibbit
