#pragma once
// Slot pictures for outputs larger than the template stage. The staged slot
// pictures are made for the 1920 × 1080 stage, so a 3840 × 2160 album would
// show every photo enlarged twice; these are the same pictures drawn again
// from the photos at the output's scale, for the player to show in their
// place (with a pixel ratio, so they keep their place and size on the stage).
// A picture that cannot be drawn again, or that does not match its staged
// file (staged another way, or the photo changed since), is left out: the
// player then shows the staged file as it is.

#include <QImage>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/project_model.h"
#include "base/working_folder.h"

namespace orvane {

struct SharpPicture {
    std::filesystem::path stagedFile;  // the slot picture the movie loads
    std::shared_ptr<const QImage> picture;
};

// The slot pictures of template instance `instance` at `scale` output pixels
// per stage pixel (more than 1); none at a scale of 1 or less.
std::vector<SharpPicture> sharpSlotPictures(const ProjectModel& model, const WorkingFolder& folder,
                                            int instance, double scale);

}  // namespace orvane
