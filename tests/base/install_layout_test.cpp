// The user's working folder takes the installed template store: copied on
// first start, brought up to date when the installed store changes, and
// nothing else in the working folder touched.

#include "base/install_layout.h"

#include <gtest/gtest.h>

#include "base/working_folder.h"
#include "support/test_support.h"

namespace orvane {
namespace {

using testing::readFile;
using testing::writeFile;

TEST(InstallLayout, TheUserFolderFollowsTheInstalledStore) {
    testing::TempDir dir;
    const fs::path installed = dir.path() / "share" / "orvane";
    const WorkingFolder shared(installed);
    writeFile(shared.parameterStore() / "a.rar", "parameters a");
    writeFile(shared.movieStore() / "a.rar", "movie a");
    writeFile(shared.endingPackage(), "ending");

    const fs::path root = dir.path() / "home" / ".local" / "share" / "orvane";
    const WorkingFolder user(root);
    ASSERT_TRUE(prepareUserRoot(root, installed));
    EXPECT_EQ(readFile(user.parameterStore() / "a.rar"), "parameters a");
    EXPECT_EQ(readFile(user.movieStore() / "a.rar"), "movie a");
    EXPECT_EQ(readFile(user.endingPackage()), "ending");

    // The user's own working files stay; the store follows the installed one.
    writeFile(user.thumbnail(1, 1), "a thumbnail");
    writeFile(shared.parameterStore() / "a.rar", "parameters a, new");
    fs::remove(shared.movieStore() / "a.rar");
    writeFile(shared.movieStore() / "b.rar", "movie b");
    ASSERT_TRUE(prepareUserRoot(root, installed));
    EXPECT_EQ(readFile(user.parameterStore() / "a.rar"), "parameters a, new");
    EXPECT_FALSE(fs::exists(user.movieStore() / "a.rar"));
    EXPECT_EQ(readFile(user.movieStore() / "b.rar"), "movie b");
    EXPECT_EQ(readFile(user.thumbnail(1, 1)), "a thumbnail");
}

TEST(InstallLayout, SamplesAreFoundBesideTheWorkingFolderFirst) {
    testing::TempDir dir;
    EXPECT_EQ(samplesFolder(dir.path()), installedDataFolder() / "yinyuegeci");
    fs::create_directories(dir.path() / "yinyuegeci");
    EXPECT_EQ(samplesFolder(dir.path()), dir.path() / "yinyuegeci");
}

}  // namespace
}  // namespace orvane
