#include "base/ui_language.h"

#include <QDir>

namespace orvane {

namespace {

const QString kChinese = QStringLiteral("zh_CN");

// "de_DE.UTF-8@euro" -> "de_DE"; "de-DE" -> "de_DE".
QString bareLocale(QString name) {
    name = name.section(u'.', 0, 0).section(u'@', 0, 0);
    name.replace(u'-', u'_');
    return name;
}

QString languageOf(const QString& locale) { return locale.section(u'_', 0, 0).toLower(); }

// The translation for `locale`: its full name first, then its language.
QString translationFor(const QString& locale, const QStringList& available) {
    if (available.contains(locale)) return locale;
    const QString language = languageOf(locale);
    if (available.contains(language)) return language;
    return {};
}

}  // namespace

QString chooseUiLanguage(const QString& requested, const QString& localeName,
                         const QStringList& available) {
    const QString wanted = bareLocale(requested.trimmed());
    if (!wanted.isEmpty()) {
        if (languageOf(wanted) == QStringLiteral("zh")) return kChinese;
        if (const QString found = translationFor(wanted, available); !found.isEmpty()) return found;
    }
    const QString locale = bareLocale(localeName.trimmed());
    if (locale.isEmpty() || locale == QStringLiteral("C") || locale == QStringLiteral("POSIX") ||
        languageOf(locale) == QStringLiteral("zh"))
        return kChinese;
    if (const QString found = translationFor(locale, available); !found.isEmpty()) return found;
    return QStringLiteral("en");
}

QString messagesLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) return value;
    }
    return {};
}

QStringList translationsIn(const QString& folder) {
    QStringList languages;
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("orvane_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        languages << file.mid(7, file.size() - 7 - 3);  // orvane_<language>.qm
    return languages;
}

}  // namespace orvane
