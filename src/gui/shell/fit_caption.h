#pragma once
// Buttons the skin places at a fixed size keep it; a caption that does not
// fit (a translation longer than the Chinese text) gets narrower padding,
// then a smaller font, so that it is never clipped.

class QPushButton;
class QTreeWidget;
class QWidget;

namespace orvane {

// Fits the caption of `button` at its current width; a caption that fits
// with the usual padding and font is left as it is. Call it again after the
// button's width or text changes.
void fitCaption(QPushButton* button);
// fitCaption for every push button in `parent`.
void fitCaptions(QWidget* parent);
// Sets the width of a list's column: `width`, or wider when its title asks.
void setColumnWidthForTitle(QTreeWidget* list, int column, int width);

}  // namespace orvane
