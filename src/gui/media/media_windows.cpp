#include "gui/media/media_windows.h"

#include <QCoreApplication>

namespace orvane {

namespace {

JobProgressWindow::Names progressNames(const char* window, const char* caption, const char* bar) {
    JobProgressWindow::Names names;
    names.window = QString::fromUtf8(window);
    names.caption = QCoreApplication::translate("orvane::MediaWindows", caption);
    names.progressBar = QString::fromUtf8(bar);
    return names;
}

// Made when a window is, in the language of the time.
WindowButton cancelButton() {
    return {QStringLiteral("Button_quxiao"),
            QCoreApplication::translate("orvane::MediaWindows", "取消")};
}
WindowButton confirmDeleteButton() {
    return {QStringLiteral("Button_queding_shanchu"),
            QCoreApplication::translate("orvane::MediaWindows", "确定删除")};
}
WindowButton okButton() {
    return {QStringLiteral("Button_queding"),
            QCoreApplication::translate("orvane::MediaWindows", "确定")};
}

}  // namespace

// The import windows show the finished work before they close: the photo
// bar runs to its end a step every 100 ms; then each stays a second.
std::unique_ptr<JobProgressWindow> makePhotoImportWindow(const Skin& skin) {
    auto window = std::make_unique<JobProgressWindow>(
        progressNames("TMainForm", QT_TRANSLATE_NOOP("orvane::MediaWindows", "添加相片"),
                      "ProgressBar_xiangpian"),
        skin);
    window->setClosingPause({std::chrono::milliseconds(100), std::chrono::seconds(1)});
    return window;
}

std::unique_ptr<JobProgressWindow> makeMusicImportWindow(const Skin& skin) {
    auto window = std::make_unique<JobProgressWindow>(
        progressNames("TForm6", QT_TRANSLATE_NOOP("orvane::MediaWindows", "添加音乐"),
                      "ProgressBar_yinyue"),
        skin);
    window->setClosingPause({std::chrono::milliseconds(0), std::chrono::seconds(1)});
    return window;
}

std::unique_ptr<JobProgressWindow> makeLyricImportWindow(const Skin& skin) {
    auto window = std::make_unique<JobProgressWindow>(
        progressNames("TForm7", QT_TRANSLATE_NOOP("orvane::MediaWindows", "添加歌词"),
                      "ProgressBar_geci"),
        skin);
    window->setClosingPause({std::chrono::milliseconds(0), std::chrono::seconds(1)});
    return window;
}

std::unique_ptr<QuestionWindow> makeSupplementChoiceWindow(const Skin& skin) {
    auto window = std::make_unique<QuestionWindow>(
        QStringLiteral("TForm9"), QCoreApplication::translate("orvane::MediaWindows", "删除相片"),
        std::vector<WindowButton>{
            confirmDeleteButton(),
            {QStringLiteral("Button_shoudong_buchong"),
             QCoreApplication::translate("orvane::MediaWindows", "手动为模板补充相片")},
            cancelButton()},
        skin);
    window->setContentSize(QSize(520, 150));
    return window;
}

QString supplementChoiceText() {
    return QCoreApplication::translate(
        "orvane::MediaWindows",
        "点[确定删除]按钮，软件自动从已添加过的相片列表中随机选择\n一张相片用来补充模板。");
}

std::unique_ptr<ListChoiceWindow> makeManualSupplementWindow(const Skin& skin) {
    auto window = std::make_unique<ListChoiceWindow>(
        QStringLiteral("TForm10"), QCoreApplication::translate("orvane::MediaWindows", "删除相片"),
        QString(), QStringLiteral("ListView_buchong_xiangpian"),
        std::vector<WindowButton>{
            {QStringLiteral("Button_xuanze_buchong"),
             QCoreApplication::translate("orvane::MediaWindows",
                                         "从已添加的相片中选择一张用来补充模板")},
            {QStringLiteral("Button_tianjia_buchong"),
             QCoreApplication::translate("orvane::MediaWindows", "添加新相片用来补充")},
            cancelButton()},
        skin);
    window->setRows(manualSupplementHeaders(), {});
    window->setContentSize(QSize(760, 340));
    return window;
}

QStringList manualSupplementHeaders() {
    return {QCoreApplication::translate("orvane::MediaWindows", "序号"),
            QCoreApplication::translate("orvane::MediaWindows", "文件名"),
            QCoreApplication::translate("orvane::MediaWindows", "类型"),
            QCoreApplication::translate("orvane::MediaWindows", "相片宽度"),
            QCoreApplication::translate("orvane::MediaWindows", "相片高度"),
            QCoreApplication::translate("orvane::MediaWindows", "竖照or横照"),
            QCoreApplication::translate("orvane::MediaWindows", "模板绑定"),
            QCoreApplication::translate("orvane::MediaWindows", "位置")};
}

std::unique_ptr<QuestionWindow> makeDeleteQuestionWindow(const QString& objectName,
                                                         const QString& caption, const Skin& skin) {
    return std::make_unique<QuestionWindow>(
        objectName, caption, std::vector<WindowButton>{confirmDeleteButton(), cancelButton()},
        skin);
}

std::unique_ptr<QuestionWindow> makeBindQuestionWindow(const Skin& skin) {
    return std::make_unique<QuestionWindow>(
        QStringLiteral("TForm14"),
        QCoreApplication::translate("orvane::MediaWindows", "绑定或解绑"),
        std::vector<WindowButton>{okButton(), cancelButton()}, skin);
}

std::unique_ptr<ListChoiceWindow> makeBindChoiceWindow(const Skin& skin) {
    auto window = std::make_unique<ListChoiceWindow>(
        QStringLiteral("TForm15"), QCoreApplication::translate("orvane::MediaWindows", "绑定"),
        QCoreApplication::translate("orvane::MediaWindows", "从下面列表中选择一个文件绑定"),
        QStringLiteral("ListView_bangding"), std::vector<WindowButton>{okButton(), cancelButton()},
        skin);
    // The music pane's side until a command fills it.
    window->setRows({QCoreApplication::translate("orvane::MediaWindows", "序号"),
                     QCoreApplication::translate("orvane::MediaWindows", "歌词文件名"),
                     QCoreApplication::translate("orvane::MediaWindows", "歌词类型")},
                    {});
    return window;
}

}  // namespace orvane
