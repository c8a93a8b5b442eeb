#pragma once
// The EXIF orientation of a photo (1 to 8, 1 when there is none) and how a
// picture is turned upright by it. JPEG keeps the EXIF block in its APP1
// marker; PNG in an "eXIf" chunk and WebP in an "EXIF" chunk, which are
// found here by walking the file's chunks. Any thread.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace orvane {

// The orientation an EXIF block gives: `block` starts with "Exif\0\0" (as in
// a JPEG's APP1 marker) or directly with the TIFF header (as in PNG and
// WebP). 1 when the block is damaged or holds no valid tag.
int exifOrientation(const QByteArray& block);

// The orientation of the PNG or WebP photo at `path` from its EXIF chunk; 1
// for other files and when there is none.
int embeddedExifOrientation(const QString& path);

// `picture` as stored, turned and mirrored upright for `orientation`.
QImage turnedUpright(const QImage& picture, int orientation);

}  // namespace orvane
