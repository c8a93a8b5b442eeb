#include "gui/settings/other_settings_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "gui/shell/captioned_group.h"
#include "gui/shell/core_text.h"
#include "gui/shell/message_window.h"
#include "photos/album_aspect_change.h"
#include "session/edit_history.h"

namespace orvane {

OtherSettingsWindow::OtherSettingsWindow(Session& session, const Skin& skin,
                                         MessageWindow& messages, QWidget* parent)
    : SettingsDialog(session, skin, QStringLiteral("TForm17"), tr("其它设置"), parent),
      m_messages(messages) {
    setFixedSize(520, 395);
    auto* layout = new QVBoxLayout(content());
    layout->setContentsMargins(12, 10, 12, 10);

    auto* shape = new CaptionedGroup(tr("相册画面 (竖屏适合在手机上观看)"),
                                     QStringLiteral("suiGroupBox_xiangce_huamian"), content());
    auto* wide =
        addAspectButton(AlbumAspect::Wide, QStringLiteral("suiRadioButton_hengping"), shape);
    auto* tall =
        addAspectButton(AlbumAspect::Tall, QStringLiteral("suiRadioButton_shuping"), shape);
    auto* shapeLayout = new QHBoxLayout(shape);
    shapeLayout->addWidget(wide);
    shapeLayout->addWidget(tall);
    layout->addWidget(shape);

    auto* tv =
        new CaptionedGroup(tr("电视制式"), QStringLiteral("suiGroupBox_dianshi_zhishi"), content());
    auto* pal = addOption(SettingsOption::Pal, QStringLiteral("suiRadioButton_PAL"), tv);
    auto* ntsc = addOption(SettingsOption::Ntsc, QStringLiteral("suiRadioButton_NTSC"), tv);
    auto* tvLayout = new QHBoxLayout(tv);
    tvLayout->addWidget(pal);
    tvLayout->addWidget(ntsc);

    auto* quality = new CaptionedGroup(tr("画面质量"),
                                       QStringLiteral("suiGroupBox_huamian_zhiliang"), content());
    auto* normal = addOption(SettingsOption::NormalQuality,
                             QStringLiteral("suiRadioButton_yiban_huazhi"), quality);
    auto* high = addOption(SettingsOption::HighQuality,
                           QStringLiteral("suiRadioButton_gaoqing_huazhi"), quality);
    auto* qualityLayout = new QHBoxLayout(quality);
    qualityLayout->addWidget(normal);
    qualityLayout->addWidget(high);

    auto* topRow = new QHBoxLayout;
    topRow->addWidget(tv);
    topRow->addWidget(quality);
    layout->addLayout(topRow);

    auto* landscape =
        new CaptionedGroup(tr("导入照片时，对横照片的剪裁效果   (支持单张照片模板效果)"),
                           QStringLiteral("suiGroupBox_hengzhaopian"), content());
    auto* fullScreen = addOption(SettingsOption::LandscapeFullScreen,
                                 QStringLiteral("suiRadioButton_hengzhaopian_quanping"), landscape);
    auto* landscapeDefault =
        addOption(SettingsOption::LandscapeTemplateDefault,
                  QStringLiteral("suiRadioButton_hengzhaopian_moren"), landscape);
    auto* landscapeLayout = new QVBoxLayout(landscape);
    landscapeLayout->addWidget(fullScreen);
    landscapeLayout->addWidget(landscapeDefault);
    layout->addWidget(landscape);

    auto* portrait =
        new CaptionedGroup(tr("导入照片时，对竖照片的剪裁效果   (支持单张照片模板效果)"),
                           QStringLiteral("suiGroupBox_shuzhaopian"), content());
    auto* zoomed = addOption(SettingsOption::PortraitZoomedPart,
                             QStringLiteral("suiRadioButton_shuzhaopian_jubufangda"), portrait);
    auto* portraitDefault = addOption(SettingsOption::PortraitTemplateDefault,
                                      QStringLiteral("suiRadioButton_shuzhaopian_moren"), portrait);
    auto* portraitLayout = new QVBoxLayout(portrait);
    portraitLayout->addWidget(zoomed);
    portraitLayout->addWidget(portraitDefault);
    layout->addWidget(portrait);
    layout->addStretch();

    setTabChain({wide, tall, pal, ntsc, normal, high, fullScreen, landscapeDefault, zoomed,
                 portraitDefault});
    connect(&m_session, &Session::tableChanged, this, [this](ProjectTable table) {
        if (table == ProjectTable::Settings && isVisible()) {
            loadOptions();
            loadAspect();
        }
    });
    loadOptions();
    loadAspect();
}

void OtherSettingsWindow::showEvent(QShowEvent* event) {
    loadOptions();
    loadAspect();
    SettingsDialog::showEvent(event);
}

QRadioButton* OtherSettingsWindow::addAspectButton(AlbumAspect aspect, const QString& objectName,
                                                   QWidget* parent) {
    auto* button = new QRadioButton(coreText(aspectCaption(aspect)), parent);
    button->setObjectName(objectName);
    button->setAccessibleName(button->text());
    connect(button, &QRadioButton::clicked, this, [this, aspect] { changeAspect(aspect); });
    m_aspectButtons.emplace_back(button, aspect);
    return button;
}

void OtherSettingsWindow::loadAspect() {
    for (const auto& [button, aspect] : m_aspectButtons)
        button->setChecked(settings().aspect == aspect);
}

void OtherSettingsWindow::changeAspect(AlbumAspect aspect) {
    if (settings().aspect == aspect) return;
    // Every photo is fitted again; a few seconds for an album of dozens.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ImportReport report;
    NullProgress quiet;
    const Result<void> done = m_session.apply(
        [&](ProjectModel& model, const WorkingFolder& folder, Progress& progress) -> Result<void> {
            auto changed = changeAlbumAspect(model, folder, aspect, progress);
            if (!changed) return std::unexpected(changed.error());
            report = std::move(*changed);
            return {};
        },
        quiet);
    QApplication::restoreOverrideCursor();
    loadAspect();
    loadOptions();
    if (!done) {
        m_messages.showError(done.error());
        return;
    }
    m_session.editHistory().record(tr("其它设置"));
    QStringList left;
    for (const QString& unplaced : report.unplaced) left << unplaced;
    for (const RefusedFile& refused : report.unreadable) left << refused.file;
    if (!left.isEmpty()) m_messages.showMessage(left.join(QLatin1Char('\n')));
}

}  // namespace orvane
