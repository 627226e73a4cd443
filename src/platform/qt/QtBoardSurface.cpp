#include "platform/qt/QtBoardSurface.h"

#include "platform/qt/SunkenEdge.h"

#include <QPaintEvent>
#include <QPainter>
#include <QVarLengthArray>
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

QtBoardSurface::QtBoardSurface(float scaleWidth, float scaleHeight, QWidget* parent)
    : QFrame(parent), ScaleWidth(scaleWidth), ScaleHeight(scaleHeight) {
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
    Pixels.fill(ToQColor(BackgroundColour()));
    update(contentsRect());
}

void QtBoardSurface::PlotDot(float x, float y) {
    Paint(x, y, Foreground);
}

void QtBoardSurface::PlotDot(float x, float y, Colour colour) {
    Paint(x, y, colour);
}

QRect QtBoardSurface::DotRect(float x, float y) const {
    const double ratio = PixelRatio;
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
    // Whole device pixels and no anti-aliasing: a dot plotted again in the background
    // covers exactly the same pixels, so an erased tail leaves no fringe. Square dots
    // 10 pixels across overlap their neighbours into one continuous line.
    const QRect dot = DotRect(x, y) & Pixels.rect();
    const QRgb fill = ToQColor(colour).rgb();
    // Only the pixels that change are repainted. The overlap with the neighbour drawn a tick
    // earlier is already this colour, and repainting it would make the X11 backing store wait
    // for the server to finish reading that neighbour before painting.
    QVarLengthArray<QRect, 16> changed;
    for (int row = dot.top(); row <= dot.bottom(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(Pixels.scanLine(row));
        int first = -1;
        int last = -1;
        for (int column = dot.left(); column <= dot.right(); ++column) {
            if (line[column] != fill) {
                first = first < 0 ? column : first;
                last = column;
                line[column] = fill;
            }
        }
        if (first < 0) {
            continue;
        }
        if (!changed.isEmpty() && changed.back().left() == first &&
            changed.back().right() == last && changed.back().bottom() == row - 1) {
            changed.back().setBottom(row);
        } else {
            changed.append(QRect(first, row, last - first + 1, 1));
        }
    }
    const double ratio = PixelRatio;
    const QPoint origin = InnerDevicePixels().topLeft();
    const QPoint offset = mapTo(window(), QPoint());
    for (const QRect& pixels : changed) {
        const QRectF logical((pixels.left() + origin.x()) / ratio - offset.x(),
                             (pixels.top() + origin.y()) / ratio - offset.y(),
                             pixels.width() / ratio, pixels.height() / ratio);
        update(logical.toAlignedRect() & contentsRect());
    }
}

QRect QtBoardSurface::InnerDevicePixels() const {
    const double ratio = devicePixelRatioF();
    const QRect inner = contentsRect().translated(mapTo(window(), QPoint()));
    const auto edge = [ratio](int logical) { return FirstDevicePixel(logical * ratio); };
    const int left = edge(inner.left());
    const int top = edge(inner.top());
    return {left, top, edge(inner.right() + 1) - left, edge(inner.bottom() + 1) - top};
}

void QtBoardSurface::paintEvent(QPaintEvent* event) {
    MatchPixelRatio();
    QPainter painter(this);
    const QRect inner = contentsRect();
    if (!inner.contains(event->rect())) {
        DrawSunkenEdge(painter, frameRect(), BorderWidth, palette());
    }
    // The image goes on in whole device pixels, one to one: its dots stay sharp, and at a
    // fractional scale it still reaches every pixel whose centre lies in the inner area, the
    // ones the edge shares included.
    const QTransform toDevice = painter.deviceTransform();
    const QPointF corner = toDevice.map(QPointF(inner.topLeft()));
    const QRect board(QPoint(FirstDevicePixel(corner.x()), FirstDevicePixel(corner.y())),
                      Pixels.size());
    painter.setTransform(toDevice.inverted());
    for (const QRect& dirty : event->region()) {
        const QRect pixels = toDevice.mapRect(QRectF(dirty)).toAlignedRect() & board;
        if (!pixels.isEmpty()) {
            painter.drawImage(pixels.topLeft(), Pixels, pixels.translated(-board.topLeft()));
        }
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
    const QSize size = InnerDevicePixels().size();
    if (!Pixels.isNull() && Pixels.size() == size && PixelRatio == ratio) {
        return;
    }
    if (Pixels.isNull()) {
        Pixels = QImage(size, QImage::Format_RGB32);
        Pixels.fill(ToQColor(BackgroundColour()));
    } else {
        Pixels = Pixels.scaled(size).convertToFormat(QImage::Format_RGB32);
    }
    PixelRatio = ratio;
}

} // namespace quibbit
