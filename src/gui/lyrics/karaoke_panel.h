#pragma once
// Panel_ksc: the karaoke editor's black 800 × 450 preview panel. It draws the
// two karaoke rows of its timeline (each line in the unsung colour, and over
// it the same line in the sung colour cut to the sweep's width) and lets the
// user place the rows with the mouse: row A moves freely, row B up and down
// (its right edge stays 20 pixels inside the panel). While a row shows no
// line a dashed frame marks where it goes. The album draws its rows where
// the panel's rows are, scaled to the album frame: the panel shows a wide
// album's frame whole and a tall album's upright in its middle (the rows are
// placed in that picture's pixels). GUI thread.

#include <QColor>
#include <QFont>
#include <QWidget>

#include "audio/karaoke_timeline.h"
#include "base/project_model.h"

namespace orvane {

class KaraokePanel : public QWidget {
    Q_OBJECT
   public:
    static constexpr QSize kSize{800, 450};

    explicit KaraokePanel(QWidget* parent = nullptr);

    // Shows the frame of an album of `aspect`; the rows keep their numbers,
    // so set them again after a change of shape.
    void setAspect(AlbumAspect aspect);
    // The album frame within the panel, and the width line sizes are scaled
    // against there.
    QRect picture() const { return m_picture; }
    int fontWidth() const { return m_fontWidth; }

    KaraokeTimeline& timeline() { return m_timeline; }
    const KaraokeTimeline& timeline() const { return m_timeline; }
    // The look of the lines: the entry's face, size at the panel's scale,
    // style and colours.
    void setLook(const KaraokeEntry& entry);

    KaraokePanelRows rows() const;
    void setRows(KaraokePanelRows rows);

    // Where row A's and row B's marks are in the panel (a shown line, or the
    // dashed frame).
    QRect rowARect() const;
    QRect rowBRect() const;

   Q_SIGNALS:
    // The user dropped a row at a new place.
    void rowsMoved(orvane::KaraokePanelRows rows);

   protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

   private:
    void paintRow(QPainter& painter, const KaraokeRow& row, const QRect& mark,
                  const QString& caption);
    int markHeight() const;
    QRect rowAInPicture() const;
    QRect rowBInPicture() const;

    KaraokeTimeline m_timeline;
    QRect m_picture{QPoint(0, 0), kSize};
    int m_fontWidth = kSize.width();
    KaraokeEntry m_look;
    QFont m_font;
    QColor m_unsung = Qt::white;
    QColor m_sung = Qt::blue;
    enum class Drag { None, RowA, RowB } m_drag = Drag::None;
    QPoint m_grab;  // the press point relative to the row's top-left
};

}  // namespace orvane
