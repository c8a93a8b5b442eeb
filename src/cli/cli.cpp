#include "cli/cli.h"

#include <iostream>

#include "base/error.h"
#include "base/install_layout.h"

namespace orvane::cli {

void addRootOption(CLI::App& command, std::string& root) {
    command.add_option("--root", root,
                       "folder that holds the working folder smxcwjj (default: the "
                       "executable's folder when smxcwjj is there, else the user's data folder "
                       "~/.local/share/orvane)");
}

std::unique_ptr<Session> openSession(const std::string& root, const QString& subcommand,
                                     SessionOptions options) {
    if (root.empty()) {
        auto found = defaultRoot();
        if (!found) failWith(found.error().message);
        options.root = *found;
    } else {
        options.root = fs::absolute(root);
    }
    options.holder = QStringLiteral("orvane ") + subcommand;
    NullProgress progress;
    auto session = Session::open(options, progress);
    if (!session)
        failWith(session.error().message +
                 QStringLiteral(" (--root DIR chooses the folder that holds smxcwjj.)"));
    for (const RefusedTemplate& r : (*session)->catalogueReport().refused)
        printError(QStringLiteral("refused %1: %2").arg(r.package, r.reason));
    return std::move(*session);
}

void printError(const QString& message) { std::cerr << message.toStdString() << std::endl; }

void failWith(const QString& message, int status) {
    printError(message);
    throw CLI::RuntimeError(status);
}

bool isSubcommand(std::string_view name) {
    for (std::string_view subcommand :
         {"templates", "unpack", "fit", "lyrics", "render-template", "make"})
        if (name == subcommand) return true;
    return false;
}

int run(int argc, char** argv) {
    CLI::App app{
        "Orvane album maker. Without a subcommand the windows open; photos, songs and lyric "
        "files named on the command line are added, and a project file (.orvane) is opened."};
    app.set_version_flag("--version", std::string("orvane ") + ORVANE_VERSION);
    app.require_subcommand(1);
    // Read by the windows (src/app/gui_main.cpp); here only for --help.
    std::string language;
    app.add_option("--lang", language,
                   "Language of the windows: zh or en. Without it the locale decides (LC_ALL, "
                   "LC_MESSAGES, LANG): Chinese for zh*, C, POSIX or none; a language with a "
                   "translation speaks it; any other gets English.");
    addTemplatesCommand(app);
    addUnpackCommand(app);
    addFitCommand(app);
    addLyricsCommand(app);
    addRenderTemplateCommand(app);
    addMakeCommand(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    } catch (const OrvaneError& e) {
        printError(e.message());
        return 1;
    } catch (const std::exception& e) {
        printError(QString::fromUtf8(e.what()));
        return 1;
    }
    return 0;
}

}  // namespace orvane::cli
