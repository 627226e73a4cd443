#pragma once

#include "ui/fitting/FittedLabel.h"

namespace quibbit {

// A word-wrapped label whose text separates passages with runs of spaces. It holds the text
// unchanged and shows each passage from the start of a new line, whatever the font; assistive
// technology reads the passages a line each too, and then any passage given for it alone.
class PassageLabel : public FittedLabel {
    Q_OBJECT

public:
    explicit PassageLabel(const QString& text, QWidget* parent = nullptr,
                          const QString& readAfter = {});

    QString ShownText() const override;
    // What assistive technology reads: the shown passages, then the one read after them.
    QString ReadText() const;
    // The passage read after the shown ones, if any.
    const QString& ReadAfter() const { return ReadAfterShown; }

private:
    QString ReadAfterShown;
};

} // namespace quibbit
