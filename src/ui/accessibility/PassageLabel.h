#pragma once

#include "ui/fitting/FittedLabel.h"

namespace quibbit {

// A word-wrapped label whose text separates passages with runs of spaces. It holds the text
// unchanged and shows each passage from the start of a new line, whatever the font; assistive
// technology reads the passages a line each too.
class PassageLabel : public FittedLabel {
    Q_OBJECT

public:
    explicit PassageLabel(const QString& text, QWidget* parent = nullptr);

    QString ShownText() const override;
};

} // namespace quibbit
