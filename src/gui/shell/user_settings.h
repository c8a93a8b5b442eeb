#pragma once
// What the program keeps for the user from one run to the next: the folder
// each file dialog last opened in, and the main window's layout mode. Kept
// with QSettings in the user's configuration folder
// (~/.config/orvane/orvane.conf), or in a file of the caller's choosing
// (tests). GUI thread.

#include <QSettings>
#include <QString>
#include <memory>
#include <optional>

#include "browser/window_layout.h"

namespace orvane {

class UserSettings {
   public:
    // `file` empty: the user's configuration folder.
    explicit UserSettings(const QString& file = {});

    // The folder the dialog titled `dialog` last opened in, or empty.
    QString lastFolder(const QString& dialog) const;
    void setLastFolder(const QString& dialog, const QString& folder);

    std::optional<LayoutMode> layoutMode() const;
    void setLayoutMode(LayoutMode mode);

   private:
    std::unique_ptr<QSettings> m_settings;
};

}  // namespace orvane
