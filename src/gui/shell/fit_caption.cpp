#include "gui/shell/fit_caption.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVariant>
#include <algorithm>

namespace orvane {

namespace {

constexpr int kUsualPadding = 10;  // each side, as the window style has it
constexpr int kTightPadding = 2;
constexpr int kSmallestPixels = 10;
constexpr char kOwnStyle[] = "orvaneOwnStyle";
constexpr char kOwnPixels[] = "orvaneOwnPixels";

int textWidth(const QPushButton* button, int pixels) {
    QFont font = button->font();
    font.setPixelSize(pixels);
    return QFontMetrics(font).horizontalAdvance(button->text());
}

}  // namespace

void fitCaption(QPushButton* button) {
    // The button's style and font size before any fitting, kept across calls.
    if (!button->property(kOwnStyle).isValid()) {
        button->ensurePolished();
        button->setProperty(kOwnStyle, button->styleSheet());
        const int pixels = button->font().pixelSize();
        button->setProperty(kOwnPixels, pixels > 0 ? pixels : 13);
    }
    const QString ownStyle = button->property(kOwnStyle).toString();
    const int pixels = button->property(kOwnPixels).toInt();
    const int room = button->width() - 2;  // the borders
    QString fitted = ownStyle;
    if (!button->text().isEmpty() && textWidth(button, pixels) + 2 * kUsualPadding > room) {
        int size = pixels;
        while (size > kSmallestPixels && textWidth(button, size) + 2 * kTightPadding > room) --size;
        // Declarations for the button itself, after its own ones.
        fitted += QStringLiteral(" padding-left: %1px; padding-right: %1px;").arg(kTightPadding);
        if (size != pixels) fitted += QStringLiteral(" font-size: %1px;").arg(size);
    }
    fitted = fitted.trimmed();
    if (button->styleSheet() != fitted) button->setStyleSheet(fitted);
}

void setColumnWidthForTitle(QTreeWidget* list, int column, int width) {
    constexpr int kTitleMargin = 6;  // the section's padding
    list->header()->ensurePolished();
    const QString title = list->headerItem()->text(column);
    list->setColumnWidth(
        column,
        std::max(width, list->header()->fontMetrics().horizontalAdvance(title) + kTitleMargin));
}

void fitCaptions(QWidget* parent) {
    for (QPushButton* button : parent->findChildren<QPushButton*>()) fitCaption(button);
}

}  // namespace orvane
