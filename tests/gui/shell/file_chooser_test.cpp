// The platform's open dialog with the photo filter: every JPEG name shows in
// any letter case, and nothing else.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTest>
#include <QTimer>

#include "gui/media/media_commands.h"
#include "gui/shell/dialog_file_chooser.h"
#include "gui/shell/user_settings.h"
#include "support/test_support.h"

namespace orvane {
namespace {

TEST(FileChooser, ThePhotoDialogShowsEveryPhotoFormatInAnyCase) {
    const QStringList filters =
        dialogNameFilter(MediaCommands::photoFilter()).split(QStringLiteral(";;"));
    ASSERT_GT(filters.size(), 1);
    EXPECT_TRUE(
        filters[0].startsWith(QStringLiteral("添加相片文件(JPG) (*.jpg *.jpeg *.jpe *.jfif "
                                             "*.heic *.heif *.hif *.avif *.png *.webp")))
        << filters[0].toStdString();
    EXPECT_TRUE(filters.contains(QStringLiteral("PNG (*.png *.PNG)")));
    EXPECT_TRUE(dialogNameFilter(MediaCommands::musicFilter())
                    .startsWith(QStringLiteral("添加音乐文件(MP3) (*.mp3 *.m4a *.m4b *.aac *.flac "
                                               "*.ogg *.oga *.opus *.wav *.MP3")));
    testing::TempDir dir;
    const QStringList shown = {"a.jpg", "B.JPEG",   "c.Jfif", "d.jpe",  "E.JPG",  "f.jPg",
                               "g.png", "IMG.HEIC", "k.webp", "l.avif", "m.TIFF", "n.bmp"};
    for (const QString& name :
         shown + QStringList{"h.txt", "i.jpg.bak", "jpg", "song.m4a", "words.lrc"})
        testing::writeFile(dir.path() / toPath(name), "x");

    QStringList listed;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        const QModelIndex folder = model->index(toQString(dir.path()));
        // The folder is read on the model's own thread.
        QTest::qWaitFor([&] { return model->rowCount(folder) >= shown.size(); }, 5000);
        QTest::qWait(200);
        for (int r = 0; r < model->rowCount(folder); ++r) {
            const QModelIndex row = model->index(r, 0, folder);
            if (model->flags(row) & Qt::ItemIsEnabled) listed << row.data().toString();
        }
        dialog->reject();
    });
    DialogFileChooser chooser;
    EXPECT_TRUE(chooser
                    .openFiles(nullptr, QStringLiteral("添加相片"), MediaCommands::photoFilter(),
                               toQString(dir.path() / "a.jpg"))
                    .isEmpty());
    listed.sort(Qt::CaseInsensitive);
    EXPECT_EQ(listed, shown);
}

// The program's dialogs open where they last opened, and the layout mode
// is kept, from one run to the next (settings read back from their file).
TEST(FileChooser, DialogsStartInTheFolderChosenLastTime) {
    testing::TempDir dir;
    const QString settingsFile = toQString(dir.path() / "orvane.conf");
    const fs::path trip = dir.path() / "trip";
    testing::writeFile(trip / "a.jpg", "x");
    {
        UserSettings settings(settingsFile);
        DialogFileChooser chooser(&settings);
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            static_cast<QDialog*>(dialog)->accept();
        });
        EXPECT_EQ(chooser.openFiles(nullptr, QStringLiteral("添加相片"),
                                    MediaCommands::photoFilter(), toQString(trip / "a.jpg")),
                  QStringList{toQString(trip / "a.jpg")});
        settings.setLayoutMode(LayoutMode::FullScreen);
    }
    // Qt itself remembers the last folder of the run: another dialog goes
    // elsewhere first.
    testing::writeFile(dir.path() / "elsewhere" / "b.jpg", "x");
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        static_cast<QDialog*>(dialog)->accept();
    });
    DialogFileChooser().openFiles(nullptr, QStringLiteral("打开工程"), QStringLiteral("*|*"),
                                  toQString(dir.path() / "elsewhere" / "b.jpg"));

    UserSettings again(settingsFile);
    EXPECT_EQ(again.layoutMode(), LayoutMode::FullScreen);
    DialogFileChooser chooser(&again);
    QString startedIn;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        startedIn = dialog->directory().absolutePath();
        dialog->reject();
    });
    chooser.openFiles(nullptr, QStringLiteral("添加相片"), MediaCommands::photoFilter());
    EXPECT_EQ(startedIn, toQString(trip));
}

}  // namespace
}  // namespace orvane
