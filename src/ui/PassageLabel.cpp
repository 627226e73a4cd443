#include "ui/PassageLabel.h"

#include "ui/design/Passages.h"

namespace quibbit {

PassageLabel::PassageLabel(const QString& text, QWidget* parent) : FittedLabel(text, parent) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QString PassageLabel::ShownText() const {
    return QString::fromStdString(PassagesOnSeparateLines(text().toStdString()));
}

} // namespace quibbit
