#include "gui/shell/file_chooser.h"

namespace orvane {

QString dialogNameFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    if (parts.size() < 2) return filter;
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& p : patterns) p = p.trimmed();
        filters << parts[i] + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return filters.join(QStringLiteral(";;"));
}

QString FileChooser::openFile(QWidget* parent, const QString& title, const QString& filter) {
    const QStringList files = openFiles(parent, title, filter);
    return files.isEmpty() ? QString() : files.first();
}

}  // namespace orvane
