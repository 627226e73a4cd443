#include "ui/PassageLabel.h"

#include "ui/design/Passages.h"

namespace quibbit {

PassageLabel::PassageLabel(const QString& text, QWidget* parent) : FittedLabel(text, parent) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Readers get the passages as shown, a line each, rather than one block padded with spaces.
    setAccessibleName(ShownText());
}

QString PassageLabel::ShownText() const {
    return QString::fromStdString(PassagesOnSeparateLines(text().toStdString()));
}

} // namespace quibbit
