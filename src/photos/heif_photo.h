#pragma once
// HEIC/HEIF and AVIF photos through libheif: the primary image of the file,
// turned and mirrored as its transformation boxes say, in sRGB. Phones that
// save HEIC write the orientation as those boxes and leave the EXIF tag as
// the sensor saw it, so the EXIF tag is not applied a second time. A colour
// profile (ICC, or the nclx primaries) other than sRGB, such as Display P3,
// is converted to sRGB. Any thread.

#include <QImage>
#include <QString>

#include "base/error.h"

namespace orvane {

struct PhotoHeader;

// The upright size of the primary image, without decoding it. Errors name
// the file.
Result<PhotoHeader> readHeifHeader(const QString& path);

// The whole primary image, upright and in sRGB: RGB32, or
// ARGB32_Premultiplied when it has an alpha channel.
Result<QImage> decodeHeif(const QString& path);

}  // namespace orvane
