// One small file of each photo and song format, handed in as files dropped
// or named on the command line are: each is added with its upright size, its
// orientation and its length, and its slot picture and thumbnail are made;
// a text file under each format's extension is refused with its name.

#include <gtest/gtest.h>

#include <QImage>

#include "album_fixtures.h"
#include "base/album_time.h"
#include "base/media_file_kind.h"
#include "job_fixtures.h"
#include "photos/staging.h"
#include "session/media_files.h"
#include "support/media_fixtures.h"
#include "support/photo_format_fixtures.h"

namespace orvane {
namespace {

using namespace orvane::testing;

struct PhotoCase {
    PhotoFile format;
    int orientation;  // how the stored picture is turned upright
    const char* orientationField;
};

// Stored 360 × 240; turned by 90° the upright photo is 240 × 360, portrait.
const PhotoCase kPhotoCases[] = {
    {PhotoFile::Jpeg, 1, "heng_zhao"}, {PhotoFile::Heic, 6, "shu_zhao"},
    {PhotoFile::Heic, 1, "heng_zhao"}, {PhotoFile::Avif, 8, "shu_zhao"},
    {PhotoFile::Png, 6, "shu_zhao"},   {PhotoFile::Png16Alpha, 1, "heng_zhao"},
    {PhotoFile::Webp, 8, "shu_zhao"},  {PhotoFile::Tiff, 6, "shu_zhao"},
    {PhotoFile::Bmp, 1, "heng_zhao"},
};

bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

MediaFilesReport addFiles(JobWorld& w, const QStringList& files) {
    MediaFilesReport report;
    w.apply([&](ProjectModel& model, const WorkingFolder& folder, Progress& progress) {
        MediaPanes panes;
        auto added = addMediaFiles(model, folder, panes, files, progress);
        if (!added) return Result<void>(std::unexpected(added.error()));
        report = std::move(*added);
        return Result<void>();
    });
    return report;
}

TEST(MediaFormats, EveryPhotoAndSongFormatIsAddedWithItsSizeOrientationAndLength) {
    JobWorld w;
    writePhotoStore(w.folder);
    w.open();
    QStringList files;
    for (std::size_t i = 0; i < std::size(kPhotoCases); ++i) {
        const PhotoCase& c = kPhotoCases[i];
        const fs::path file = w.in / ("photo" + std::to_string(i) + photoFileExtension(c.format));
        QImage stored(360, 240, QImage::Format_RGB32);
        stored.fill(Qt::darkCyan);
        writePhotoFile(file, c.format, stored, c.orientation);
        files << toQString(file);
    }
    constexpr double kSeconds = 2.5;
    for (const SongFormat& format : kSongFormats) {
        const fs::path file = w.in / (std::string("song") + format.extension);
        makeSong(file, format.codec, kSeconds);
        files << toQString(file);
    }

    const MediaFilesReport report = addFiles(w, files);
    for (const RefusedFile& r : report.refused) ADD_FAILURE() << r.detail.toStdString();

    const ProjectModel& model = w.session->model();
    ASSERT_EQ(model.photos.count(), int(std::size(kPhotoCases)));
    for (int i = 0; i < model.photos.count(); ++i) {
        const PhotoEntry& photo = model.photos.at(std::size_t(i));
        const PhotoCase& c = kPhotoCases[i];
        SCOPED_TRACE(photo.fileName.toStdString() + photo.fileType.toStdString());
        const bool turned = c.orientation >= 5;
        EXPECT_EQ(photo.width, turned ? "240" : "360");
        EXPECT_EQ(photo.height, turned ? "360" : "240");
        EXPECT_EQ(photo.orientation, QString::fromLatin1(c.orientationField));
        EXPECT_EQ(photo.fileType, QString::fromStdString(photoFileExtension(c.format)));
        EXPECT_EQ(photo.thumbnailState, PhotoStep::Done);
        // The slot picture is the photo (flattened onto black where it is
        // transparent), not grey or empty.
        const QImage slot(toQString(
            w.folder.instancePicture(photo.templateFolder.toInt(), slotNumber(photo.imageName))));
        ASSERT_FALSE(slot.isNull());
        EXPECT_TRUE(near(slot.pixelColor(slot.width() / 3, slot.height() / 2), Qt::darkCyan));
    }

    ASSERT_EQ(model.music.count(), int(std::size(kSongFormats)));
    const int frames = songFrameCount(std::int64_t(kSeconds * 1000));
    for (int i = 0; i < model.music.count(); ++i) {
        const MusicEntry& song = model.music.at(std::size_t(i));
        SCOPED_TRACE(song.fileType.toStdString());
        EXPECT_EQ(song.fileType, QString::fromLatin1(kSongFormats[i].extension));
        EXPECT_EQ(song.frameCount, frames);
        EXPECT_EQ(song.duration, songDuration(std::int64_t(kSeconds * 1000)).duration);
    }
}

TEST(MediaFormats, ATextFileUnderEachFormatsNameIsRefusedWithItsName) {
    JobWorld w;
    writePhotoStore(w.folder);
    w.open();
    const char* photoExtensions[] = {".jpeg", ".heic", ".heif", ".avif", ".png",
                                     ".webp", ".tif",  ".bmp",  ".JPG"};
    const char* songExtensions[] = {".mp3", ".m4a", ".aac", ".flac", ".ogg", ".opus", ".wav"};
    QStringList photos, songs;
    for (const char* extension : photoExtensions) {
        const fs::path file = w.in / (std::string("notes") + extension);
        writeFile(file, "these are only words, no picture\n");
        photos << toQString(file);
    }
    for (const char* extension : songExtensions) {
        const fs::path file = w.in / (std::string("notes") + extension);
        writeFile(file, "these are only words, no sound\n");
        songs << toQString(file);
    }
    const MediaFilesReport report = addFiles(w, photos + songs);
    EXPECT_TRUE(w.session->model().photos.empty());
    EXPECT_TRUE(w.session->model().music.empty());
    ASSERT_EQ(report.refused.size(), photos.size() + songs.size());
    for (const RefusedFile& refused : report.refused) {
        SCOPED_TRACE(refused.file.toStdString());
        const bool photo = photos.contains(refused.file);
        EXPECT_TRUE(photo || songs.contains(refused.file));
        EXPECT_EQ(refused.reason,
                  photo ? RefusalReason::UnreadablePhoto : RefusalReason::UnreadableSong);
        EXPECT_TRUE(refused.detail.contains(refused.file)) << refused.detail.toStdString();
    }
}

}  // namespace
}  // namespace orvane
