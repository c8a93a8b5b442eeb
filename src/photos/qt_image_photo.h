#pragma once
// PNG, WebP, TIFF and BMP photos through Qt's image plugins, decided by the
// content rather than the extension. The orientation comes from the format's
// own EXIF (TIFF's tag, PNG's and WebP's EXIF chunk). Colours are taken as
// sRGB; 16-bit pictures come out at 8 bits per channel. Any thread.

#include <QImage>
#include <QString>

#include "base/error.h"

namespace orvane {

struct PhotoHeader;

// The stored size and the orientation, read from the header. Errors name
// the file.
Result<PhotoHeader> readQtImageHeader(const QString& path);

// The whole photo upright: RGB32, or ARGB32_Premultiplied when it has an
// alpha channel.
Result<QImage> decodeQtImage(const QString& path);

}  // namespace orvane
