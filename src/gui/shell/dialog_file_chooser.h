#pragma once
// The platform's file dialogs, the FileChooser of the program. GUI thread.

#include "gui/shell/file_chooser.h"

class QFileDialog;

namespace orvane {

// The platform's dialogs.
class UserSettings;

class DialogFileChooser : public FileChooser {
   public:
    // With `settings`, each dialog opens in the folder it last opened in
    // (unless a file is proposed) and remembers the folder chosen.
    explicit DialogFileChooser(UserSettings* settings = nullptr) : m_settings(settings) {}
    QStringList openFiles(QWidget* parent, const QString& title, const QString& filter,
                          const QString& proposed = {}) override;
    QString saveFile(QWidget* parent, const QString& title, const QString& filter) override;

   private:
    // Starts `dialog` in the folder it last opened in; remembers the chosen one.
    void startInLastFolder(QFileDialog& dialog, const QString& title) const;
    void rememberFolder(const QString& title, const QStringList& chosen) const;

    UserSettings* m_settings;
};

}  // namespace orvane
