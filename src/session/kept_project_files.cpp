#include "session/kept_project_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>

#include "base/error.h"
#include "base/folder_snapshot.h"

namespace orvane {

struct KeptProjectFiles::Entry {
    fs::path relative;  // under smxcwjj
    dev_t device = 0;
    ino_t inode = 0;  // a replaced file is a new inode; a kept link keeps the old one
    off_t size = 0;
    timespec modified{};

    bool operator==(const Entry& other) const {
        return relative == other.relative && device == other.device && inode == other.inode &&
               size == other.size && modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
};

namespace {

std::atomic<int> g_stateNumber{0};

// Every entry under the project folders, sorted; folders too, so that an
// empty folder counts.
std::vector<KeptProjectFiles::Entry> listProjectFiles(const WorkingFolder& folder) {
    std::vector<KeptProjectFiles::Entry> listing;
    const fs::path base = folder.base();
    const auto add = [&](const fs::path& path) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) return;
        KeptProjectFiles::Entry entry;
        entry.relative = path.lexically_relative(base);
        entry.device = info.st_dev;
        // A folder's inode and time change with its entries, which are listed
        // themselves; only its name matters.
        if (!S_ISDIR(info.st_mode)) {
            entry.inode = info.st_ino;
            entry.size = info.st_size;
            entry.modified = info.st_mtim;
        }
        listing.push_back(std::move(entry));
    };
    for (const fs::path& top : KeptProjectFiles::projectFolders(folder)) {
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(top, ec))) continue;
        add(top);
        for (fs::recursive_directory_iterator it(top, ec), end; !ec && it != end; it.increment(ec))
            add(it->path());
        if (ec)
            throw OrvaneError(QStringLiteral("cannot read %1: %2")
                                  .arg(toQString(top), QString::fromStdString(ec.message())));
    }
    std::sort(listing.begin(), listing.end(),
              [](const auto& a, const auto& b) { return a.relative < b.relative; });
    return listing;
}

}  // namespace

std::vector<fs::path> KeptProjectFiles::projectFolders(const WorkingFolder& folder) {
    return {folder.base() / "tp_wj", folder.base() / "tp_wjj", folder.movieUnpackFolder()};
}

std::shared_ptr<const KeptProjectFiles> KeptProjectFiles::take(
    const WorkingFolder& folder, const std::shared_ptr<const KeptProjectFiles>& previous) {
    std::vector<Entry> listing = listProjectFiles(folder);
    if (previous && previous->m_listing == listing) return previous;
    return std::shared_ptr<const KeptProjectFiles>(
        new KeptProjectFiles(folder, std::move(listing)));
}

KeptProjectFiles::KeptProjectFiles(const WorkingFolder& folder, std::vector<Entry> listing)
    : m_folder(folder),
      m_copy(folder.editHistoryFolder() / std::to_string(++g_stateNumber)),
      m_listing(std::move(listing)) {
    try {
        m_folder.createFolder(m_copy);
        for (const fs::path& top : projectFolders(m_folder)) {
            std::error_code ec;
            if (!fs::exists(fs::symlink_status(top, ec))) continue;
            const fs::path kept = m_copy / top.lexically_relative(m_folder.base());
            fs::create_directories(kept.parent_path(), ec);
            linkEntry(top, kept);
        }
    } catch (...) {
        m_folder.removeTree(m_copy);
        throw;
    }
}

KeptProjectFiles::~KeptProjectFiles() {
    m_folder.removeTree(m_copy);
    std::error_code ignored;
    fs::remove(m_folder.editHistoryFolder(), ignored);  // only while empty
}

void KeptProjectFiles::restore() const {
    for (const fs::path& top : projectFolders(m_folder)) {
        m_folder.removeTree(top);
        const fs::path kept = m_copy / top.lexically_relative(m_folder.base());
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(kept, ec))) continue;
        fs::create_directories(top.parent_path(), ec);
        linkEntry(kept, top);
    }
}

}  // namespace orvane
