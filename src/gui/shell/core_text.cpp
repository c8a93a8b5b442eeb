#include "gui/shell/core_text.h"

#include <QCoreApplication>

namespace orvane {

QString coreText(const QString& text) {
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        if (!line.isEmpty())
            line = QCoreApplication::translate("orvane::Core", line.toUtf8().constData());
    return lines.join(u'\n');
}

SummaryRow coreText(SummaryRow row) {
    row.caption = coreText(row.caption);
    row.value = coreText(row.value);
    row.unit = coreText(row.unit);
    return row;
}

QStringList coreTexts(const QStringList& texts) {
    QStringList shown;
    shown.reserve(texts.size());
    for (const QString& text : texts) shown << coreText(text);
    return shown;
}

}  // namespace orvane
