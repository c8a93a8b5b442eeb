#pragma once
// Which language the windows speak. The texts are written in Chinese; other
// languages come from translation files orvane_<language>.qm.

#include <QString>
#include <QStringList>

namespace orvane {

// The language the windows speak, as the name of a translation file's
// language ("en", "de", "pt_BR") or "zh_CN" for the Chinese source texts.
// `requested` is the user's --lang ("zh", "en", …; empty when not given) and
// wins when it is "zh" or has a translation. Otherwise the locale decides:
// a Chinese locale, none, or C/POSIX keep Chinese; a locale with a
// translation (its full name, else its language) takes it; any other locale
// gets English. `available` names the translations there are ("en", …).
QString chooseUiLanguage(const QString& requested, const QString& localeName,
                         const QStringList& available);

// The locale that chooses the language of messages: LC_ALL, else
// LC_MESSAGES, else LANG, as the C library picks it; empty when none is set.
QString messagesLocaleName();

// The languages of the translation files (orvane_<language>.qm) in `folder`.
QStringList translationsIn(const QString& folder);

}  // namespace orvane
