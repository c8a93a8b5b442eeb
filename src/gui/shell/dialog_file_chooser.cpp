#include "gui/shell/dialog_file_chooser.h"

#include <QFileDialog>
#include <QFileInfo>

#include "gui/shell/user_settings.h"

namespace orvane {

QStringList DialogFileChooser::openFiles(QWidget* parent, const QString& title,
                                         const QString& filter, const QString& proposed) {
    QFileDialog dialog(parent, title, {}, dialogNameFilter(filter));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    else
        startInLastFolder(dialog, title);
    if (dialog.exec() != QDialog::Accepted) return {};
    rememberFolder(title, dialog.selectedFiles());
    return dialog.selectedFiles();
}

QString DialogFileChooser::saveFile(QWidget* parent, const QString& title, const QString& filter) {
    QFileDialog dialog(parent, title, {}, dialogNameFilter(filter));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The caller appends the extension itself, whatever was typed, so the
    // dialog cannot tell which file would be replaced: the caller asks on
    // the final name (askSaveName).
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    startInLastFolder(dialog, title);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    rememberFolder(title, files);
    return files.isEmpty() ? QString() : files.first();
}

void DialogFileChooser::startInLastFolder(QFileDialog& dialog, const QString& title) const {
    if (!m_settings) return;
    const QString folder = m_settings->lastFolder(title);
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) dialog.setDirectory(folder);
}

void DialogFileChooser::rememberFolder(const QString& title, const QStringList& chosen) const {
    if (m_settings && !chosen.isEmpty())
        m_settings->setLastFolder(title, QFileInfo(chosen.first()).absolutePath());
}

}  // namespace orvane
