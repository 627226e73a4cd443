#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <optional>

namespace quibbit {

// One of a style's standard icons, fetched from the style the first time it is drawn, measured
// or asked about; until then it costs nothing.
class DeferredIconEngine : public QIconEngine {
public:
    // As asked of the style: which icon, for which option and widget (either may be null).
    DeferredIconEngine(QStyle& source, QStyle::StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode,
                 QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString iconName() override;
    bool isNull() override;
    QString key() const override;
    QIconEngine* clone() const override;

private:
    QIcon& Fetched();

    // The style or the widget may be gone by then: the application's style stands in for the
    // one, and the icon is fetched for no widget in particular.
    QPointer<QStyle> Source;
    QStyle::StandardPixmap Which;
    std::optional<QStyleOption> Option;
    QPointer<const QWidget> Widget;
    std::optional<QIcon> Icon;
};

} // namespace quibbit
