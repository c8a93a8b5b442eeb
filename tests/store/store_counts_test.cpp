// The size of the shipped library, as an album of many photos sees it: the
// wide store's catalogue tables and the tall store's, each built the way a
// run builds them for an album of that shape.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>

#include "base/project_model.h"
#include "base/working_folder.h"
#include "store_support.h"
#include "support/test_support.h"
#include "templates/catalogue.h"

using namespace orvane;
using orvane::testing::TempDir;

namespace {

// The catalogue of one shape, built over a copy of the built store.
ProjectModel catalogueOf(AlbumAspect aspect, const TempDir& tmp) {
    const WorkingFolder folder(tmp.path());
    fs::create_directories(folder.base());
    fs::copy(orvane::testing::storeRoot() / "smxcwjj" / "wj_0_or_2", folder.base() / "wj_0_or_2",
             fs::copy_options::recursive | fs::copy_options::skip_existing);
    ProjectModel model;
    model.settings.aspect = aspect;
    NullProgress progress;
    const CatalogueReport report = buildCatalogue(model, folder, progress).value();
    EXPECT_TRUE(report.refused.empty());
    return model;
}

// Descriptions in `folder` that give a mask a soft edge.
int softEdged(const QString& folder) {
    int count = 0;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(folder + QLatin1Char('/') + name);
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains("\"feather\"")) ++count;
    }
    return count;
}

}  // namespace

TEST(ShippedStore, TheWideLibraryHoldsAHundredTemplates) {
    TempDir tmp;
    const ProjectModel model = catalogueOf(AlbumAspect::Wide, tmp);
    EXPECT_GE(model.catalogue.size(), 100u);
    // Either-way templates stand in both the landscape and the portrait table.
    EXPECT_GE(model.landscapeTemplates.size(), 40u);
    EXPECT_GE(model.portraitTemplates.size(), 35u);
    EXPECT_GE(model.advancedTemplates.size(), 10u);
}

TEST(ShippedStore, TheTallLibraryHasItsOwnTemplatesForEveryPhotoCount) {
    TempDir tmp;
    const ProjectModel model = catalogueOf(AlbumAspect::Tall, tmp);
    EXPECT_GE(model.catalogue.size(), 24u);
    const QString tallStore = toQString(WorkingFolder(tmp.path()).movieStore(AlbumAspect::Tall));
    for (const TemplateEntry& row : model.catalogue)
        EXPECT_TRUE(row.location.startsWith(tallStore)) << row.location.toStdString();

    // Landscape and portrait photos alike find templates of one to four
    // photos, so the matcher can group them as in a wide album.
    for (int photos = 1; photos <= 4; ++photos) {
        const auto withCount = [photos](const Table<TemplateEntry>& table) {
            return std::count_if(table.begin(), table.end(), [photos](const TemplateEntry& t) {
                return t.photoCount.toInt() == photos;
            });
        };
        EXPECT_GE(withCount(model.landscapeTemplates), 1) << photos << " landscape photos";
        EXPECT_GE(withCount(model.portraitTemplates), 1) << photos << " portrait photos";
    }
    EXPECT_GE(model.advancedTemplates.size(), 1u);
    EXPECT_GE(softEdged(QStringLiteral(ORVANE_TEMPLATE_SOURCES "/vertical")), 6);
}
