#include "shell/reading_chooser.h"

#include "display/picture_cache.h"
#include "display/picture_ids.h"

#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace drovash {
namespace {
constexpr int FaceStep = 22; // visible width of each card of the row
constexpr int FaceHeight = 60;
} // namespace

ReadingChooser::ReadingChooser(PictureCache &pictures, const PictureIds &ids, QWidget *parent)
    : QFrame(parent, Qt::Popup), pictures_(pictures), ids_(ids) {
    setObjectName(QStringLiteral("ReadingChooser"));
    setFrameShape(QFrame::Box);
    new QVBoxLayout(this);
}

QPixmap ReadingChooser::Faces(const std::vector<int> &ranks) const {
    const int faceWidth = FaceHeight * 3 / 4;
    QPixmap row(faceWidth + FaceStep * static_cast<int>(ranks.size() - 1), FaceHeight);
    row.fill(Qt::transparent);
    QPainter painter(&row);
    int x = 0;
    for (int rank : ranks) {
        // Faces in one suit: the rank is what a reading decides, not the suit.
        const int face = rank == 16 || rank == 3 ? 3 : rank;
        painter.drawPixmap(QRect(x, 0, faceWidth, FaceHeight),
                           pictures_.Picture(PictureAt(ids_.CardPicId, 48 + face)));
        x += FaceStep;
    }
    return row;
}

void ReadingChooser::Offer(const std::vector<std::vector<int>> &rankLists,
                           const std::vector<int> &rows, QPoint at,
                           std::function<void(int)> chosen) {
    QLayout *column = layout();
    while (QLayoutItem *item = column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto *title = new QLabel(QStringLiteral("请选择出牌方式"), this);
    column->addWidget(title);
    for (std::size_t i = 0; i < rankLists.size() && i < rows.size(); ++i) {
        auto *button = new QPushButton(this);
        const QPixmap faces = Faces(rankLists[i]);
        button->setIcon(faces);
        button->setIconSize(faces.size());
        button->setObjectName(QStringLiteral("reading%1").arg(i));
        const int row = rows[i];
        connect(button, &QPushButton::clicked, this, [this, row, chosen] {
            hide();
            chosen(row);
        });
        column->addWidget(button);
    }
    adjustSize();
    move(at - QPoint(width() / 2, height()));
    show();
}

} // namespace drovash
