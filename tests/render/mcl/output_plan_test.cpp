// The MP4 plan by picture size: the H.264 level follows the size and the TV
// system's rate, the reference frames stay within the level's picture
// buffer, and 4K pictures bound what the encoder holds.

#include "render/mcl/output_plan.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace orvane;

namespace {

TEST(OutputPlan, Mp4LevelFollowsThePictureSize) {
    const struct {
        int width, height;
        MclTvSystem tv;
        const char* level;
        AVRational rate;
    } cases[] = {
        {1280, 720, MclTvSystem::PAL, "3.1", {25, 1}},
        {1280, 720, MclTvSystem::NTSC, "3.1", {30000, 1001}},
        {1920, 1080, MclTvSystem::PAL, "4.0", {25, 1}},
        {1920, 1080, MclTvSystem::NTSC, "4.0", {30000, 1001}},
        {3840, 2160, MclTvSystem::PAL, "5.1", {25, 1}},
        {3840, 2160, MclTvSystem::NTSC, "5.1", {30000, 1001}},
        // Upright albums for phones.
        {720, 1280, MclTvSystem::PAL, "3.1", {25, 1}},
        {1080, 1920, MclTvSystem::PAL, "4.0", {25, 1}},
    };
    for (const auto& c : cases) {
        for (MclQuality quality : {MclQuality::High, MclQuality::Normal}) {
            SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) +
                         (c.tv == MclTvSystem::PAL ? " pal" : " ntsc") +
                         (quality == MclQuality::High ? " high" : " normal"));
            EncoderSettings settings;
            settings.width = c.width;
            settings.height = c.height;
            settings.tvSystem = c.tv;
            settings.quality = quality;
            settings.videoFileName = QStringLiteral("album.mp4");
            const auto plan = planOutput(settings);
            ASSERT_TRUE(plan.has_value()) << plan.error().message.toStdString();
            EXPECT_EQ(plan->kind, OutputKind::Mp4);
            EXPECT_EQ(plan->width, c.width);
            EXPECT_EQ(plan->height, c.height);
            EXPECT_EQ(plan->frameRate.num, c.rate.num);
            EXPECT_EQ(plan->frameRate.den, c.rate.den);
            EXPECT_STREQ(plan->profile, "high");
            EXPECT_STREQ(plan->level, c.level);
            // The decoded picture buffer of the level holds the references.
            const int frameMbs = (c.width + 15) / 16 * ((c.height + 15) / 16);
            const int dpbMbs = std::strcmp(c.level, "5.1") == 0   ? 184320
                               : std::strcmp(c.level, "4.0") == 0 ? 32768
                                                                  : 18000;
            EXPECT_GE(plan->referenceFrames, 1);
            EXPECT_LE(plan->referenceFrames * frameMbs, dpbMbs);
            // x264 holds about 27 MB per 4K frame: a short look-ahead and
            // slice threads keep a 4K make under 1 GB; smaller pictures keep
            // the preset's own look-ahead.
            if (c.width * c.height > 1920 * 1080) {
                EXPECT_GE(plan->lookaheadFrames, 1);
                EXPECT_LE(plan->lookaheadFrames, 6);
                EXPECT_TRUE(plan->sliceThreads);
            } else {
                EXPECT_EQ(plan->lookaheadFrames, -1);
            }
        }
    }
}

}  // namespace
