// The windows in English: with the English translation installed, what
// every window shows and says to a screen reader is English, and no
// button's text is wider than the button.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QTreeWidget>

#include "app/gui_main.h"
#include "browser/window_layout.h"
#include "gui/effects/text_effect_window.h"
#include "gui/empty_session.h"
#include "gui/main/main_window.h"
#include "gui/main/window_set.h"
#include "gui/shell/commands.h"
#include "gui/shell/core_text.h"
#include "support/test_support.h"

namespace orvane {
namespace {

const QRegularExpression kChinese(
    QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));

class EnglishWindowsTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ASSERT_TRUE(
            installTranslations(QStringLiteral("en"), QStringLiteral(ORVANE_TEST_TRANSLATIONS)));
        session = testing::openEmptySession(dir.path());
        ASSERT_TRUE(session);
        windows = std::make_unique<WindowSet>(*session);
    }
    void TearDown() override {
        windows.reset();
        // The other tests of this program run in Chinese.
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    template <typename W>
    W* find(const char* window, const char* name) const {
        QWidget* w = windows->window(QString::fromLatin1(window));
        if (!w) return nullptr;
        if (w->objectName() == QLatin1String(name)) return qobject_cast<W*>(w);
        return w->findChild<W*>(QString::fromLatin1(name));
    }

    testing::TempDir dir;
    std::unique_ptr<Session> session;
    std::unique_ptr<WindowSet> windows;
};

TEST_F(EnglishWindowsTest, CaptionsAndAccessibleNamesAreEnglish) {
    const Commands& commands = windows->commands();
    EXPECT_EQ(commands.action(CommandId::AddPhotos)->text(), QStringLiteral("Add Photos"));
    EXPECT_EQ(commands.action(CommandId::SaveProject)->toolTip(),
              QStringLiteral("Save the photos, templates, music, lyrics, effects and all settings "
                             "as one project file (Ctrl+S)"));
    // A side panel's hint names its own pane and the pane it binds to.
    EXPECT_EQ(commands.action(PaneKind::Photos, CommandId::DeleteAll)->toolTip(),
              QStringLiteral("Delete all photos"));
    EXPECT_EQ(commands.action(PaneKind::Music, CommandId::Bind)->toolTip(),
              QStringLiteral("Bind lyrics"));

    struct Case {
        const char* window;
        const char* name;
        const char* text;
    };
    const Case buttons[] = {
        {"TForm1", "Button_baocungongcheng", "Save Project"},
        {"TForm1", "Label_guanbi", "Close"},
        {"TFormSaveProject", "Button_bubaocun", "Don't Save"},
        {"TForm3", "suiButton_tianjia", "Add Effect"},
    };
    for (const Case& c : buttons) {
        auto* b = find<QAbstractButton>(c.window, c.name);
        ASSERT_TRUE(b) << c.window << " " << c.name;
        EXPECT_EQ(b->accessibleName(), QString::fromUtf8(c.text)) << c.name;
    }
    for (QWidget* w : windows->windows()) {
        EXPECT_FALSE(w->windowTitle().contains(kChinese)) << w->objectName().toStdString();
    }

    // Texts the core writes follow a change: the unsaved project's name in
    // the title and the summary's quality.
    ProjectModel next = session->model();
    next.settings.quality = Quality::Normal;
    session->commit(std::move(next));
    EXPECT_EQ(windows->mainWindow().windowTitle(),
              QStringLiteral("New project* - Orvane Album Maker 2018"));
    auto* quality = find<QLabel>("TForm1", "Label_zongjie_4");
    ASSERT_TRUE(quality);
    EXPECT_EQ(quality->text(), QStringLiteral("Normal quality"));
}

// Every label, button, group and accessible name of every window: a
// Chinese text left there is a text the translation misses.
TEST_F(EnglishWindowsTest, NoWindowShowsChinese) {
    for (QWidget* window : windows->windows()) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* w : widgets) {
            QStringList texts = {w->windowTitle(), w->accessibleName(), w->toolTip()};
            if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
            if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
            if (auto* group = qobject_cast<QGroupBox*>(w)) texts << group->title();
            for (const QString& text : texts)
                EXPECT_FALSE(text.contains(kChinese))
                    << window->objectName().toStdString() << " / " << w->objectName().toStdString()
                    << ": " << text.toStdString();
        }
    }
}

// Shown, every button of every window is wide enough for its English text;
// the main window at its size on a 1366 × 768 screen (the offscreen screen
// is smaller than any the program is made for).
TEST_F(EnglishWindowsTest, NoButtonTextIsWiderThanItsButton) {
    for (QWidget* window : windows->windows()) {
        window->show();
        if (window == &windows->mainWindow())
            window->resize(mainWindowGeometry(LayoutMode::Start, QSize(1366, 768)).size());
        QCoreApplication::processEvents();
        for (auto* b : window->findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || b->text().isEmpty()) continue;
            const int needed = b->fontMetrics().horizontalAdvance(b->text());
            // A push button's text has the room inside its border and padding.
            int room = b->width();
            if (auto* push = qobject_cast<QPushButton*>(b)) {
                QStyleOptionButton option;
                option.initFrom(push);
                option.text = push->text();
                room = push->style()
                           ->subElementRect(QStyle::SE_PushButtonContents, &option, push)
                           .width();
            }
            EXPECT_LE(needed, room)
                << window->objectName().toStdString() << " / " << b->objectName().toStdString()
                << " \"" << b->text().toStdString() << "\": " << needed << " > " << room;
        }
        window->hide();
    }
}

// A message from the core is translated line by line; a line that is no
// text of the core (a file name) stays as it is.
TEST_F(EnglishWindowsTest, CoreMessagesAreTranslatedLineByLine) {
    EXPECT_EQ(coreText(QStringLiteral("没有选中音乐文件！\n/tmp/歌.mp3\n确定删除全部相片吗？")),
              QStringLiteral("No song is selected!\n/tmp/歌.mp3\nDelete all photos?"));
    EXPECT_EQ(coreTexts({QStringLiteral("序号"), QStringLiteral("a.jpg"), QString()}),
              (QStringList{QStringLiteral("No."), QStringLiteral("a.jpg"), QString()}));
}

// The motions are offered in English; the project keeps their Chinese
// names, which the album and the project file know them by.
TEST_F(EnglishWindowsTest, TextEffectsOfferEnglishMotionsAndKeepTheProjectsNames) {
    auto* editor = qobject_cast<TextEffectWindow*>(windows->window(QStringLiteral("TForm3")));
    ASSERT_TRUE(editor);
    auto* motions = editor->findChild<QComboBox*>(QStringLiteral("suiComboBox_texiao"));
    ASSERT_TRUE(motions);
    ASSERT_GT(motions->count(), 1);
    EXPECT_EQ(motions->itemText(1), QStringLiteral("Bottom left to bottom right"));
    motions->setCurrentIndex(1);
    editor->findChild<QLineEdit*>(QStringLiteral("suiEdit_wenzi"))->setText(QStringLiteral("Hi"));
    editor->findChild<QPushButton*>(QStringLiteral("suiButton_tianjia"))->click();
    ASSERT_EQ(editor->rows().size(), 1u);
    EXPECT_EQ(editor->rows().front().effectName, QStringLiteral("从左下到右下"));
    auto* list = editor->findChild<QTreeWidget*>(QStringLiteral("suiListView_Label_2"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("Bottom left to bottom right"));
}

}  // namespace
}  // namespace orvane
