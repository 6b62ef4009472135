#pragma once
// The text of a notice: plain text centred in its box, broken between words
// and, where one word is longer than a line (an address, say), inside it,
// so that no part of it runs past the box's sides.

#include <QLabel>

namespace drovash {

class NoticeLabel final : public QLabel {
public:
    explicit NoticeLabel(QWidget *parent);

    // The height the text needs at `width` in the label's font.
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace drovash
