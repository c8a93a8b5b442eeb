// "撤销" and "重做" through the main window, offscreen: the title bar's
// buttons follow the history (greyed out, hints that name the step), the
// keys take back and redo what the media commands did, and the panes and
// the working folder show the project that was put back.

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTest>

#include "gui/main/main_window.h"
#include "gui/panes/media_browser.h"
#include "gui/panes/media_pane.h"
#include "media_world.h"
#include "session/project_document.h"

namespace orvane {
namespace {

using namespace orvane::testing;

class UndoCommandsTest : public MediaWorld {
   protected:
    QPushButton* button(const char* name) const {
        auto* b = main().findChild<QPushButton*>(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    int listed(PaneKind pane) const {
        return browser().pane(pane)->reportList()->topLevelItemCount();
    }
    // Shortcuts reach the active window: a question window closed just
    // before leaves none active offscreen.
    void pressKeys(const QKeySequence& keys) {
        main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
        QTest::keySequence(&main(), keys);
    }
};

TEST_F(UndoCommandsTest, DeletingAPhotoIsTakenBackAndDoneAgainByKeys) {
    open({{"land", landscape("movie-land")}});
    main().show();
    QPushButton* undo = button("Button_chexiao");
    QPushButton* redo = button("Button_chongzuo");
    EXPECT_EQ(undo->text(), QStringLiteral("撤销"));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());

    addPhotos({photo("a.jpg", 400, 300), photo("b.jpg", 400, 300, Qt::green),
               photo("c.jpg", 400, 300, Qt::blue)});
    ASSERT_EQ(model().photos.count(), 3);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->accessibleDescription(), QStringLiteral("撤销：添加相片"));

    modal.on(QStringLiteral("TForm11"), press("确定删除"));
    selectInList(PaneKind::Photos, {1});
    side(PaneKind::Photos, "删除");
    ASSERT_EQ(model().photos.count(), 2);
    const std::filesystem::path third = session->folder().instanceFolder(3);
    ASSERT_FALSE(std::filesystem::exists(third));
    EXPECT_EQ(undo->accessibleDescription(), QStringLiteral("撤销：删除相片 2"));

    pressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
    ASSERT_EQ(model().photos.count(), 3);
    EXPECT_EQ(model().photos.at(1).fileName, QStringLiteral("b"));
    EXPECT_TRUE(std::filesystem::exists(third));
    EXPECT_EQ(listed(PaneKind::Photos), 3);
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_EQ(redo->accessibleDescription(), QStringLiteral("重做：删除相片 2"));
    EXPECT_EQ(undo->accessibleDescription(), QStringLiteral("撤销：添加相片"));

    pressKeys(QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(model().photos.count(), 2);
    EXPECT_EQ(listed(PaneKind::Photos), 2);
    pressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
    pressKeys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_EQ(model().photos.count(), 2);

    // Back to the start: nothing left to undo, and the unsaved mark goes
    // with the last edit.
    undo->click();
    undo->click();
    EXPECT_TRUE(model().photos.empty());
    EXPECT_EQ(listed(PaneKind::Photos), 0);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(windows->projectDocument().isModified());
    main().hide();
}

TEST_F(UndoCommandsTest, UndoingAnUnbindingBringsBackThePanesColumns) {
    open({{"land", landscape("movie-land")}});
    chooser->answers.push_back({song("one.mp3")});
    command("添加音乐");
    chooser->answers.push_back({lyric("one.lrc")});
    command("添加歌词");
    // A lyric file named as its song is bound as it is added.
    const QString lyricId = model().music.at(0).boundLyric;
    ASSERT_NE(lyricId, kNone);
    const MediaPanes bound = browser().mediaPanes();

    modal.on(QStringLiteral("TForm14"), press("确定"));
    side(PaneKind::Music, "全解绑");
    ASSERT_EQ(model().music.at(0).boundLyric, kNone);
    QAction* undo = main().commands().action(CommandId::Undo);
    EXPECT_EQ(undo->toolTip(), QStringLiteral("撤销：解除全部绑定"));

    undo->trigger();
    EXPECT_EQ(model().music.at(0).boundLyric, lyricId);
    EXPECT_EQ(browser().mediaPanes().musicBound, bound.musicBound);
    EXPECT_EQ(browser().mediaPanes().lyricBound, bound.lyricBound);
}

}  // namespace
}  // namespace orvane
