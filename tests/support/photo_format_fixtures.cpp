#include "support/photo_format_fixtures.h"

#include <libheif/heif.h>
#include <zlib.h>

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageWriter>
#include <cstring>
#include <stdexcept>

namespace orvane::testing {
namespace {

void check(bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error(what);
}

void checkHeif(const heif_error& error, const char* what) {
    check(error.code == heif_error_Ok, std::string(what) + ": " + error.message);
}

QByteArray bigEndian(quint32 v) {
    QByteArray out;
    for (int shift = 24; shift >= 0; shift -= 8) out.append(char(v >> shift));
    return out;
}

QByteArray littleEndian(quint32 v, int bytes = 4) {
    QByteArray out;
    for (int i = 0; i < bytes; ++i) out.append(char(v >> (8 * i)));
    return out;
}

QByteArray encodedBy(const QImage& image, const char* format, int quality = -1,
                     QImageIOHandler::Transformations transformation = {}) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (transformation != QImageIOHandler::TransformationNone)
        writer.setTransformation(transformation);
    check(writer.write(image),
          std::string("cannot encode ") + format + ": " + writer.errorString().toStdString());
    return bytes;
}

// A PNG with an "eXIf" chunk after its header chunk.
QByteArray pngWithExif(const QByteArray& png, int orientation) {
    const QByteArray exif = exifOrientationTiff(orientation);
    QByteArray chunk = "eXIf" + exif;
    const quint32 crc = crc32(0, reinterpret_cast<const Bytef*>(chunk.constData()),
                              static_cast<uInt>(chunk.size()));
    const int afterHeader = 8 + 8 + 13 + 4;  // signature, IHDR
    return png.left(afterHeader) + bigEndian(quint32(exif.size())) + chunk + bigEndian(crc) +
           png.mid(afterHeader);
}

// A simple WebP (one image chunk) turned into the extended form with an
// "EXIF" chunk: RIFF, "VP8X" with the EXIF flag and the canvas size, the
// image chunk, the EXIF chunk.
QByteArray webpWithExif(const QByteArray& simple, const QSize& size, int orientation) {
    const QByteArray image = simple.mid(12);
    QByteArray exif = exifOrientationTiff(orientation);
    if (exif.size() % 2) exif.append('\0');
    QByteArray body = "WEBP";
    body += "VP8X" + littleEndian(10) + QByteArray("\x08\0\0\0", 4) +
            littleEndian(quint32(size.width() - 1), 3) +
            littleEndian(quint32(size.height() - 1), 3);
    body += image;
    body += "EXIF" + littleEndian(quint32(exifOrientationTiff(orientation).size())) + exif;
    return "RIFF" + littleEndian(quint32(body.size())) + body;
}

QImageIOHandler::Transformations transformationFor(int orientation) {
    switch (orientation) {
        case 2:
            return QImageIOHandler::TransformationMirror;
        case 3:
            return QImageIOHandler::TransformationRotate180;
        case 4:
            return QImageIOHandler::TransformationFlip;
        case 5:
            return QImageIOHandler::TransformationFlipAndRotate90;
        case 6:
            return QImageIOHandler::TransformationRotate90;
        case 7:
            return QImageIOHandler::TransformationMirrorAndRotate90;
        case 8:
            return QImageIOHandler::TransformationRotate270;
        default:
            return QImageIOHandler::TransformationNone;
    }
}

struct HeifOptions {
    heif_compression_format compression = heif_compression_HEVC;
    int orientation = 1;
    bool displayP3 = false;
};

void writeHeif(const std::filesystem::path& file, const QImage& stored, const HeifOptions& o) {
    const QImage rgb = stored.convertToFormat(QImage::Format_RGB888);
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_image* image = nullptr;
    heif_encoding_options* options = heif_encoding_options_alloc();
    try {
        checkHeif(heif_context_get_encoder_for_format(context, o.compression, &encoder),
                  "no HEIF encoder");
        heif_encoder_set_lossy_quality(encoder, 90);
        checkHeif(heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB,
                                    heif_chroma_interleaved_RGB, &image),
                  "heif_image_create");
        checkHeif(
            heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8),
            "heif_image_add_plane");
        int stride = 0;
        uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
        for (int y = 0; y < rgb.height(); ++y)
            std::memcpy(plane + y * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
        if (o.displayP3) {
            // As phones tag them: an ICC profile in the file's colour box.
            const QByteArray icc = QColorSpace(QColorSpace::DisplayP3).iccProfile();
            checkHeif(heif_image_set_raw_color_profile(image, "prof", icc.constData(),
                                                       static_cast<size_t>(icc.size())),
                      "heif_image_set_raw_color_profile");
        }
        options->image_orientation = static_cast<heif_orientation>(o.orientation);
        checkHeif(heif_context_encode_image(context, image, encoder, options, nullptr),
                  "heif_context_encode_image");
        checkHeif(heif_context_write_to_file(context, file.c_str()), "heif_context_write_to_file");
    } catch (...) {
        heif_encoding_options_free(options);
        if (image) heif_image_release(image);
        if (encoder) heif_encoder_release(encoder);
        heif_context_free(context);
        throw;
    }
    heif_encoding_options_free(options);
    heif_image_release(image);
    heif_encoder_release(encoder);
    heif_context_free(context);
}

void writeBytes(const std::filesystem::path& file, const QByteArray& bytes) {
    QFile out(QString::fromStdString(file.string()));
    check(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size(),
          "cannot write " + file.string());
}

}  // namespace

std::string photoFileExtension(PhotoFile format) {
    switch (format) {
        case PhotoFile::Jpeg:
            return ".jpeg";
        case PhotoFile::Heic:
            return ".heic";
        case PhotoFile::Avif:
            return ".avif";
        case PhotoFile::Png:
        case PhotoFile::Png16Alpha:
            return ".png";
        case PhotoFile::Webp:
            return ".webp";
        case PhotoFile::Tiff:
            return ".tif";
        case PhotoFile::Bmp:
            return ".bmp";
    }
    return {};
}

bool carriesOrientation(PhotoFile format) { return format != PhotoFile::Bmp; }

QByteArray exifOrientationTiff(int orientation) {
    return QByteArray("II*\0", 4) + littleEndian(8) + littleEndian(1, 2)     // one entry
           + littleEndian(0x0112, 2) + littleEndian(3, 2) + littleEndian(1)  // SHORT, 1 value
           + littleEndian(quint32(orientation)) + littleEndian(0);           // no next IFD
}

void writePhotoFile(const std::filesystem::path& file, PhotoFile format, const QImage& stored,
                    int orientation) {
    switch (format) {
        case PhotoFile::Jpeg:
            return writeBytes(file, encodedBy(stored, "jpeg", 92, transformationFor(orientation)));
        case PhotoFile::Heic:
            return writeHeif(file, stored, {heif_compression_HEVC, orientation});
        case PhotoFile::Avif:
            return writeHeif(file, stored, {heif_compression_AV1, orientation});
        case PhotoFile::Png:
            return writeBytes(file, pngWithExif(encodedBy(stored, "png"), orientation));
        case PhotoFile::Png16Alpha: {
            // Opaque where the picture is, with a transparent band on the right.
            QImage deep = stored.convertToFormat(QImage::Format_RGBA64);
            for (int y = 0; y < deep.height(); ++y)
                for (int x = deep.width() - deep.width() / 8; x < deep.width(); ++x)
                    deep.setPixelColor(x, y, Qt::transparent);
            return writeBytes(file, pngWithExif(encodedBy(deep, "png"), orientation));
        }
        case PhotoFile::Webp:
            return writeBytes(
                file, webpWithExif(encodedBy(stored, "webp", 95), stored.size(), orientation));
        case PhotoFile::Tiff:
            return writeBytes(file, encodedBy(stored, "tiff", -1, transformationFor(orientation)));
        case PhotoFile::Bmp:
            return writeBytes(file, encodedBy(stored, "bmp"));
    }
}

void writeDisplayP3Heic(const std::filesystem::path& file, const QImage& p3) {
    writeHeif(file, p3, {heif_compression_HEVC, 1, true});
}

}  // namespace orvane::testing
