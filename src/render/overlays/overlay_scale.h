#pragma once
// Overlays are laid out on a reference frame, the album frame of the album's
// aspect (1920 × 1080 wide, 1080 × 1920 tall); this maps reference pixels to
// the output frame (integer arithmetic, rounding toward minus
// infinity so that positions left of or above the frame stay outside it).

#include <QPoint>
#include <QRect>
#include <QSize>

namespace orvane {

// The wide reference frame. Text sizes are defined against its width in
// both aspects, so a text is as many pixels high in a tall album as in a
// wide one.
inline constexpr int kReferenceWidth = 1920;
inline constexpr int kReferenceHeight = 1080;

class OverlayScale {
   public:
    explicit OverlayScale(QSize output, QSize reference = {kReferenceWidth, kReferenceHeight})
        : m_output(output), m_reference(reference) {}

    QSize output() const { return m_output; }
    QSize reference() const { return m_reference; }
    double factorX() const { return double(m_output.width()) / m_reference.width(); }
    double factorY() const { return double(m_output.height()) / m_reference.height(); }

    int x(int referenceX) const {
        return floorDiv(qint64(referenceX) * m_output.width(), m_reference.width());
    }
    int y(int referenceY) const {
        return floorDiv(qint64(referenceY) * m_output.height(), m_reference.height());
    }
    QPoint point(QPoint p) const { return {x(p.x()), y(p.y())}; }
    // A size rounded up, so a scaled label never loses its last pixel column.
    QSize size(QSize s) const {
        return {-floorDiv(-qint64(s.width()) * m_output.width(), m_reference.width()),
                -floorDiv(-qint64(s.height()) * m_output.height(), m_reference.height())};
    }

   private:
    static int floorDiv(qint64 a, qint64 b) {
        const qint64 q = a / b;
        return int((a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q);
    }
    QSize m_output;
    QSize m_reference;
};

}  // namespace orvane
