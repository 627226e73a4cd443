#pragma once

namespace quibbit {

// Window layouts are designed in twips: 1/1440 inch, 15 to a logical pixel at 96 dots per inch.
constexpr int TwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    return twips / TwipsPerPixel;
}

struct TwipRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

struct PixelRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const PixelRect&) const = default;
};

constexpr PixelRect ToPixels(TwipRect rect) {
    return {TwipsToPixels(rect.Left), TwipsToPixels(rect.Top), TwipsToPixels(rect.Width),
            TwipsToPixels(rect.Height)};
}

} // namespace quibbit
