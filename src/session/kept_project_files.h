#pragma once
// KeptProjectFiles: the project's files in the working folder (thumbnails,
// staged template instances and their slot pictures, the transition
// picture, the unpacked movie intermediates whose names the model's unpack
// counter follows) as they were at one moment, kept as hard links under
// smxcwjj/orvane_history so that undo and redo can put them back.
//
// Links cost no data: a kept state holds disk only for files that have since
// been replaced or removed. That relies on what the working folder's writers
// already do for FolderSnapshot: a file is replaced, never written in place.
//
// The kept copy is removed with the object. GUI thread (or whichever one
// thread owns the session).

#include <memory>
#include <vector>

#include "base/working_folder.h"

namespace orvane {

class KeptProjectFiles {
   public:
    // Keeps the project files as they are now. When they are exactly those of
    // `previous` (same names, same files), that copy is shared instead of
    // making another. Throws OrvaneError when the copy cannot be made.
    static std::shared_ptr<const KeptProjectFiles> take(
        const WorkingFolder& folder, const std::shared_ptr<const KeptProjectFiles>& previous);
    ~KeptProjectFiles();
    KeptProjectFiles(const KeptProjectFiles&) = delete;
    KeptProjectFiles& operator=(const KeptProjectFiles&) = delete;

    // Puts the project files back as they were kept; the kept copy stays for
    // later use. Throws OrvaneError when a file cannot be put back.
    void restore() const;

    // The folders of smxcwjj that hold the project's files.
    static std::vector<fs::path> projectFolders(const WorkingFolder& folder);

    struct Entry;  // one file: its path under smxcwjj and which file it is

   private:
    KeptProjectFiles(const WorkingFolder& folder, std::vector<Entry> listing);

    WorkingFolder m_folder;
    fs::path m_copy;
    std::vector<Entry> m_listing;
};

}  // namespace orvane
