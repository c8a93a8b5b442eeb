#pragma once
// Turning the album between wide (16:9) and tall (9:16). Each shape has its
// own template store, so the catalogue is built again from the new shape's
// store and every photo is fitted again, in the same order, into templates
// of that shape, as if it had just been added (hand-made crops, which belong
// to the old slots, are dropped). The settings follow: the karaoke rows move
// to the new shape's places and the output size to its list.
//
// Runs on a copy of the project (Session::apply/startJob); a failure or a
// stop puts the thumbnails and template instances back as they were.

#include "base/error.h"
#include "base/progress.h"
#include "base/project_model.h"
#include "base/working_folder.h"
#include "photos/photo_import.h"

namespace orvane {

Result<ImportReport> changeAlbumAspect(ProjectModel& model, const WorkingFolder& folder,
                                       AlbumAspect aspect, Progress& progress);

}  // namespace orvane
