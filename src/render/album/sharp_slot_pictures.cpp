#include "render/album/sharp_slot_pictures.h"

#include <QImageReader>
#include <QPainter>
#include <cmath>

#include "photos/photo_render.h"
#include "photos/slot_fit.h"
#include "photos/staging.h"

namespace orvane {

namespace {

int scaled(int stagePixels, double scale) { return int(std::lround(stagePixels * scale)); }

QRect scaledRect(const QRect& r, double scale) {
    return QRect(scaled(r.x(), scale), scaled(r.y(), scale), scaled(r.width(), scale),
                 scaled(r.height(), scale));
}

// The slot picture as staging makes it (the photo placed on a black canvas,
// the kept part), every length multiplied by `scale`.
std::optional<QImage> drawAtScale(const PhotoEntry& photo, const AlbumSettings& settings,
                                  double scale) {
    SlotFit fit;
    QRect kept;
    if (const ManualCropInput* crop = manualCropFor(photo)) {
        const ManualCrop manual = applyManualCrop(*crop, settings.aspect);
        fit = manual.fit;
        kept = manual.kept;
    } else {
        fit = slotFitFor(photo, settings);
        kept = QRect(0, 0, fit.canvasWidth, fit.canvasHeight);
    }
    if (fit.width <= 0 || fit.height <= 0 || kept.isEmpty()) return std::nullopt;
    auto placed = renderPhotoStretched(photo.location,
                                       QSize(scaled(fit.width, scale), scaled(fit.height, scale)));
    if (!placed) return std::nullopt;
    QImage canvas(scaled(fit.canvasWidth, scale), scaled(fit.canvasHeight, scale),
                  QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.drawImage(QPoint(scaled(fit.x, scale), scaled(fit.y, scale)), *placed);
    painter.end();
    return canvas.copy(scaledRect(kept, scale));
}

// The picture shrunk to the staged file's size shows the same: the staged
// file was made from this photo with this placement.
bool matchesStaged(const QImage& sharp, const QImage& staged) {
    if (staged.isNull()) return false;
    const QImage small =
        sharp.scaled(staged.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    const QImage file = staged.convertToFormat(QImage::Format_RGB32);
    // Mean difference per channel; JPEG and the two scalings differ by a few
    // levels, another photo or placement by far more.
    qint64 sum = 0;
    const int step = std::max(1, std::min(small.width(), small.height()) / 64);
    qint64 samples = 0;
    for (int y = 0; y < small.height(); y += step) {
        const auto* a = reinterpret_cast<const QRgb*>(small.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(file.constScanLine(y));
        for (int x = 0; x < small.width(); x += step) {
            sum += std::abs(qRed(a[x]) - qRed(b[x])) + std::abs(qGreen(a[x]) - qGreen(b[x])) +
                   std::abs(qBlue(a[x]) - qBlue(b[x]));
            samples += 3;
        }
    }
    return samples > 0 && double(sum) / double(samples) < 8.0;
}

}  // namespace

std::vector<SharpPicture> sharpSlotPictures(const ProjectModel& model, const WorkingFolder& folder,
                                            int instance, double scale) {
    std::vector<SharpPicture> pictures;
    if (scale <= 1.0) return pictures;
    const QString number = QString::number(instance);
    for (const PhotoEntry& photo : model.photos) {
        if (photo.templateFolder != number) continue;
        if (!photo.imageName.startsWith(QStringLiteral("picture_"))) continue;
        const int slot = slotNumber(photo.imageName);
        const std::filesystem::path staged = folder.instancePicture(instance, slot);
        std::optional<QImage> sharp = drawAtScale(photo, model.settings, scale);
        if (!sharp) continue;
        QImageReader reader(QString::fromStdString(staged.string()));
        reader.setDecideFormatFromContent(true);  // the staged files are not named .jpg
        const QImage file = reader.read();
        if (!matchesStaged(*sharp, file)) continue;
        // The staged file's size on the stage, drawn with `scale` times the pixels.
        sharp->setDevicePixelRatio(double(sharp->width()) / file.width());
        pictures.push_back({staged, std::make_shared<const QImage>(std::move(*sharp))});
    }
    return pictures;
}

}  // namespace orvane
