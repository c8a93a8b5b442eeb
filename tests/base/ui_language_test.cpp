// The windows' language: --lang first, then the locale; Chinese is the
// source language, English the fallback for a locale without a translation.

#include "base/ui_language.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace orvane {
namespace {

TEST(UiLanguage, LangOptionThenLocale) {
    const QStringList enDe = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("pt_BR")};
    struct Case {
        const char* requested;
        const char* locale;
        QStringList available;
        const char* expected;
    };
    const Case cases[] = {
        // The locale alone.
        {"", "zh_CN.UTF-8", enDe, "zh_CN"},
        {"", "zh_TW.UTF-8", enDe, "zh_CN"},
        {"", "", enDe, "zh_CN"},
        {"", "C", enDe, "zh_CN"},
        {"", "C.UTF-8", enDe, "zh_CN"},
        {"", "POSIX", enDe, "zh_CN"},
        {"", "en_US.UTF-8", enDe, "en"},
        {"", "en_GB", enDe, "en"},
        {"", "de_AT.UTF-8@euro", enDe, "de"},
        {"", "pt_BR.UTF-8", enDe, "pt_BR"},
        {"", "pt_PT.UTF-8", enDe, "en"},  // pt_BR does not serve pt_PT
        {"", "fr_FR.UTF-8", enDe, "en"},
        {"", "fr_FR.UTF-8", {}, "en"},
        // --lang wins over the locale.
        {"en", "zh_CN.UTF-8", enDe, "en"},
        {"en", "", enDe, "en"},
        {"zh", "en_US.UTF-8", enDe, "zh_CN"},
        {"zh_CN", "de_DE.UTF-8", enDe, "zh_CN"},
        {"de", "en_US.UTF-8", enDe, "de"},
        // A --lang without a translation leaves the choice to the locale.
        {"fr", "de_DE.UTF-8", enDe, "de"},
        {"fr", "zh_CN.UTF-8", enDe, "zh_CN"},
        {"en", "C", {}, "zh_CN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseUiLanguage(QString::fromUtf8(c.requested), QString::fromUtf8(c.locale),
                                   c.available),
                  QString::fromUtf8(c.expected))
            << "--lang '" << c.requested << "', locale '" << c.locale << "'";
}

TEST(UiLanguage, MessagesLocaleFollowsTheCLibrarysOrder) {
    const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG")};
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qunsetenv("LANG");
    EXPECT_EQ(messagesLocaleName(), QString());
    qputenv("LANG", "de_DE.UTF-8");
    EXPECT_EQ(messagesLocaleName(), QStringLiteral("de_DE.UTF-8"));
    qputenv("LC_MESSAGES", "en_US.UTF-8");
    EXPECT_EQ(messagesLocaleName(), QStringLiteral("en_US.UTF-8"));
    qputenv("LC_ALL", "C");
    EXPECT_EQ(messagesLocaleName(), QStringLiteral("C"));
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (int i = 0; i < 3; ++i)
        saved[i].isNull() ? qunsetenv(names[i]) : qputenv(names[i], saved[i]);
}

TEST(UiLanguage, TranslationsAreTheQmFilesOfTheFolder) {
    testing::TempDir dir;
    for (const char* name : {"orvane_en.qm", "orvane_pt_BR.qm", "orvane_de.ts", "qtbase_fr.qm"})
        testing::writeFile(dir.path() / name, "x");
    EXPECT_EQ(translationsIn(QString::fromStdString(dir.path().string())),
              (QStringList{QStringLiteral("en"), QStringLiteral("pt_BR")}));
}

}  // namespace
}  // namespace orvane
