// Albums wider than the template stage (3840 × 2160): the photos in the
// slots and the picture a template hands to the next are drawn at the
// output's size, not enlarged from the stage size, so fine detail survives.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "album_fixtures.h"
#include "render/album/album_build.h"

namespace orvane {
namespace {

using namespace orvane::testing;

// Vertical lines one pixel wide: the finest detail a 3840-pixel photo has,
// lost entirely when the photo is first shrunk to the 1920-pixel stage.
void writeLinedPhoto(const fs::path& file) {
    QImage photo(3840, 2160, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            row[x] = x % 2 ? qRgb(230, 230, 230) : qRgb(20, 20, 20);
    }
    ASSERT_TRUE(photo.save(toQString(file), "JPG", 100));
}

// Mean difference of horizontally neighbouring pixels in the middle of the
// frame: about 200 for the lines, near 0 for an even grey.
double lineContrast(const QImage& frame) {
    const QImage gray = frame.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    int count = 0;
    for (int y = gray.height() / 2 - 50; y < gray.height() / 2 + 50; ++y) {
        const uchar* row = gray.constScanLine(y);
        for (int x = gray.width() / 2 - 100; x < gray.width() / 2 + 100; ++x, ++count)
            sum += std::abs(int(row[x]) - int(row[x + 1]));
    }
    return sum / count;
}

TEST(SharpAt4k, PhotosAndTheTransitionPictureKeepTheirDetail) {
    TempDir dir;
    WorkingFolder folder{dir.path()};
    writeStore(folder, {12}, 6);
    writeLinedPhoto(dir.path() / "lines.jpg");
    writePhoto(dir.path() / "blue.jpg", 800, 600, Qt::blue);
    ProjectModel model =
        importedProject(folder, {dir.path() / "lines.jpg", dir.path() / "blue.jpg"});
    ASSERT_EQ(model.templateInstanceCount, QStringLiteral("2"));
    model.settings.outputType = OutputType::PictureSequence;
    model.settings.imageSequenceFormat = QStringLiteral("JPG");
    model.settings.outputWidth = 3840;
    model.settings.outputHeight = 2160;
    AlbumRequest request;
    request.output = toQString(dir.path() / "frames");
    NullProgress progress;
    auto album = makeAlbum(model, folder, request, progress);
    ASSERT_TRUE(album.has_value()) << album.error().message.toStdString();

    const auto frame = [&](int n) {
        return QImage(
            toQString(dir.path() / "frames" / ((n < 10 ? "0" : "") + std::to_string(n) + ".JPG")));
    };
    const QImage photo = frame(10);  // the first template, its transition over
    const QImage transition =
        frame(14);  // the second template starts from the first's last picture
    ASSERT_FALSE(photo.isNull() || transition.isNull());
    ASSERT_EQ(photo.size(), QSize(3840, 2160));
    EXPECT_GT(lineContrast(photo), 150.0);
    EXPECT_GT(lineContrast(transition), 100.0);
}

}  // namespace
}  // namespace orvane
