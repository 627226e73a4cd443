// Renders the SVG icon to a PNG of the given size with a one-bit transparency mask:
// render-icon INPUT.svg OUTPUT.png SIZE
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {
constexpr int kDotsPerMetreAt96Dpi = 3780;
}

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: render-icon INPUT.svg OUTPUT.png SIZE\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    bool sizeRead = false;
    const int size = QString::fromLocal8Bit(argv[3]).toInt(&sizeRead);
    if (!renderer.isValid() || !sizeRead || size <= 0) {
        std::fprintf(stderr, "render-icon: cannot render %s at size %s\n", argv[1], argv[3]);
        return 2;
    }
    // No application object: with one, Qt would make a runtime folder in /tmp for a build step.
    // The resolution a screen at 96 dpi gives, so the files stay as they were.
    QImage image(size, size, QImage::Format_ARGB32);
    image.setDotsPerMeterX(kDotsPerMetreAt96Dpi);
    image.setDotsPerMeterY(kDotsPerMetreAt96Dpi);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    // Each pixel is either fully shown, in full colour, or fully transparent.
    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = line[x];
            line[x] = qAlpha(pixel) >= 128 ? (pixel | 0xFF000000U) : 0U;
        }
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "render-icon: cannot write %s\n", argv[2]);
        return 2;
    }
    return 0;
}
