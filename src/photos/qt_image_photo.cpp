#include "photos/qt_image_photo.h"

#include <QImageReader>

#include "photos/photo_orientation.h"
#include "photos/photo_render.h"

namespace orvane {
namespace {

// Qt refuses to allocate more than this for one picture (a 12000 × 10000
// photo with alpha still fits), so a header claiming a giant size fails
// cleanly.
constexpr int kAllocationLimitMb = 512;

UserError readerError(const QString& path, const QImageReader& reader) {
    return {QStringLiteral("%1 is not a readable photo: %2").arg(path, reader.errorString())};
}

// TIFF's tag is read by Qt itself; PNG and WebP carry theirs in a chunk.
int orientationOf(const QString& path, const QImageReader& reader) {
    const QImageIOHandler::Transformations t = reader.transformation();
    if (t == QImageIOHandler::TransformationNone) return embeddedExifOrientation(path);
    switch (t) {
        case QImageIOHandler::TransformationMirror:
            return 2;
        case QImageIOHandler::TransformationRotate180:
            return 3;
        case QImageIOHandler::TransformationFlip:
            return 4;
        case QImageIOHandler::TransformationFlipAndRotate90:
            return 5;
        case QImageIOHandler::TransformationRotate90:
            return 6;
        case QImageIOHandler::TransformationMirrorAndRotate90:
            return 7;
        case QImageIOHandler::TransformationRotate270:
            return 8;
        default:
            return 1;
    }
}

void prepare(QImageReader& reader) {
    static const bool limited = (QImageReader::setAllocationLimit(kAllocationLimitMb), true);
    Q_UNUSED(limited);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
}

}  // namespace

Result<PhotoHeader> readQtImageHeader(const QString& path) {
    QImageReader reader(path);
    prepare(reader);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.isEmpty())
        return std::unexpected(readerError(path, reader));
    PhotoHeader header;
    header.storedWidth = size.width();
    header.storedHeight = size.height();
    header.exifOrientation = orientationOf(path, reader);
    return header;
}

Result<QImage> decodeQtImage(const QString& path) {
    QImageReader reader(path);
    prepare(reader);
    const int orientation = orientationOf(path, reader);
    QImage image = reader.read();
    if (image.isNull()) return std::unexpected(readerError(path, reader));
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32);
    if (image.isNull()) throw std::bad_alloc();
    return turnedUpright(image, orientation);
}

}  // namespace orvane
