#include "photos/photo_orientation.h"

#include <libexif/exif-data.h>

#include <QFile>
#include <QTransform>

namespace orvane {
namespace {

const QByteArray kExifHeader("Exif\0\0", 6);

// Chunks are not read beyond this: an EXIF block is a few kB.
constexpr quint32 kMaxExifBlock = 1024 * 1024;

quint32 bigEndian32(const QByteArray& b, int at) {
    return quint32(quint8(b[at])) << 24 | quint32(quint8(b[at + 1])) << 16 |
           quint32(quint8(b[at + 2])) << 8 | quint32(quint8(b[at + 3]));
}

quint32 littleEndian32(const QByteArray& b, int at) {
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 |
           quint32(quint8(b[at + 2])) << 16 | quint32(quint8(b[at + 3])) << 24;
}

// PNG: length, type, data, CRC. The chunk may come before or after the
// picture data, so the walk goes on to the end chunk.
QByteArray pngExifBlock(QFile& file) {
    file.seek(8);
    while (true) {
        const QByteArray header = file.read(8);
        if (header.size() < 8) return {};
        const quint32 length = bigEndian32(header, 0);
        const QByteArray type = header.mid(4, 4);
        if (type == "IEND") return {};
        if (type == "eXIf") return length <= kMaxExifBlock ? file.read(length) : QByteArray();
        if (!file.seek(file.pos() + qint64(length) + 4)) return {};
    }
}

// WebP: a RIFF file of chunks (four-character code, little-endian length,
// data padded to an even length).
QByteArray webpExifBlock(QFile& file) {
    file.seek(12);
    while (true) {
        const QByteArray header = file.read(8);
        if (header.size() < 8) return {};
        const quint32 length = littleEndian32(header, 4);
        if (header.left(4) == "EXIF")
            return length <= kMaxExifBlock ? file.read(length) : QByteArray();
        if (!file.seek(file.pos() + qint64(length) + (length & 1))) return {};
    }
}

}  // namespace

int exifOrientation(const QByteArray& block) {
    // libexif reads a block only after its "Exif" header.
    const QByteArray full = block.startsWith(kExifHeader) ? block : kExifHeader + block;
    ExifData* exif = exif_data_new_from_data(reinterpret_cast<const unsigned char*>(full.data()),
                                             static_cast<unsigned int>(full.size()));
    if (!exif) return 1;
    int orientation = 1;
    ExifEntry* entry = exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (entry && entry->format == EXIF_FORMAT_SHORT && entry->components >= 1 && entry->data)
        orientation = exif_get_short(entry->data, exif_data_get_byte_order(exif));
    exif_data_unref(exif);
    return orientation >= 1 && orientation <= 8 ? orientation : 1;
}

int embeddedExifOrientation(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 1;
    const QByteArray head = file.read(12);
    QByteArray block;
    if (head.startsWith("\x89PNG\r\n\x1a\n"))
        block = pngExifBlock(file);
    else if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        block = webpExifBlock(file);
    return block.isEmpty() ? 1 : exifOrientation(block);
}

QImage turnedUpright(const QImage& picture, int orientation) {
    switch (orientation) {
        case 2:
            return picture.mirrored(true, false);
        case 3:
            return picture.mirrored(true, true);
        case 4:
            return picture.mirrored(false, true);
        case 5:
            return picture.transformed(QTransform().rotate(90)).mirrored(true, false);
        case 6:
            return picture.transformed(QTransform().rotate(90));
        case 7:
            return picture.transformed(QTransform().rotate(270)).mirrored(true, false);
        case 8:
            return picture.transformed(QTransform().rotate(270));
        default:
            return picture;
    }
}

}  // namespace orvane
