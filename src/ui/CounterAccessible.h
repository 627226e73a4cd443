#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace quibbit {

// A counter as assistive technology reads it: a label named by its caption (the widget's
// accessible name) and its value, "Lives: 2", whose text is the value alone. Both are read from
// the label when asked; the label's text stays the counter's only store.
class CounterAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CounterAccessible(QLabel* label);

    // Has label read as a counter from now on; call it once the caption is set.
    static void Attach(QLabel& label);
    // The interface factory for QAccessible::installFactory.
    static QAccessibleInterface* Create(const QString& key, QObject* object);

    QString text(QAccessible::Text which) const override;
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
    QLabel& Label() const;
    // Where the value is drawn, in screen coordinates.
    QRect ValueRect() const;
};

} // namespace quibbit
