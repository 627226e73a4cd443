#include "platform/qt/QtBoardSurface.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace quibbit {

namespace {

QColor ToQColor(Colour colour) {
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

Colour FromQColor(const QColor& colour) {
    return RgbColour(static_cast<std::uint8_t>(colour.red()),
                     static_cast<std::uint8_t>(colour.green()),
                     static_cast<std::uint8_t>(colour.blue()));
}

} // namespace

QtBoardSurface::QtBoardSurface(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(BorderWidth);
    // The image paints every inner pixel: nothing underneath needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Colour QtBoardSurface::BackgroundColour() const {
    return FromQColor(palette().color(QPalette::HighlightedText));
}

void QtBoardSurface::ClearSurface() {
    MatchPixelRatio();
    Board.fill(ToQColor(BackgroundColour()));
    update(contentsRect());
}

void QtBoardSurface::PlotDot(float x, float y) {
    Paint(x, y, Foreground);
}

void QtBoardSurface::PlotDot(float x, float y, Colour colour) {
    Paint(x, y, colour);
}

QRect QtBoardSurface::DotRect(float x, float y) const {
    const double ratio = Ratio;
    const QRect inner = contentsRect();
    const double centreX = x * inner.width() / ScaleWidth * ratio;
    const double centreY = y * inner.height() / ScaleHeight * ratio;
    const int size = static_cast<int>(std::lround(DotWidth * ratio));
    const int left = static_cast<int>(std::lround(centreX - size / 2.0));
    const int top = static_cast<int>(std::lround(centreY - size / 2.0));
    return {left, top, size, size};
}

void QtBoardSurface::Paint(float x, float y, Colour colour) {
    MatchPixelRatio();
    const QRect dot = DotRect(x, y);
    {
        // Whole device pixels and no anti-aliasing: a dot plotted again in the background
        // covers exactly the same pixels, so an erased tail leaves no fringe. Square dots
        // 10 pixels across overlap their neighbours into one continuous line.
        QPainter painter(&Board);
        painter.fillRect(dot, ToQColor(colour));
    }
    const double ratio = Ratio;
    const QRectF logical(dot.left() / ratio, dot.top() / ratio, dot.width() / ratio,
                         dot.height() / ratio);
    update(logical.translated(contentsRect().topLeft()).toAlignedRect() & contentsRect());
}

void QtBoardSurface::paintEvent(QPaintEvent* event) {
    MatchPixelRatio();
    QPainter painter(this);
    const QRect inner = contentsRect();
    const double ratio = Ratio;
    for (const QRect& dirty : event->region()) {
        const QRect area = dirty & inner;
        if (area.isEmpty()) {
            continue;
        }
        const QRectF source((area.left() - inner.left()) * ratio,
                            (area.top() - inner.top()) * ratio, area.width() * ratio,
                            area.height() * ratio);
        painter.drawImage(QRectF(area), Board, source);
    }
    if (!inner.contains(event->rect())) {
        drawFrame(&painter);
    }
}

void QtBoardSurface::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    MatchPixelRatio();
}

// Keeps the image one device pixel per screen pixel; a board moved to a denser screen keeps
// its drawing, scaled.
void QtBoardSurface::MatchPixelRatio() {
    const double ratio = devicePixelRatioF();
    const QSize size = contentsRect().size() * ratio;
    if (!Board.isNull() && Board.size() == size && Ratio == ratio) {
        return;
    }
    if (Board.isNull()) {
        Board = QImage(size, QImage::Format_RGB32);
        Board.fill(ToQColor(BackgroundColour()));
    } else {
        Board = Board.scaled(size).convertToFormat(QImage::Format_RGB32);
    }
    Ratio = ratio;
}

} // namespace quibbit
