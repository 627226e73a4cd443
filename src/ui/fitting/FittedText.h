#pragma once

#include <QFont>
#include <QFontMetrics>
#include <initializer_list>
#include <memory>
#include <vector>

class QWidget;

namespace quibbit {

// A text that keeps to the box it was designed with, alone or in a group of texts that belong
// together and are drawn in one size.
class FittedText {
public:
    FittedText() = default;
    FittedText(const FittedText&) = delete;
    FittedText& operator=(const FittedText&) = delete;
    virtual ~FittedText() = default;

    // Whether the text, laid out with these metrics, keeps to its box.
    virtual bool Fits(const QFontMetrics& metrics) const = 0;

    // The texts of these widgets drawn in one size: the largest at which each fits its box.
    static void FitTogether(std::initializer_list<QWidget*> members);

protected:
    // The font, or a smaller size of it at which this text fits, and every text of its group.
    QFont FittedSize(const QFont& font) const;

private:
    std::shared_ptr<const std::vector<const FittedText*>> Group;
};

} // namespace quibbit
