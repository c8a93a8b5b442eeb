#include "base/install_layout.h"

#include <QStandardPaths>
#include <vector>

#include "base/working_folder.h"

#ifndef ORVANE_DATA_FROM_BIN
#define ORVANE_DATA_FROM_BIN "../share/orvane"
#endif

namespace orvane {
namespace {

// The store's folders and files, relative to smxcwjj.
const std::vector<fs::path>& storeEntries() {
    static const std::vector<fs::path> entries = [] {
        std::vector<fs::path> all;
        const WorkingFolder relative{fs::path()};
        for (AlbumAspect aspect : {AlbumAspect::Wide, AlbumAspect::Tall})
            for (const fs::path& p : {relative.movieStore(aspect), relative.parameterStore(aspect),
                                      relative.endingPackage(aspect)})
                all.push_back(p.lexically_relative(relative.base()));
        return all;
    }();
    return entries;
}

bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec1, ec2, ec3, ec4;
    return fs::file_size(a, ec1) == fs::file_size(b, ec2) &&
           fs::last_write_time(a, ec3) == fs::last_write_time(b, ec4) && !ec1 && !ec2 && !ec3 &&
           !ec4;
}

Result<void> copyIfChanged(const fs::path& from, const fs::path& to) {
    if (sameFile(from, to)) return {};
    std::error_code ec;
    fs::create_directories(to.parent_path(), ec);
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::last_write_time(to, fs::last_write_time(from, ec), ec);
    if (ec)
        return fail(QStringLiteral("cannot copy the template store file %1 to %2: %3")
                        .arg(toQString(from), toQString(to), QString::fromStdString(ec.message())));
    return {};
}

// Copies the folder's files; removes files the installed folder lacks.
Result<void> syncFolder(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(from, ec))
        if (entry.is_regular_file())
            if (auto ok = copyIfChanged(entry.path(), to / entry.path().filename()); !ok) return ok;
    if (ec)
        return fail(QStringLiteral("cannot read the installed template store %1: %2")
                        .arg(toQString(from), QString::fromStdString(ec.message())));
    for (const auto& entry : fs::directory_iterator(to, ec))
        if (entry.is_regular_file() && !fs::exists(from / entry.path().filename()))
            fs::remove(entry.path(), ec);
    return {};
}

bool hasStore(const fs::path& root) {
    return fs::is_directory(WorkingFolder(root).parameterStore());
}

}  // namespace

fs::path installedDataFolder() {
    return (executableFolder() / ORVANE_DATA_FROM_BIN).lexically_normal();
}

Result<void> prepareUserRoot(const fs::path& root, const fs::path& installedData) {
    const fs::path from = installedData / "smxcwjj";
    const fs::path to = root / "smxcwjj";
    for (const fs::path& entry : storeEntries()) {
        if (fs::is_directory(from / entry)) {
            if (auto ok = syncFolder(from / entry, to / entry); !ok) return ok;
        } else if (fs::is_regular_file(from / entry)) {
            if (auto ok = copyIfChanged(from / entry, to / entry); !ok) return ok;
        }
    }
    return {};
}

Result<fs::path> defaultRoot() {
    const fs::path beside = executableFolder();
    if (fs::is_directory(beside / "smxcwjj")) return beside;
    const fs::path installed = installedDataFolder();
    const QString userFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!hasStore(installed) || userFolder.isEmpty())
        return fail(QStringLiteral("There is no template store beside the program (%1) nor an "
                                   "installed one (%2).")
                        .arg(toQString(beside / "smxcwjj"), toQString(installed / "smxcwjj")));
    const fs::path root = toPath(userFolder);
    if (auto ok = prepareUserRoot(root, installed); !ok) return std::unexpected(ok.error());
    return root;
}

fs::path samplesFolder(const fs::path& root) {
    if (fs::is_directory(root / "yinyuegeci")) return root / "yinyuegeci";
    return installedDataFolder() / "yinyuegeci";
}

fs::path translationsFolder() {
    if (fs::is_directory(executableFolder() / "translations"))
        return executableFolder() / "translations";
    return installedDataFolder() / "translations";
}

}  // namespace orvane
