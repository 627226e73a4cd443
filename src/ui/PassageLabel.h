#pragma once

#include <QLabel>

namespace quibbit {

// A word-wrapped label whose text separates passages with runs of spaces. It holds the text
// unchanged and shows each passage from the start of a new line, whatever the font.
class PassageLabel : public QLabel {
    Q_OBJECT

public:
    explicit PassageLabel(const QString& text, QWidget* parent = nullptr);

    // The text as laid out on screen.
    QString ShownText() const;
    // The label's font, or a smaller size of it where the text would not fit otherwise.
    QFont ShownFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quibbit
