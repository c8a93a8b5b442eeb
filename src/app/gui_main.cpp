#include "app/gui_main.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <QTranslator>
#include <csignal>
#include <iostream>

#include "app/running_copy.h"
#include "base/fonts.h"
#include "base/install_layout.h"
#include "base/project_file.h"
#include "base/single_instance_guard.h"
#include "base/ui_language.h"
#include "gui/main/main_window.h"
#include "gui/main/project_commands.h"
#include "gui/main/window_set.h"
#include "gui/panes/media_browser.h"
#include "gui/panes/preview_box.h"
#include "gui/shell/dialog_file_chooser.h"
#include "gui/shell/message_window.h"
#include "gui/shell/problem_text.h"
#include "gui/shell/processing_window.h"
#include "gui/shell/refused_files_text.h"
#include "gui/shell/skin.h"
#include "gui/shell/user_settings.h"
#include "session/edit_history.h"
#include "session/job_runner.h"
#include "session/media_files.h"
#include "session/session.h"

namespace orvane {

namespace {

int g_terminationPipe[2] = {-1, -1};

void onTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_terminationPipe[0], &byte, 1);
}

// SIGTERM and SIGINT end the windows the way the exit command does (without
// asking), so the working folder is cleaned and the lock released.
class TerminationWatch {
   public:
    explicit TerminationWatch(QWidget& mainWindow) {
        if (g_terminationPipe[0] < 0 &&
            ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_terminationPipe) != 0)
            return;
        m_notifier = std::make_unique<QSocketNotifier>(g_terminationPipe[1], QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, &mainWindow, [&mainWindow] {
            char byte;
            [[maybe_unused]] const auto got = ::read(g_terminationPipe[1], &byte, 1);
            mainWindow.close();
        });
        struct sigaction action {};
        action.sa_handler = onTerminationSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &action, &m_oldTerm);
        ::sigaction(SIGINT, &action, &m_oldInt);
    }
    ~TerminationWatch() {
        if (!m_notifier) return;
        ::sigaction(SIGTERM, &m_oldTerm, nullptr);
        ::sigaction(SIGINT, &m_oldInt, nullptr);
    }

   private:
    std::unique_ptr<QSocketNotifier> m_notifier;
    struct sigaction m_oldTerm {};
    struct sigaction m_oldInt {};
};

// Adds the files the program was started with, as a job under the processing
// window; what was left out, or why nothing was added, goes to the message
// window.
void addStartFiles(Session& session, WindowSet& windows, const QStringList& files) {
    MediaBrowser& browser = windows.browser();
    auto panes = std::make_shared<MediaPanes>(browser.mediaPanes());
    auto report = std::make_shared<MediaFilesReport>();
    JobRunner runner;
    session.startJob(runner,
                     [panes, report, files](ProjectModel& model, const WorkingFolder& folder,
                                            Progress& progress) -> Result<void> {
                         auto added = addMediaFiles(model, folder, *panes, files, progress);
                         if (!added) return std::unexpected(added.error());
                         *report = std::move(*added);
                         return {};
                     });
    const JobOutcome outcome = windows.processingWindow().showWhile(runner);
    if (outcome.succeeded()) {
        browser.mediaPanes() = *panes;
        browser.refreshAll();
        session.editHistory().record(
            QCoreApplication::translate("orvane::MediaCommands", "添加文件"));
        // Every file left out is named.
        const QStringList lines = refusedFileLines(report->refused) + report->notices;
        if (!lines.isEmpty()) windows.messageWindow().showMessage(lines.join(u'\n'));
    } else if (!outcome.result.error().isStop()) {
        windows.messageWindow().showMessage(outcome.result.error().message);
    }
}

// The windows are not made without a session; the message window stands
// alone for this one message.
int showStartError(const UserError& error) {
    const Skin skin(qApp->devicePixelRatio());
    MessageWindow message(skin);
    message.showError(error);
    return 1;
}

// Files the program was handed: a project file opens (the first, when there
// are several; after the question about unsaved changes); the other files
// are added to the project.
void openGivenFiles(Session& session, WindowSet& windows, const QStringList& files) {
    QStringList media;
    QString project;
    for (const QString& file : files) {
        if (project.isEmpty() && looksLikeProjectFile(file))
            project = file;
        else
            media << file;
    }
    if (!project.isEmpty() && !windows.projectCommands().openProjectFile(project)) return;
    if (!media.isEmpty()) addStartFiles(session, windows, media);
}

}  // namespace

int startWindows(const WindowsOptions& options) {
    SingleInstanceGuard guard(options.instanceLockPath);
    const QString socket = runningCopySocket(guard.lockPath());
    // A second start hands its files to the copy already running.
    if (!guard.acquire()) {
        if (!options.files.isEmpty()) sendToRunningCopy(socket, options.files);
        return 0;
    }

    SessionOptions sessionOptions;
    if (options.root.empty()) {
        auto found = defaultRoot();
        if (!found) return showStartError(found.error());
        sessionOptions.root = *found;
    } else {
        sessionOptions.root = options.root;
    }
    sessionOptions.holder = QStringLiteral("orvane");  // the windows, as the user starts them
    NullProgress progress;
    auto session = Session::open(sessionOptions, progress);
    if (!session) return showStartError(session.error());

    WindowSet windows(**session);
    MainWindow& main = windows.mainWindow();
    QObject::connect(&main, &MainWindow::closed, qApp, &QApplication::quit, Qt::QueuedConnection);
    TerminationWatch termination(main);
    main.show();
    std::unique_ptr<UserSettings> settings;
    if (options.keepUserSettings) {
        settings = std::make_unique<UserSettings>();
        windows.setFileChooser(std::make_unique<DialogFileChooser>(settings.get()));
        // Twice, as the first showing does, so the second pass sees the
        // geometry the first one set.
        if (const auto mode = settings->layoutMode()) {
            main.applyLayoutMode(*mode);
            main.applyLayoutMode(*mode);
        }
        QObject::connect(&main, &MainWindow::closed, &main,
                         [&main, &settings] { settings->setLayoutMode(main.layoutMode()); });
    }

    const auto& refused = (*session)->catalogueReport().refused;
    if (!refused.empty())
        QTimer::singleShot(0, &main, [&windows, text = refusedTemplatesText(refused)] {
            windows.messageWindow().showMessage(text);
        });
    if (!options.files.isEmpty())
        QTimer::singleShot(0, &main, [&session = **session, &windows, files = options.files] {
            openGivenFiles(session, windows, files);
        });
    RunningCopyServer laterStarts(socket);
    QObject::connect(&laterStarts, &RunningCopyServer::filesReceived, &main,
                     [&session = **session, &windows, &main](const QStringList& files) {
                         main.raise();
                         main.activateWindow();
                         openGivenFiles(session, windows, files);
                     });
    return QApplication::exec();
}

bool installTranslations(const QString& language, const QString& folder) {
    auto* qt = new QTranslator(qApp);
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    // The Chinese texts are the sources: orvane_zh_CN is used when it is
    // there but not needed.
    auto* own = new QTranslator(qApp);
    if (!own->load(QStringLiteral("orvane_") + language, folder))
        return language == QStringLiteral("zh_CN");
    QCoreApplication::installTranslator(own);
    return true;
}

int runGui(int argc, char** argv) {
    QApplication app(argc, argv);
    WindowsOptions options;
    options.keepUserSettings = true;
    QString requestedLanguage;
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("--root") && i + 1 < arguments.size())
            options.root = arguments[++i].toStdString();
        else if (arguments[i] == QStringLiteral("--lang") && i + 1 < arguments.size())
            requestedLanguage = arguments[++i];
        else
            options.files << QFileInfo(arguments[i]).absoluteFilePath();
    }
    const QString folder = toQString(translationsFolder());
    const QStringList available = translationsIn(folder);
    const QString language = chooseUiLanguage(requestedLanguage, messagesLocaleName(), available);
    const auto languageOf = [](const QString& name) { return name.left(2).toLower(); };
    if (!requestedLanguage.isEmpty() && languageOf(language) != languageOf(requestedLanguage))
        std::cerr << "orvane: no translation for --lang " << requestedLanguage.toStdString()
                  << " (there are: zh " << available.join(u' ').toStdString() << ")" << std::endl;
    if (!installTranslations(language, folder))
        std::cerr << "orvane: the translation orvane_" << language.toStdString()
                  << ".qm is missing in " << folder.toStdString() << std::endl;
    QApplication::setApplicationDisplayName(
        QCoreApplication::translate("orvane::MainWindow", "Orvane自动套版电子相册"));
    // Matches the windows to the menu entry (Wayland takes it as the app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvane.Orvane"));
    installFontSubstitutions();
    return startWindows(options);
}

}  // namespace orvane
