#pragma once
// RGB32 pictures to BT.709 limited-range YUV 4:2:0, as H.264 albums are
// tagged. The libyuv of Debian 12 converts with the BT.601 matrix only, and
// libswscale took about a tenth of the CPU of a 1080p MP4 album, which the
// encoder wants; this is the same arithmetic in 15-bit fixed point, written
// so that the compiler vectorizes it (AVX2 where the processor has it).
// Chroma is the mean of each 2 × 2 block (centred siting); an odd last
// column or row repeats its neighbour.

#include <cstdint>

namespace orvane {

struct Yuv420Planes {
    uint8_t* y;
    int yStride;
    uint8_t* u;
    int uStride;
    uint8_t* v;
    int vStride;
};

// `rgb32`: width × height pixels of 4 bytes, B, G, R, X in memory (QImage's
// RGB32 on little-endian machines).
void rgb32ToBt709Yuv420(const uint8_t* rgb32, int stride, int width, int height,
                        const Yuv420Planes& out);

}  // namespace orvane
