#pragma once
// Small photos of every accepted format, made by the tests: JPEG, HEIC and
// AVIF (encoded with libheif), PNG (8-bit, or 16-bit with alpha), WebP, TIFF
// and BMP (Qt's writers). The orientation is written the way each format
// carries it: HEIF's rotation and mirror boxes, an EXIF chunk in PNG and
// WebP, TIFF's tag, JPEG's EXIF marker.

#include <QByteArray>
#include <QImage>
#include <filesystem>
#include <string>

namespace orvane::testing {

enum class PhotoFile { Jpeg, Heic, Avif, Png, Png16Alpha, Webp, Tiff, Bmp };

// The format's usual extension, with its dot.
std::string photoFileExtension(PhotoFile format);
// Whether the format carries an orientation (BMP does not).
bool carriesOrientation(PhotoFile format);

// Writes `stored` (the picture as stored: `orientation`, 1 to 8 as in EXIF,
// says how it is turned upright) in `format`. Throws std::runtime_error when
// the writer fails.
void writePhotoFile(const std::filesystem::path& file, PhotoFile format, const QImage& stored,
                    int orientation = 1);

// A HEIC file with a Display P3 ICC profile (as phones write them), holding
// `p3` as its pixel values.
void writeDisplayP3Heic(const std::filesystem::path& file, const QImage& p3);

// An EXIF block (TIFF header and one IFD) holding only the orientation tag.
QByteArray exifOrientationTiff(int orientation);

}  // namespace orvane::testing
