#pragma once
// When the raised cards can be read as more than one play, a small window in
// the table's skin shows each reading as a row of the player's own cards in
// the order the play would lay them, a wild card badged with the rank it
// stands for; a click on a row plays that reading, and so does Enter on the
// row Up and Down mark. It stands above the play buttons, never over them.
// Esc or a click elsewhere closes it and nothing is played. It is drawn on the
// table window, over a clear sheet that takes the click elsewhere.

#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <functional>
#include <vector>

namespace drovash {

class ModalVeil;

class ReadingChooser : public QWidget {
    Q_OBJECT
public:
    // `parent` is the table window.
    explicit ReadingChooser(QWidget *parent = nullptr);

    // Each row holds the faces of one reading's cards; `buttons` are the play
    // buttons and `table` the table window, both where the chooser is placed.
    void Offer(const std::vector<std::vector<QPixmap>> &rows, const QRect &buttons,
               const QRect &table, qreal ratio, std::function<void(int)> chosen);

    // The row of reading `index`, its cards the picture boxes inside it.
    QWidget *Row(int index) const;
    // The row Enter would choose.
    int KeyedRow() const { return keyed_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void MarkKeyed();

    QPixmap panel_;
    ModalVeil *veil_ = nullptr;
    std::vector<QWidget *> rows_;
    int keyed_ = 0;
};

// How high the cards of `rows` rows may stand so that the chooser fits
// between the top of the table window and the play buttons.
int ChooserFaceHeight(int rows, const QRect &buttons, const QRect &table);
// Where a chooser of `size` stands: centred over the play buttons with its
// bottom above them, inside the table window.
QPoint ChooserPlace(QSize size, const QRect &buttons, const QRect &table);

} // namespace drovash
