#pragma once
// Where the program works and where it finds its read-only data.
//
// A program run from its build folder (or a portable copy) finds the working
// folder smxcwjj, with its template store, beside the executable and works
// there. An installed program (bin/orvane beside share/orvane) cannot write
// there: it works in the user's own data folder (~/.local/share/orvane, the
// application's local data location), whose smxcwjj takes a copy of the
// installed template store on first start and whenever the installed store
// changes. Each user has their own. `--root DIR` chooses the folder
// explicitly, as before.

#include <QString>
#include <filesystem>

#include "base/error.h"

namespace orvane {

namespace fs = std::filesystem;

// The installed read-only data (template store, sample songs) relative to the
// executable: <prefix>/share/orvane for <prefix>/bin/orvane.
fs::path installedDataFolder();

// The folder that holds the working folder when no --root is given: the
// executable's folder when smxcwjj lies beside it, otherwise the user's data
// folder, made ready with the installed store (see prepareUserRoot). Fails,
// naming the folders, when neither has a store.
Result<fs::path> defaultRoot();

// Makes `root`/smxcwjj hold the template store of `installedData`/smxcwjj:
// files missing or differing (size or time) are copied, store files the
// installed store no longer has are removed. Nothing outside the store's
// folders is touched.
Result<void> prepareUserRoot(const fs::path& root, const fs::path& installedData);

// The folder of the sample songs: beside the working folder when it is
// there (a build-folder run), else among the installed data.
fs::path samplesFolder(const fs::path& root);

// The folder of the windows' translations (orvane_<language>.qm): beside the
// executable in a build folder, else among the installed data.
fs::path translationsFolder();

}  // namespace orvane
