#include "render/mcl/bt709_yuv.h"

#include <cstddef>

namespace orvane {

namespace {

// BT.709 (Kr 0.2126, Kb 0.0722) scaled to limited range (219 and 224
// levels), times 2^15.
constexpr int kShift = 15;
constexpr int kYr = 5983, kYg = 20127, kYb = 2032;
constexpr int kUr = -3298, kUg = -11094, kUb = 14392;
constexpr int kVr = 14392, kVg = -13073, kVb = -1319;
constexpr int kYOffset = (16 << kShift) + (1 << (kShift - 1));
// Chroma works on sums of four pixels: two more bits.
constexpr int kCOffset = (128 << (kShift + 2)) + (1 << (kShift + 1));

// One row of luma. Plain loops over bytes and ints: GCC vectorizes them.
__attribute__((target_clones("avx2", "default"))) void lumaRow(const uint8_t* __restrict rgb,
                                                               uint8_t* __restrict y, int width) {
    for (int x = 0; x < width; ++x) {
        const int b = rgb[4 * x], g = rgb[4 * x + 1], r = rgb[4 * x + 2];
        y[x] = static_cast<uint8_t>((kYr * r + kYg * g + kYb * b + kYOffset) >> kShift);
    }
}

// Chroma of `pairs` 2 × 2 blocks from two rows.
__attribute__((target_clones("avx2", "default"))) void chromaRow(const uint8_t* __restrict top,
                                                                 const uint8_t* __restrict bottom,
                                                                 uint8_t* __restrict u,
                                                                 uint8_t* __restrict v, int pairs) {
    for (int i = 0; i < pairs; ++i) {
        const uint8_t* a = top + 8 * i;
        const uint8_t* c = bottom + 8 * i;
        const int b = a[0] + a[4] + c[0] + c[4];
        const int g = a[1] + a[5] + c[1] + c[5];
        const int r = a[2] + a[6] + c[2] + c[6];
        u[i] = static_cast<uint8_t>((kUr * r + kUg * g + kUb * b + kCOffset) >> (kShift + 2));
        v[i] = static_cast<uint8_t>((kVr * r + kVg * g + kVb * b + kCOffset) >> (kShift + 2));
    }
}

}  // namespace

void rgb32ToBt709Yuv420(const uint8_t* rgb32, int stride, int width, int height,
                        const Yuv420Planes& out) {
    const int pairs = width / 2;
    for (int row = 0; row < height; row += 2) {
        const uint8_t* top = rgb32 + static_cast<std::ptrdiff_t>(row) * stride;
        const uint8_t* bottom = row + 1 < height ? top + stride : top;
        lumaRow(top, out.y + static_cast<std::ptrdiff_t>(row) * out.yStride, width);
        if (row + 1 < height)
            lumaRow(bottom, out.y + static_cast<std::ptrdiff_t>(row + 1) * out.yStride, width);
        uint8_t* u = out.u + static_cast<std::ptrdiff_t>(row / 2) * out.uStride;
        uint8_t* v = out.v + static_cast<std::ptrdiff_t>(row / 2) * out.vStride;
        chromaRow(top, bottom, u, v, pairs);
        if (width % 2 == 1) {
            // The last column pairs with itself.
            const uint8_t* t = top + 4 * (width - 1);
            const uint8_t* b = bottom + 4 * (width - 1);
            const uint8_t topPair[8] = {t[0], t[1], t[2], 0, t[0], t[1], t[2], 0};
            const uint8_t bottomPair[8] = {b[0], b[1], b[2], 0, b[0], b[1], b[2], 0};
            chromaRow(topPair, bottomPair, u + pairs, v + pairs, 1);
        }
    }
}

}  // namespace orvane
