#pragma once

#include <QAccessibleWidget>

namespace quibbit {

class PassageLabel;

// A passage label as assistive technology reads it: its text as shown, a passage a line, each
// line placed where the passage is drawn, so that a screen reader's review steps through the
// passages one at a time.
class PassageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PassageAccessible(PassageLabel* label);

    // The interface factory for QAccessible::installFactory.
    static QAccessibleInterface* Create(const QString& key, QObject* object);

    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // Read-only text: no caret, no selection.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    const PassageLabel& Label() const;
};

} // namespace quibbit
