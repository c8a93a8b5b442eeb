// Undo and redo through the session: each kind of edit the windows make is
// undone (the project, the panes' columns and the working folder's files by
// content exactly as before) and redone (exactly as after), and the history
// keeps only what it should.

#include "session/edit_history.h"

#include <gtest/gtest.h>

#include <QUndoStack>
#include <functional>

#include "album_fixtures.h"
#include "audio/binding.h"
#include "audio/karaoke_files.h"
#include "audio/media_import.h"
#include "audio/media_reorder.h"
#include "job_fixtures.h"
#include "photos/photo_import.h"
#include "photos/photo_removal.h"
#include "photos/photo_reorder.h"
#include "photos/staging.h"
#include "photos/template_change.h"
#include "photos/thumbnails.h"
#include "render/album/album_build.h"
#include "session/project_document.h"
#include "support/template_store.h"

namespace orvane {
namespace {

using namespace orvane::testing;

// The outcome of an import or removal without its report.
template <class Report>
Result<void> succeeded(const Result<Report>& result) {
    if (!result) return std::unexpected(result.error());
    return {};
}

// The one portrait photo of the project, last of five.
constexpr std::size_t kTallRow = 4;

// A project of photos, songs and lyric files with the history following
// its own copy of the panes' columns, as the windows' browser does.
struct HistoryWorld : JobWorld {
    MediaPanes panes;

    void build() {
        writePhotoStore(folder);
        // A second portrait template, for a template change.
        TemplateSpec portrait;
        portrait.widths = QStringLiteral("|600|");
        portrait.heights = QStringLiteral("|800|");
        portrait.orientation = QStringLiteral("|shu|");
        portrait.movie = QByteArray("second portrait movie");
        addTemplate(folder, "d_portrait", portrait);
        open();
        QStringList photos;
        for (int i = 0; i < 4; ++i)
            photos << photo("p" + std::to_string(i) + ".jpg", 400, 300,
                            QColor::fromHsv(i * 60, 200, 200));
        photos << photo("tall.jpg", 300, 400, Qt::blue);
        edit([&](ProjectModel& m, const WorkingFolder& f, MediaPanes&, Progress& p) {
            return succeeded(importPhotos(m, f, photos, p));
        });
        const QStringList songs{song("one.mp3"), song("two.mp3")};
        const QStringList lyrics{lyric("one.lrc"), lyric("two.lrc")};
        edit([&](ProjectModel& m, const WorkingFolder& f, MediaPanes& panes, Progress& p) {
            if (auto s = importSongs(m, f, panes, songs, p); !s)
                return Result<void>(fail(s.error()));
            return succeeded(importLyrics(m, f, panes, lyrics, p));
        });
        history().setPanesAccess([this] { return panes; },
                                 [this](const MediaPanes& p) { panes = p; });
        history().restart();
    }

    EditHistory& history() { return session->editHistory(); }

    using PaneEdit =
        std::function<Result<void>(ProjectModel&, const WorkingFolder&, MediaPanes&, Progress&)>;
    // An edit through the session, on the panes as the windows make it.
    void edit(const PaneEdit& operation) {
        MediaPanes next = panes;
        apply([&](ProjectModel& m, const WorkingFolder& f, Progress& p) {
            return operation(m, f, next, p);
        });
        panes = next;
    }
    // An edit of the model alone, as the settings and effect windows make it.
    void change(const std::function<void(ProjectModel&)>& how) {
        ProjectModel next = session->model();
        how(next);
        session->commit(std::move(next));
    }
};

// What undo and redo must bring back.
struct Snapshot {
    ProjectModel model;
    MediaPanes panes;
    std::map<std::string, std::string> files;
};

Snapshot snapshotOf(HistoryWorld& w) {
    auto files = workingTree(w.folder);
    std::erase_if(files, [](const auto& e) { return e.first.starts_with("orvane_history"); });
    return {w.session->model(), w.panes, std::move(files)};
}

void expectSame(HistoryWorld& w, const Snapshot& expected) {
    const Snapshot now = snapshotOf(w);
    expectSameProject(now.model, expected.model);
    EXPECT_EQ(now.panes.musicBound, expected.panes.musicBound);
    EXPECT_EQ(now.panes.lyricBound, expected.panes.lyricBound);
    EXPECT_EQ(now.files, expected.files);
}

struct EditCase {
    const char* name;
    std::function<void(HistoryWorld&)> edit;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

NullProgress g_progress;

const EditCase kEdits[] = {
    {"add photos",
     [](HistoryWorld& w) {
         const QStringList files{w.photo("n1.jpg", 400, 300, Qt::yellow),
                                 w.photo("n2.jpg", 300, 400, Qt::cyan)};
         w.edit([&](ProjectModel& m, const WorkingFolder& f, MediaPanes&, Progress& p) {
             return succeeded(importReadablePhotos(m, f, files, p));
         });
     }},
    {"delete a photo",
     [](HistoryWorld& w) {
         w.edit([](ProjectModel& m, const WorkingFolder& f, MediaPanes&, Progress& p) {
             return succeeded(removePhotos(m, f, {kTallRow}, p));
         });
     }},
    {"delete all photos",
     [](HistoryWorld& w) {
         w.edit([](ProjectModel& m, const WorkingFolder& f, MediaPanes&, Progress&) {
             removeAllPhotos(m, f);
             return Result<void>();
         });
     }},
    {"supplement a photo",
     [](HistoryWorld& w) {
         const QString file = w.photo("new.jpg", 400, 300, Qt::magenta);
         w.edit([&](ProjectModel& m, const WorkingFolder& f, MediaPanes&, Progress& p) {
             return supplementWithNewFile(m, f, 0, file, p);
         });
     }},
    {"reorder photos",
     [](HistoryWorld& w) {
         w.edit([](ProjectModel& m, const WorkingFolder& f, MediaPanes&, Progress&) {
             return movePhoto(m, f, 0, 3);
         });
     }},
    {"change a photo's template",
     [](HistoryWorld& w) {
         // The portrait photo is alone in its template; the landscape ones
         // share theirs in pairs.
         const auto choices = templateChoices(w.session->model(), kTallRow);
         ASSERT_FALSE(choices.empty());
         const QString other = choices.back().location;
         w.edit([&](ProjectModel& m, const WorkingFolder& f, MediaPanes&, Progress& p) {
             return changePhotoTemplate(m, f, kTallRow, other, p);
         });
     }},
    {"crop a photo",
     [](HistoryWorld& w) {
         w.edit([](ProjectModel& m, const WorkingFolder& f, MediaPanes&, Progress&) {
             PhotoEntry& photo = m.photos.at(0);
             ManualCropInput crop;
             crop.slotWidth = photo.slotWidth.toInt();
             crop.slotHeight = photo.slotHeight.toInt();
             crop.frameWidth = 200;
             crop.frameHeight = 150;
             crop.photoX = -40;
             crop.photoY = -20;
             crop.photoWidth = 300;
             crop.photoHeight = 225;
             if (auto ok = stageManualCrop(photo, crop, f); !ok) return ok;
             photo.manualCrop = crop;
             return writeCroppedThumbnail(photo, 1, m.settings, f);
         });
     }},
    {"add a song",
     [](HistoryWorld& w) {
         const QStringList files{w.song("three.mp3")};
         w.edit([&](ProjectModel& m, const WorkingFolder& f, MediaPanes& panes, Progress& p) {
             return succeeded(importSongs(m, f, panes, files, p));
         });
     }},
    {"delete a song",
     [](HistoryWorld& w) {
         w.edit([](ProjectModel& m, const WorkingFolder& f, MediaPanes& panes, Progress&) {
             return removeSong(m, f, panes, 0);
         });
     }},
    {"delete all lyric files",
     [](HistoryWorld& w) {
         w.edit([](ProjectModel& m, const WorkingFolder& f, MediaPanes& panes, Progress&) {
             removeAllLyrics(m, f, panes);
             return Result<void>();
         });
     }},
    {"reorder songs",
     [](HistoryWorld& w) {
         w.edit([](ProjectModel& m, const WorkingFolder& f, MediaPanes& panes, Progress&) {
             return exchangeSongs(m, f, panes, 0, 1);
         });
     }},
    {"reorder lyric files",
     [](HistoryWorld& w) {
         w.edit([](ProjectModel& m, const WorkingFolder& f, MediaPanes& panes, Progress&) {
             return exchangeLyrics(m, f, panes, 0, 1);
         });
     }},
    {"bind",
     [](HistoryWorld& w) {
         w.edit([](ProjectModel& m, const WorkingFolder&, MediaPanes& panes, Progress&) {
             bindByPosition(m, panes, 1);
             return Result<void>();
         });
     }},
    {"auto-bind, then unbind all",
     [](HistoryWorld& w) {
         w.edit([](ProjectModel& m, const WorkingFolder&, MediaPanes& panes, Progress&) {
             autoBind(m, panes);
             unbindAll(m, panes);
             return Result<void>();
         });
     }},
    {"karaoke files",
     [](HistoryWorld& w) {
         const QString ksc = toQString(w.in / "one.ksc");
         w.change([&](ProjectModel& m) { addKaraokeFiles(m, {ksc, ksc}); });
     }},
    {"text effect",
     [](HistoryWorld& w) {
         w.change([](ProjectModel& m) {
             TextEffect text;
             text.text = QStringLiteral("生日快乐");
             text.startTime = QStringLiteral("00:01");
             text.endTime = QStringLiteral("00:05");
             m.textEffects.append(text);
         });
     }},
    {"lyric style",
     [](HistoryWorld& w) {
         w.change([](ProjectModel& m) {
             m.lyrics.at(0).colorName = QStringLiteral("clRed");
             m.lyrics.at(0).fontSize = 30;
         });
     }},
    {"a setting",
     [](HistoryWorld& w) {
         w.change(
             [](ProjectModel& m) { m.settings.loopMusicToFill = !m.settings.loopMusicToFill; });
     }},
};

void runEdit(HistoryWorld& w, std::string_view name) {
    for (const EditCase& c : kEdits)
        if (name == c.name) return c.edit(w);
    FAIL() << "no edit named " << name;
}

class EditUndo : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditUndo, UndoBringsBackTheProjectAndItsFilesAndRedoTheEdit) {
    HistoryWorld w;
    w.build();
    const Snapshot before = snapshotOf(w);
    GetParam().edit(w);
    w.history().record(QString::fromUtf8(GetParam().name));
    const Snapshot after = snapshotOf(w);
    ASSERT_EQ(w.history().stack().count(), 1) << "the edit changed nothing";

    w.history().stack().undo();
    expectSame(w, before);
    w.history().stack().redo();
    expectSame(w, after);
    // And back again: the states can be visited more than once.
    w.history().stack().undo();
    expectSame(w, before);
}

INSTANTIATE_TEST_SUITE_P(EveryEdit, EditUndo, ::testing::ValuesIn(kEdits));

TEST(EditHistory, UndoAfterALaterEditTakesBackOnlyThatEdit) {
    HistoryWorld w;
    w.build();
    const Snapshot start = snapshotOf(w);
    runEdit(w, "delete a photo");
    w.history().record(QStringLiteral("删除相片 5"));
    const Snapshot deleted = snapshotOf(w);
    runEdit(w, "reorder photos");
    w.history().record(QStringLiteral("移动相片 1"));

    EXPECT_EQ(w.history().stack().undoText(), QStringLiteral("移动相片 1"));
    w.history().stack().undo();
    expectSame(w, deleted);
    EXPECT_EQ(w.history().stack().undoText(), QStringLiteral("删除相片 5"));
    w.history().stack().undo();
    expectSame(w, start);
    EXPECT_FALSE(w.history().stack().canUndo());

    // A new edit after an undo drops the steps that could have been redone.
    runEdit(w, "a setting");
    w.history().record(QStringLiteral("其它设置"));
    EXPECT_FALSE(w.history().stack().canRedo());
    EXPECT_EQ(w.history().stack().count(), 1);
}

TEST(EditHistory, RecordsNothingWhenNothingChangedAndForgetsAllWhenRestarted) {
    HistoryWorld w;
    w.build();
    w.change([](ProjectModel&) {});
    w.history().record(QStringLiteral("nothing"));
    EXPECT_EQ(w.history().stack().count(), 0);

    runEdit(w, "delete all photos");
    w.history().record(QStringLiteral("全删"));
    EXPECT_TRUE(fs::exists(w.folder.editHistoryFolder()));
    w.history().restart();  // a project opened
    EXPECT_FALSE(w.history().stack().canUndo());
    // Only the new start is kept: the deleted photos' files are gone.
    std::size_t kept = 0;
    for (const auto& entry : fs::directory_iterator(w.folder.editHistoryFolder())) {
        (void)entry;
        ++kept;
    }
    EXPECT_EQ(kept, 1u);
}

TEST(EditHistory, KeepsAtMostItsLimitOfStepsAndTheirFiles) {
    HistoryWorld w;
    w.build();
    EditHistory history(*w.session, 2);
    for (int i = 0; i < 4; ++i) {
        w.change([i](ProjectModel& m) { m.settings.outputWidth = 100 + i; });
        // Each step also changes a file, so each state keeps its own copy.
        w.edit([](ProjectModel& m, const WorkingFolder& f, MediaPanes&, Progress&) {
            return movePhoto(m, f, 0, 1);
        });
        history.record(QStringLiteral("step %1").arg(i));
    }
    EXPECT_EQ(history.stack().count(), 2);
    history.stack().undo();
    history.stack().undo();
    EXPECT_FALSE(history.stack().canUndo());
    EXPECT_EQ(w.session->model().settings.outputWidth, 101);
}

TEST(EditHistory, TheUnsavedMarkFollowsUndoBackToTheSavedProject) {
    HistoryWorld w;
    w.build();
    ProjectDocument document(*w.session);
    ASSERT_TRUE(document.saveAs(toQString(w.in / "album.orvane")));
    EXPECT_FALSE(document.isModified());
    runEdit(w, "a setting");
    w.history().record(QStringLiteral("其它设置"));
    EXPECT_TRUE(document.isModified());
    w.history().stack().undo();
    EXPECT_FALSE(document.isModified());
    w.history().stack().redo();
    EXPECT_TRUE(document.isModified());
}

TEST(EditHistory, AnAmendedStateIsWhatUndoAndRedoReturnTo) {
    HistoryWorld w;
    w.build();
    runEdit(w, "a setting");
    w.history().record(QStringLiteral("其它设置"));
    // Not the user's edit (an album build staging what it needs).
    w.change([](ProjectModel& m) { m.unpackCounter = QStringLiteral("99"); });
    w.history().amend();
    const Snapshot amended = snapshotOf(w);
    w.history().stack().undo();
    w.history().stack().redo();
    expectSame(w, amended);
}

// The user's check: delete all photos, undo, and the album made then is the
// album made before, picture for picture.
TEST(EditHistory, AnAlbumMadeAfterDeletingAllPhotosAndUndoingIsTheSameAlbum) {
    HistoryWorld w;
    writeStore(w.folder, {12}, 12);
    w.open();
    w.apply([&](ProjectModel& m, const WorkingFolder& f, Progress& p) {
        return succeeded(importPhotos(
            m, f, {w.photo("a.jpg", 400, 300, Qt::red), w.photo("b.jpg", 300, 400, Qt::green)}, p));
    });
    w.change([](ProjectModel& m) {
        m.settings.outputType = OutputType::PictureSequence;
        m.settings.imageSequenceFormat = QStringLiteral("BMP");
        m.settings.outputWidth = 160;
        m.settings.outputHeight = 96;
    });
    w.history().restart();
    const auto make = [&w](const fs::path& out) {
        w.apply([out](ProjectModel& m, const WorkingFolder& f, Progress& p) {
            AlbumRequest request;
            request.output = toQString(out);
            return succeeded(makeAlbum(m, f, request, p));
        });
        w.history().amend();
        return folderListing(out);
    };
    const auto first = make(w.dir.path() / "first");
    ASSERT_FALSE(first.empty());

    runEdit(w, "delete all photos");
    w.history().record(QStringLiteral("删除全部相片"));
    ASSERT_TRUE(w.session->model().photos.empty());
    w.history().stack().undo();

    EXPECT_EQ(make(w.dir.path() / "second"), first);
}

}  // namespace
}  // namespace orvane
