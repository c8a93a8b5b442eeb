// Photos of every accepted format are read by their content, turned upright
// by the orientation each format carries, and come out at the size asked
// for; transparent parts are left for whoever draws them; a Display P3 HEIC
// is converted to sRGB; damaged files fail with their name.

#include <gtest/gtest.h>

#include <QImageReader>
#include <cmath>

#include "base/media_file_kind.h"
#include "base/working_folder.h"
#include "jpeg_fixtures.h"
#include "photos/photo_render.h"
#include "photos/thumbnails.h"
#include "support/photo_format_fixtures.h"
#include "support/test_support.h"

using namespace orvane;
using namespace orvane::testing;

namespace {

constexpr PhotoFile kFormats[] = {PhotoFile::Jpeg, PhotoFile::Heic,       PhotoFile::Avif,
                                  PhotoFile::Png,  PhotoFile::Png16Alpha, PhotoFile::Webp,
                                  PhotoFile::Tiff, PhotoFile::Bmp};

// The upright picture as stored under each EXIF orientation (see
// photo_render_test.cpp for the same mapping on JPEG alone).
QImage storedFor(const QImage& upright, int orientation) {
    QTransform turn;
    switch (orientation) {
        case 3:
            turn.rotate(180);
            break;
        case 6:
            turn.rotate(270);  // stored turned left: the tag turns it right
            break;
        case 8:
            turn.rotate(90);
            break;
        default:
            break;
    }
    return upright.transformed(turn);
}

TEST(PhotoFormats, EveryFormatIsMeasuredAndDrawnUpright) {
    TempDir dir;
    const QImage upright = quadrants(96, 64);
    for (PhotoFile format : kFormats) {
        for (int orientation : {1, 3, 6, 8}) {
            if (orientation != 1 && !carriesOrientation(format)) continue;
            const std::string name = "photo" + std::to_string(orientation) +
                                     std::to_string(int(format)) + photoFileExtension(format);
            SCOPED_TRACE(name);
            const fs::path file = dir.path() / name;
            writePhotoFile(file, format, storedFor(upright, orientation), orientation);
            const QString path = toQString(file);
            EXPECT_EQ(mediaKindOfFile(path), MediaFileKind::Photo);

            auto header = readPhotoHeader(path);
            ASSERT_TRUE(header) << header.error().message.toStdString();
            EXPECT_EQ(header->displayWidth(), 96);
            EXPECT_EQ(header->displayHeight(), 64);

            auto picture = renderPhoto(path, QSize(48, 48));
            ASSERT_TRUE(picture) << picture.error().message.toStdString();
            EXPECT_EQ(picture->size(), QSize(48, 32));
            expectQuadrants(
                picture->copy(0, 0, format == PhotoFile::Png16Alpha ? 40 : 48, 32).scaled(48, 32),
                name);
            auto stretched = renderPhotoStretched(path, QSize(30, 70));
            ASSERT_TRUE(stretched);
            EXPECT_EQ(stretched->size(), QSize(30, 70));
        }
    }
}

// The transparent band on the right of the 16-bit PNG stays transparent
// (premultiplied), so the slot shows black through it and the thumbnail the
// panes' background.
TEST(PhotoFormats, TransparentPartsAreLeftToWhoeverDrawsThem) {
    TempDir dir;
    const fs::path file = dir.path() / "alpha.png";
    writePhotoFile(file, PhotoFile::Png16Alpha, quadrants(80, 80));
    auto picture = renderPhoto(toQString(file), QSize(80, 80));
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->hasAlphaChannel());
    EXPECT_EQ(qAlpha(picture->pixel(78, 10)), 0);
    EXPECT_EQ(qAlpha(picture->pixel(10, 10)), 255);

    WorkingFolder folder(dir.path() / "work");
    ASSERT_TRUE(saveThumbnail(*picture, 1, folder));
    const QImage thumbnail(toQString(folder.thumbnail(1, 1)));
    const QColor pane(kPaneColor & 0xFF, kPaneColor >> 8 & 0xFF, kPaneColor >> 16 & 0xFF);
    EXPECT_EQ(thumbnail.pixelColor(kThumbnailBorder + 78, kThumbnailBorder + 10), pane);
    EXPECT_TRUE(near(thumbnail.pixelColor(kThumbnailBorder + 10, kThumbnailBorder + 10), Qt::red));
}

// sRGB from Display P3, computed here from the published P3-D65 to sRGB
// matrix and the sRGB curve (not through Qt).
QColor p3ToSrgb(QColor p3) {
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const auto encoded = [](double v) {
        v = std::clamp(v, 0.0, 1.0);
        return int(
            std::lround(255 * (v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055)));
    };
    const double r = linear(p3.redF()), g = linear(p3.greenF()), b = linear(p3.blueF());
    return QColor(encoded(1.2249 * r - 0.2247 * g), encoded(-0.0420 * r + 1.0419 * g),
                  encoded(-0.0197 * r - 0.0786 * g + 1.0983 * b));
}

TEST(PhotoFormats, DisplayP3HeicIsConvertedToSrgb) {
    TempDir dir;
    const QColor p3(200, 120, 80);
    QImage flat(64, 64, QImage::Format_RGB32);
    flat.fill(p3);
    const fs::path file = dir.path() / "p3.heic";
    writeDisplayP3Heic(file, flat);
    auto picture = renderPhoto(toQString(file), QSize(64, 64));
    ASSERT_TRUE(picture);
    const QColor seen = picture->pixelColor(32, 32);
    const QColor expected = p3ToSrgb(p3);  // (214, 115, 70)
    EXPECT_TRUE(near(seen, expected, 4))
        << seen.name().toStdString() << " for " << expected.name().toStdString();
    EXPECT_GT(seen.red() - p3.red(), 8);  // not the P3 values taken as sRGB
}

TEST(PhotoFormats, DamagedAndMisnamedFilesFailWithTheirName) {
    TempDir dir;
    const fs::path heic = dir.path() / "whole.heic";
    writePhotoFile(heic, PhotoFile::Heic, quadrants(64, 64));
    const fs::path png = dir.path() / "whole.png";
    writePhotoFile(png, PhotoFile::Png, quadrants(64, 64));
    const std::string heicBytes = readFile(heic);
    const std::string pngBytes = readFile(png);
    const std::pair<const char*, std::string> cases[] = {
        {"cut.heic", heicBytes.substr(0, heicBytes.size() / 2)},
        {"cut.png", pngBytes.substr(0, pngBytes.size() - 60)},
        {"text.heic", "not a photo at all"},
        {"text.webp", "not a photo at all"},
        {"text.png", "not a photo at all"},
        {"empty.avif", ""},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const fs::path file = dir.path() / name;
        writeFile(file, bytes);
        auto header = readPhotoHeader(toQString(file));
        auto picture = renderPhoto(toQString(file), QSize(32, 32));
        EXPECT_FALSE(header && picture);
        const UserError& error = header ? picture.error() : header.error();
        EXPECT_TRUE(error.message.contains(toQString(file))) << error.message.toStdString();
    }
}

}  // namespace
