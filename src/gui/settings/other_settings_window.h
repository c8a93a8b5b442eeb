#pragma once
// OtherSettingsWindow "其它设置": the album's shape (wide 16:9 or tall 9:16),
// the TV system, the picture quality and how photos without a slot size of
// their own are cropped on import. Every choice is written to the session at
// once; a new shape fits every photo again into the new shape's templates
// (one step of the edit history). The buttons show the session's settings
// whenever the window is shown. GUI thread only.

#include "gui/shell/settings_dialog.h"

namespace orvane {

class MessageWindow;

class OtherSettingsWindow : public SettingsDialog {
    Q_OBJECT
   public:
    OtherSettingsWindow(Session& session, const Skin& skin, MessageWindow& messages,
                        QWidget* parent = nullptr);

   protected:
    void showEvent(QShowEvent* event) override;

   private:
    QRadioButton* addAspectButton(AlbumAspect aspect, const QString& objectName, QWidget* parent);
    void changeAspect(AlbumAspect aspect);
    void loadAspect();

    MessageWindow& m_messages;
    std::vector<std::pair<QRadioButton*, AlbumAspect>> m_aspectButtons;
};

}  // namespace orvane
