#pragma once

#include "platform/Surface.h"

#include <QFrame>
#include <QImage>

namespace quibbit {

// The board: a sunken frame whose inner area carries the board's scale. What is plotted is kept
// in an image at the screen's pixel density, so an exposed board shows what is there; each dot
// repaints only the pixels of its rectangle that change.
class QtBoardSurface : public QFrame, public Surface {
    Q_OBJECT

public:
    static constexpr int BorderWidth = 2;
    static constexpr int DotWidth = 10;

    // The inner area's scale: scaleWidth units across and scaleHeight down.
    QtBoardSurface(float scaleWidth, float scaleHeight, QWidget* parent = nullptr);

    void ClearSurface() override;
    void PlotDot(float x, float y) override;
    void PlotDot(float x, float y, Colour colour) override;
    float SurfaceWidth() const override { return ScaleWidth; }
    float SurfaceHeight() const override { return ScaleHeight; }
    Colour BackgroundColour() const override;

    void SetForegroundColour(Colour colour) { Foreground = colour; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class QtBoardSurfacePeer;

    // The device-pixel rectangle of the dot centred on (x, y) in scale units.
    QRect DotRect(float x, float y) const;
    void Paint(float x, float y, Colour colour);
    void MatchPixelRatio();
    // The inner area in the window's device pixels: every pixel whose centre lies inside it.
    QRect InnerDevicePixels() const;

    const float ScaleWidth;
    const float ScaleHeight;
    // What the board shows, one image pixel per device pixel.
    QImage Pixels;
    double PixelRatio = 1.0;
    Colour Foreground = 0;
};

} // namespace quibbit
