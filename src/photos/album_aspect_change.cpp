#include "photos/album_aspect_change.h"

#include "base/folder_snapshot.h"
#include "photos/photo_removal.h"
#include "templates/catalogue.h"

namespace orvane {

Result<ImportReport> changeAlbumAspect(ProjectModel& model, const WorkingFolder& folder,
                                       AlbumAspect aspect, Progress& progress) {
    if (model.settings.aspect == aspect) return ImportReport{};
    chooseOption(model.settings, aspect == AlbumAspect::Tall ? SettingsOption::TallAlbum
                                                             : SettingsOption::WideAlbum);
    auto catalogue = buildCatalogue(model, folder, progress);
    if (!catalogue) return std::unexpected(catalogue.error());

    QStringList photos;
    for (const PhotoEntry& photo : model.photos) photos << photo.location;
    FolderSnapshot snapshot(folder, {{folder.instancesFolder()}, {folder.thumbnailFolder(1)}});
    // The ending movie of the old shape goes with the instances; staging
    // unpacks the new shape's.
    removeAllPhotos(model, folder);
    if (photos.isEmpty()) {
        snapshot.keep();
        return ImportReport{};
    }
    auto imported = importReadablePhotos(model, folder, photos, progress);
    if (!imported) return imported;
    snapshot.keep();
    return imported;
}

}  // namespace orvane
