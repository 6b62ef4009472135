#pragma once
// When the raised cards can be read as more than one play, a small popup
// shows each reading as a row of card faces; a click plays that reading.
// Esc or a click elsewhere closes it and nothing is played.

#include <QFrame>

#include <functional>
#include <vector>

namespace drovash {

class PictureCache;
struct PictureIds;

class ReadingChooser : public QFrame {
    Q_OBJECT
public:
    ReadingChooser(PictureCache &pictures, const PictureIds &ids, QWidget *parent = nullptr);

    // Each reading is its rank list; the row index goes back through `chosen`.
    void Offer(const std::vector<std::vector<int>> &rankLists, const std::vector<int> &rows,
               QPoint at, std::function<void(int)> chosen);

private:
    QPixmap Faces(const std::vector<int> &ranks) const;

    PictureCache &pictures_;
    const PictureIds &ids_;
};

} // namespace drovash
