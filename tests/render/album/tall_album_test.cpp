// Tall (9:16) albums: turning an album tall fits its photos again into the
// tall store's templates, its frames are upright and filled, a format made
// for televisions shows it in the middle of a wide frame, and a project
// remembers its shape.

#include <gtest/gtest.h>

#include "album_fixtures.h"
#include "base/project_file.h"
#include "photos/album_aspect_change.h"
#include "render/album/album_build.h"
#include "session/project_open.h"

namespace orvane {
namespace {

using namespace orvane::testing;

class TallAlbumTest : public ::testing::Test {
   protected:
    void SetUp() override {
        writeStore(folder, {30}, 20);
        writeStore(folder, {30}, 20, AlbumAspect::Tall);
        writePhoto(dir.path() / "a.jpg", 800, 600, Qt::red);
        writePhoto(dir.path() / "b.jpg", 800, 600, Qt::blue);
        model = importedProject(folder, {dir.path() / "a.jpg", dir.path() / "b.jpg"});
        model.settings.quality = Quality::Normal;
    }

    void turnTall() {
        NullProgress progress;
        auto changed = changeAlbumAspect(model, folder, AlbumAspect::Tall, progress);
        ASSERT_TRUE(changed.has_value()) << changed.error().message.toStdString();
        EXPECT_TRUE(changed->unplaced.empty());
    }

    Result<AlbumReport> make(OutputType type, const fs::path& output) {
        prepareOutputSize(model.settings, type);
        AlbumRequest request;
        request.output = toQString(output);
        NullProgress progress;
        return makeAlbum(model, folder, request, progress);
    }

    TempDir dir;
    WorkingFolder folder{dir.path()};
    ProjectModel model;
};

TEST_F(TallAlbumTest, TurningTallFitsEveryPhotoIntoTheTallStore) {
    turnTall();
    EXPECT_EQ(model.settings.aspect, AlbumAspect::Tall);
    ASSERT_EQ(model.photos.size(), 2u);
    const QString tallStore = toQString(folder.movieStore(AlbumAspect::Tall));
    for (const PhotoEntry& photo : model.photos)
        EXPECT_TRUE(photo.templatePath.startsWith(tallStore)) << photo.templatePath.toStdString();
    EXPECT_EQ(model.photos.at(0).location, toQString(dir.path() / "a.jpg"));
    EXPECT_EQ(model.photos.at(1).location, toQString(dir.path() / "b.jpg"));
    // A full-screen slot of the tall store is staged for the tall frame, the
    // landscape photo covering it.
    const QImage slot(
        toQString(folder.instancePicture(model.photos.at(0).templateFolder.toInt(), 1)));
    EXPECT_EQ(slot.size(), QSize(1080, 1920));

    // And back: the wide store again.
    NullProgress progress;
    ASSERT_TRUE(changeAlbumAspect(model, folder, AlbumAspect::Wide, progress).has_value());
    for (const PhotoEntry& photo : model.photos)
        EXPECT_TRUE(photo.templatePath.startsWith(toQString(folder.movieStore())));
}

TEST_F(TallAlbumTest, PicturesAreUprightAndFilledByThePhoto) {
    turnTall();
    model.settings.imageSequenceFormat = QStringLiteral("JPG");
    const fs::path out = dir.path() / "pictures";
    auto album = make(OutputType::PictureSequence, out);
    ASSERT_TRUE(album.has_value()) << album.error().message.toStdString();
    // Frame 20 shows the first photo, after the transition.
    const QImage frame(toQString(out / "20.JPG"));
    ASSERT_EQ(frame.size(), QSize(720, 1280));
    const QColor middle = meanColour(frame, QRect(40, 40, 640, 1200));
    EXPECT_GT(middle.red(), 200);
    EXPECT_LT(middle.blue(), 60);
}

TEST_F(TallAlbumTest, ADiscFormatShowsTheTallAlbumInTheMiddleOfAWideFrame) {
    turnTall();
    const fs::path output = dir.path() / "album.mpg";
    auto album = make(OutputType::Dvd, output);
    ASSERT_TRUE(album.has_value()) << album.error().message.toStdString();
    const QImage frame = videoFrame(output, 20);
    ASSERT_FALSE(frame.isNull());
    // The picture area of a 720-wide DVD frame (its pixels are not square,
    // but the encoder is given 1280 × 720): sides black, the middle the photo.
    const int w = frame.width(), h = frame.height();
    const QColor left = meanColour(frame, QRect(0, h / 4, w / 8, h / 2));
    const QColor right = meanColour(frame, QRect(w - w / 8, h / 4, w / 8, h / 2));
    const QColor middle = meanColour(frame, QRect(w / 2 - w / 16, h / 4, w / 8, h / 2));
    for (const QColor& side : {left, right}) EXPECT_LT(side.red() + side.green() + side.blue(), 60);
    EXPECT_GT(middle.red(), 180);
}

TEST_F(TallAlbumTest, AProjectRemembersItsShapeAndOpensWithTheTallStore) {
    turnTall();
    const QString file = toQString(dir.path() / "tall.orvane");
    ASSERT_TRUE(saveProject(model, folder, file).has_value());

    // Opened by a run whose catalogue is the wide one.
    ProjectModel fresh = importedProject(folder, {});
    ASSERT_EQ(fresh.settings.aspect, AlbumAspect::Wide);
    NullProgress progress;
    auto opened = openProject(fresh, folder, file, progress);
    ASSERT_TRUE(opened.has_value()) << opened.error().message.toStdString();
    EXPECT_EQ(fresh.settings.aspect, AlbumAspect::Tall);
    ASSERT_FALSE(fresh.catalogue.empty());
    for (const TemplateEntry& t : fresh.catalogue)
        EXPECT_TRUE(t.location.startsWith(toQString(folder.movieStore(AlbumAspect::Tall))));
    ASSERT_EQ(fresh.photos.size(), 2u);
    for (const PhotoEntry& photo : fresh.photos)
        EXPECT_TRUE(photo.templatePath.startsWith(toQString(folder.movieStore(AlbumAspect::Tall))));
}

}  // namespace
}  // namespace orvane
