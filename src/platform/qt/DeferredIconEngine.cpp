/*
 * Wraps one standard icon of a style in an engine that asks the style for it only at first use.
 * Every QIconEngine call goes through Fetched, which fetches the QIcon once, keeps it and forwards
 * the call. A clone copies the kept icon if it is already there.
 */
#include "platform/qt/DeferredIconEngine.h"

#include <QApplication>

namespace quibbit {

DeferredIconEngine::DeferredIconEngine(QStyle& source, QStyle::StandardPixmap which,
                                       const QStyleOption* option, const QWidget* widget)
    : Source(&source), Which(which), Widget(widget) {
    // The option is copied, so the caller's pointer is not held past construction.
    if (option != nullptr) {
        Option = *option;
    }
}

QIcon& DeferredIconEngine::Fetched() {
    if (!Icon) {
        // Source turns null once the style is deleted.
        QStyle* style = Source.isNull() ? QApplication::style() : Source.data();
        Icon = style->standardIcon(Which, Option ? &*Option : nullptr, Widget.data());
    }
    return *Icon;
}

void DeferredIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                               QIcon::State state) {
    Fetched().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return Fetched().actualSize(size, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return Fetched().pixmap(size, mode, state);
}

QPixmap DeferredIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                         qreal scale) {
    // QIcon takes the scale as a device pixel ratio, placed before mode and state.
    return Fetched().pixmap(size, scale, mode, state);
}

void DeferredIconEngine::addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) {
    // Adding fetches first, so the addition lands on the style's icon.
    Fetched().addPixmap(pixmap, mode, state);
}

void DeferredIconEngine::addFile(const QString& fileName, const QSize& size, QIcon::Mode mode,
                                 QIcon::State state) {
    Fetched().addFile(fileName, size, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    return Fetched().availableSizes(mode, state);
}

QString DeferredIconEngine::iconName() {
    return Fetched().name();
}

bool DeferredIconEngine::isNull() {
    return Fetched().isNull();
}

QString DeferredIconEngine::key() const {
    return QStringLiteral("quibbit.deferred");
}

QIconEngine* DeferredIconEngine::clone() const {
    return new DeferredIconEngine(*this);
}

} // namespace quibbit
