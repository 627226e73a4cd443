#include "ui/accessibility/PassageLabel.h"

#include "ui/accessibility/PassageAccessible.h"
#include "ui/design/Passages.h"

#include <QAccessible>

namespace quibbit {

PassageLabel::PassageLabel(const QString& text, QWidget* parent, const QString& readAfter)
    : FittedLabel(text, parent), ReadAfterShown(readAfter) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Readers get the passages as shown, a line each, rather than one block padded with spaces.
    setAccessibleName(ReadText());
    QAccessible::installFactory(&PassageAccessible::Create);
    // An interface made while the label was still being built reads a plain label: drop it for
    // the factory to make this one.
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(this);
    if (current != nullptr && dynamic_cast<PassageAccessible*>(current) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    }
}

QString PassageLabel::ShownText() const {
    return QString::fromStdString(PassagesOnSeparateLines(text().toStdString()));
}

} // namespace quibbit

namespace quibbit {

QString PassageLabel::ReadText() const {
    return ReadAfterShown.isEmpty() ? ShownText()
                                    : ShownText() + QLatin1Char('\n') + ReadAfterShown;
}

} // namespace quibbit
