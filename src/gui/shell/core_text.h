#pragma once
// The core writes the texts the windows show from it (pane titles, column
// titles, setting names, messages) in Chinese and marks them with
// QT_TRANSLATE_NOOP("orvane::Core", …); the windows show them through
// coreText, in the user's language.

#include <QString>
#include <QStringList>

#include "base/album_settings.h"

namespace orvane {

// `text` in the windows' language: each of its lines that is one of the
// core's marked texts is translated, any other line stays as it is (a file
// name, a message with the file in it).
QString coreText(const QString& text);
QStringList coreTexts(const QStringList& texts);
// A line of the settings summary in the windows' language.
SummaryRow coreText(SummaryRow row);

}  // namespace orvane
