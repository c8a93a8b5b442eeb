#include "gui/shell/user_settings.h"

namespace orvane {
namespace {

QString folderKey(const QString& dialog) { return QStringLiteral("folders/") + dialog; }
const QString kLayoutKey = QStringLiteral("window/layout");

}  // namespace

UserSettings::UserSettings(const QString& file)
    : m_settings(file.isEmpty() ? std::make_unique<QSettings>(QStringLiteral("orvane"),
                                                              QStringLiteral("orvane"))
                                : std::make_unique<QSettings>(file, QSettings::IniFormat)) {}

QString UserSettings::lastFolder(const QString& dialog) const {
    return m_settings->value(folderKey(dialog)).toString();
}

void UserSettings::setLastFolder(const QString& dialog, const QString& folder) {
    m_settings->setValue(folderKey(dialog), folder);
}

std::optional<LayoutMode> UserSettings::layoutMode() const {
    return layoutModeFromKeyword(m_settings->value(kLayoutKey).toString());
}

void UserSettings::setLayoutMode(LayoutMode mode) {
    m_settings->setValue(kLayoutKey, layoutModeKeyword(mode));
}

}  // namespace orvane
