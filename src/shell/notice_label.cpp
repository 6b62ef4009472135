/*
 * Draws a notice's plain text itself instead of letting QLabel paint it. heightForWidth and
 * paintEvent lay the text out with the same centred, break-anywhere option, so the height a layout
 * asks for is the height the text is drawn in.
 */
#include "shell/notice_label.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace drovash {
namespace {

QTextOption NoticeOption() {
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

} // namespace

NoticeLabel::NoticeLabel(QWidget *parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
}

int NoticeLabel::heightForWidth(int width) const {
    // Each line is laid out at the full width and the line heights are summed. The total is
    // rounded up so that a fractional last line is not cut off.
    QTextLayout layout(text(), font());
    layout.setTextOption(NoticeOption());
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(height));
}

void NoticeLabel::paintEvent(QPaintEvent * /*event*/) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    // Centred on the box; a text taller than it keeps its top in view.
    const int textHeight = heightForWidth(width());
    // Example: in a box 56 high, text 42 high gets top 7. Text 80 high gets top 0, and its bottom
    // runs past the box.
    const int top = std::max(0, (height() - textHeight) / 2);
    painter.drawText(QRectF(0, top, width(), textHeight), text(), NoticeOption());
}

} // namespace drovash
