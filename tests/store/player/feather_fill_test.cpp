// A mask's soft edge filled with the background's own texture: once the
// mask has come to rest, the band just inside its outline continues the
// background (a pattern or a gradient over the whole stage) instead of
// showing a flat-coloured halo, and the photo still shows inside.

#include <gtest/gtest.h>

#include <QPointF>
#include <functional>
#include <numbers>

#include "description.h"
#include "movie_builder.h"
#include "render/swf/flash_player.h"
#include "staged_template.h"
#include "support/test_support.h"

using namespace orvane;
using namespace orvane::testing;
using nlohmann::json;

namespace {

constexpr int kStageW = 960, kStageH = 540;
constexpr int kRestFrame = 40;  // the mask's last key is at frame 20
const QColor kPhoto(40, 200, 90);

// The mask opens from the stage centre and comes to rest off the pattern's
// grid, so a band laid out over the mask's own box would not line up.
constexpr double kRestX = 493, kRestY = 281;
constexpr double kMaskW = 380, kMaskH = 280, kFeather = 40;

// A background over the whole stage and one photo; `mask` (if any) masks the
// photo, and `photoAlpha` 0 leaves the background alone, as a reference.
json description(const json& background, const json& mask, double photoAlpha) {
    json photo = {
        {"kind", "photo"},
        {"slot", 1},
        {"keys", json::array({{{"f", 0}, {"x", kRestX}, {"y", kRestY}, {"alpha", photoAlpha}}})}};
    if (!mask.is_null()) photo["mask"] = mask;
    return {{"type", "单张"},
            {"category", "测试"},
            {"frames", 50},
            {"stage", {kStageW, kStageH}},
            {"background", "#808080"},
            {"slots", json::array({{{"orientation", "heng"}, {"width", 400}, {"height", 300}}})},
            {"layers",
             json::array(
                 {{{"kind", "shape"},
                   {"shape", "rect"},
                   {"w", kStageW},
                   {"h", kStageH},
                   {"fill", background}},
                  photo,
                  {{"kind", "transition"},
                   {"to", 4},
                   {"keys", json::array({{{"f", 0}, {"alpha", 1}}, {{"f", 4}, {"alpha", 0}}})}}})}};
}

json featheredMask(const std::string& shape, const char* edgeKey, const json& edge) {
    return {
        {"shape", shape},
        {"w", kMaskW},
        {"h", kMaskH},
        {"r", 40},
        {"feather", kFeather},
        {edgeKey, edge},
        {"keys", json::array({{{"f", 0}, {"x", kStageW / 2}, {"y", kStageH / 2}, {"scale", 0.5}},
                              {{"f", 20}, {"x", kRestX}, {"y", kRestY}, {"scale", 1}}})}};
}

QImage restingFrame(const json& d, const fs::path& root) {
    const swfwrite::Bytes movie = tc::buildMovie(tc::parseDescription(d));
    TemplateParameters p;
    p.frames = d.at("frames").get<int>();
    p.widths = {QStringLiteral("400")};
    p.heights = {QStringLiteral("300")};
    p.orientations = {QStringLiteral("heng")};
    const fs::path staged = stageMovie(movie, p, root, QColor(200, 60, 60), {kPhoto});
    FlashPlayer player;
    const auto loaded = player.Movie(staged);
    EXPECT_TRUE(loaded.has_value()) << (loaded ? "" : loaded.error().message.toStdString());
    EXPECT_TRUE(player.FrameNum(kRestFrame).has_value());
    return player.render(kStageW, kStageH).convertToFormat(QImage::Format_RGB32);
}

int channelDistance(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

// Points `inset` pixels inside the resting mask's outline, all the way round
// (the rounded rectangle's corners left out).
std::vector<QPoint> insideOutline(const std::string& shape, double inset) {
    std::vector<QPoint> points;
    const double halfW = kMaskW / 2 - inset, halfH = kMaskH / 2 - inset;
    if (shape == "ellipse") {
        for (int i = 0; i < 720; ++i) {
            const double t = i * std::numbers::pi / 360;
            points.emplace_back(int(std::floor(kRestX + halfW * std::cos(t))),
                                int(std::floor(kRestY + halfH * std::sin(t))));
        }
        return points;
    }
    const double corner = 45;
    for (double x = -halfW + corner; x <= halfW - corner; x += 1) {
        points.emplace_back(int(std::floor(kRestX + x)), int(std::floor(kRestY - halfH)));
        points.emplace_back(int(std::floor(kRestX + x)), int(std::floor(kRestY + halfH - 1)));
    }
    for (double y = -halfH + corner; y <= halfH - corner; y += 1) {
        points.emplace_back(int(std::floor(kRestX - halfW)), int(std::floor(kRestY + y)));
        points.emplace_back(int(std::floor(kRestX + halfW - 1)), int(std::floor(kRestY + y)));
    }
    return points;
}

// Share of `points` where `frame` shows what `reference` shows.
double matchingShare(const QImage& frame, const QImage& reference,
                     const std::vector<QPoint>& points) {
    int matching = 0;
    for (const QPoint& p : points)
        if (channelDistance(frame.pixelColor(p), reference.pixelColor(p)) <= 24) ++matching;
    return double(matching) / double(points.size());
}

}  // namespace

TEST(FeatherFill, TheSoftEdgeContinuesATexturedBackgroundWhereTheMaskRests) {
    struct Case {
        const char* what;
        std::string shape;  // bands inset step by step, or following an ellipse's ramp
        json background;
        json flatColour;  // the nearest a single feather colour can come
    };
    const Case cases[] = {
        {"diagonal stripes under a rounded rectangle",
         "roundrect",
         {{"pattern", "stripes"}, {"tile", 40}, {"colors", {"#f3e6cf", "#5a3d8a"}}},
         "#f3e6cf"},
        {"fine stripes under an ellipse",
         "ellipse",
         {{"pattern", "stripes"}, {"tile", 28}, {"colors", {"#203040", "#ffe070"}}},
         "#203040"},
        {"a slanted gradient under a rounded rectangle",
         "roundrect",
         {{"linear", {{0, "#1b1464"}, {0.5, "#c0392b"}, {1, "#f7f1a0"}}}, {"angle", 20}},
         "#c0392b"},
        {"a radial glow under an ellipse",
         "ellipse",
         {{"radial", {{0, "#fff3c4"}, {0.3, "#e07a5f"}, {0.6, "#3b1f5c"}, {1, "#0b0b1e"}}}},
         "#e07a5f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir tmp;
        const QImage background =
            restingFrame(description(c.background, nullptr, 0), tmp.path() / "bg");
        const QImage textured = restingFrame(
            description(c.background, featheredMask(c.shape, "featherFill", c.background), 1),
            tmp.path() / "textured");
        const QImage flat = restingFrame(
            description(c.background, featheredMask(c.shape, "featherColor", c.flatColour), 1),
            tmp.path() / "flat");

        // The photo shows well inside the mask.
        EXPECT_LE(channelDistance(textured.pixelColor(int(kRestX), int(kRestY)), kPhoto), 8);

        // Just inside the outline the band is nearly opaque: the textured one
        // shows the background there, the flat one a halo that does not.
        const std::vector<QPoint> outline = insideOutline(c.shape, 1.5);
        EXPECT_GE(matchingShare(textured, background, outline), 0.97);
        EXPECT_LE(matchingShare(flat, background, outline), 0.8);

        // Halfway in, the band is still soft: the photo and the background mix.
        int mixed = 0;
        const std::vector<QPoint> halfway = insideOutline(c.shape, kFeather / 2);
        for (const QPoint& p : halfway) {
            const QColor seen = textured.pixelColor(p);
            if (channelDistance(seen, kPhoto) > 30 &&
                channelDistance(seen, background.pixelColor(p)) > 30)
                ++mixed;
        }
        EXPECT_GE(double(mixed) / double(halfway.size()), 0.9);
    }
}
