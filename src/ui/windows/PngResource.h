#pragma once

#include <QImageReader>
#include <QPixmap>

namespace quibbit {

// A PNG built into the program, read as the PNG it is. Left to guess the format, the image
// reader loads every image-format plugin installed to ask each whether it reads PNG.
inline QPixmap PngResource(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace quibbit
