#include "photos/heif_photo.h"

#include <libheif/heif.h>

#include <QColorSpace>
#include <QFile>
#include <memory>

#include "photos/photo_render.h"

namespace orvane {
namespace {

// Neither side of a photo may exceed this (a 16384 × 16384 photo is 1 GB of
// pixels): a header claiming more fails instead of exhausting the machine.
constexpr int kMaxSide = 16384;

struct HeifFree {
    void operator()(heif_context* p) const { heif_context_free(p); }
    void operator()(heif_image_handle* p) const { heif_image_handle_release(p); }
    void operator()(heif_image* p) const { heif_image_release(p); }
    void operator()(heif_color_profile_nclx* p) const { heif_nclx_color_profile_free(p); }
};
template <typename T>
using HeifPtr = std::unique_ptr<T, HeifFree>;

UserError heifError(const QString& path, const heif_error& error) {
    return {QStringLiteral("%1 is not a readable HEIF photo: %2")
                .arg(path, QString::fromUtf8(error.message))};
}

struct OpenedHeif {
    HeifPtr<heif_context> context;
    HeifPtr<heif_image_handle> handle;
};

Result<OpenedHeif> openHeif(const QString& path) {
    OpenedHeif opened;
    opened.context.reset(heif_context_alloc());
    heif_context_set_maximum_image_size_limit(opened.context.get(), kMaxSide);
    const QByteArray name = QFile::encodeName(path);
    heif_error error = heif_context_read_from_file(opened.context.get(), name.constData(), nullptr);
    if (error.code != heif_error_Ok) return std::unexpected(heifError(path, error));
    heif_image_handle* handle = nullptr;
    error = heif_context_get_primary_image_handle(opened.context.get(), &handle);
    if (error.code != heif_error_Ok) return std::unexpected(heifError(path, error));
    opened.handle.reset(handle);
    const int w = heif_image_handle_get_width(handle);
    const int h = heif_image_handle_get_height(handle);
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide)
        return fail(
            QStringLiteral("%1 is too large to decode (%2 × %3 pixels)").arg(path).arg(w).arg(h));
    return opened;
}

// The colour space the file declares, or an invalid one when it declares
// none (sRGB is assumed then).
QColorSpace declaredColorSpace(const heif_image_handle* handle) {
    switch (heif_image_handle_get_color_profile_type(handle)) {
        case heif_color_profile_type_prof:
        case heif_color_profile_type_rICC: {
            QByteArray icc(
                static_cast<qsizetype>(heif_image_handle_get_raw_color_profile_size(handle)),
                Qt::Uninitialized);
            const heif_error error = heif_image_handle_get_raw_color_profile(handle, icc.data());
            return error.code == heif_error_Ok ? QColorSpace::fromIccProfile(icc) : QColorSpace();
        }
        case heif_color_profile_type_nclx: {
            heif_color_profile_nclx* raw = nullptr;
            if (heif_image_handle_get_nclx_color_profile(handle, &raw).code != heif_error_Ok)
                return {};
            const HeifPtr<heif_color_profile_nclx> nclx(raw);
            // BT.709 and unspecified primaries are sRGB's own.
            if (nclx->color_primaries == heif_color_primaries_ITU_R_BT_709_5 ||
                nclx->color_primaries == heif_color_primaries_unspecified)
                return {};
            const auto linear =
                nclx->transfer_characteristics == heif_transfer_characteristic_linear
                    ? QColorSpace::TransferFunction::Linear
                    : QColorSpace::TransferFunction::SRgb;
            return QColorSpace(QPointF(nclx->color_primary_white_x, nclx->color_primary_white_y),
                               QPointF(nclx->color_primary_red_x, nclx->color_primary_red_y),
                               QPointF(nclx->color_primary_green_x, nclx->color_primary_green_y),
                               QPointF(nclx->color_primary_blue_x, nclx->color_primary_blue_y),
                               linear);
        }
        default:
            return {};
    }
}

}  // namespace

Result<PhotoHeader> readHeifHeader(const QString& path) {
    auto opened = openHeif(path);
    if (!opened) return std::unexpected(opened.error());
    PhotoHeader header;
    // libheif reports the size with the transformations applied: upright.
    header.storedWidth = heif_image_handle_get_width(opened->handle.get());
    header.storedHeight = heif_image_handle_get_height(opened->handle.get());
    return header;
}

Result<QImage> decodeHeif(const QString& path) {
    auto opened = openHeif(path);
    if (!opened) return std::unexpected(opened.error());
    heif_image_handle* handle = opened->handle.get();
    const bool alpha = heif_image_handle_has_alpha_channel(handle) != 0;
    heif_image* raw = nullptr;
    const heif_error error = heif_decode_image(
        handle, &raw, heif_colorspace_RGB,
        alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr);
    if (error.code != heif_error_Ok) return std::unexpected(heifError(path, error));
    const HeifPtr<heif_image> decoded(raw);
    int stride = 0;
    const uint8_t* pixels =
        heif_image_get_plane_readonly(decoded.get(), heif_channel_interleaved, &stride);
    const int w = heif_image_get_width(decoded.get(), heif_channel_interleaved);
    const int h = heif_image_get_height(decoded.get(), heif_channel_interleaved);
    if (!pixels || w <= 0 || h <= 0)
        return fail(QStringLiteral("%1 is not a readable HEIF photo: no picture").arg(path));

    // The view of libheif's plane is converted (and so copied) before the
    // plane is released.
    const QImage view(pixels, w, h, stride,
                      alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    QImage image =
        view.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull()) throw std::bad_alloc();
    const QColorSpace declared = declaredColorSpace(handle);
    if (declared.isValid() && declared != QColorSpace(QColorSpace::SRgb)) {
        image.setColorSpace(declared);
        image.convertToColorSpace(QColorSpace::SRgb);
    }
    return image;
}

}  // namespace orvane
