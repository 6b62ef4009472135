/*
 * Builds the score board's three place columns: each has an avatar, a name label, an upper list
 * for settlement lines and a lower list for final scores, and a hidden list 3 is added. The lists
 * are read and written whole as a ScoreLists indexed like State, which lets a replay from the
 * record load lines over the current contents.
 */
#include "panels/score.h"

#include "display/picture_box.h"
#include "display/picture_cache.h"

#include <QLabel>
#include <QListWidget>

namespace drovash {
namespace {

constexpr double ListPoints = 9;
constexpr double LabelPoints = 10.5;

struct Column {
    int avatarX;
    int nameX;
    int listX;
    int listWidth;
};
// There is one column per view; the third column's lists are 8 pixels narrower and end at 489,
// inside the 500-wide window.
constexpr std::array<Column, 3> Columns{
    {{8, 56, 8, 153}, {168, 216, 176, 153}, {336, 384, 344, 145}}};
constexpr int ResultTop = 72;
constexpr int ResultHeight = 254;
constexpr int FinalTop = 336;
constexpr int FinalHeight = 98;

QString Indexed(const char *name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1StringView(name)).arg(index);
}

} // namespace

Score::Score(PictureCache &pictures, QWidget *owner)
    : SkinWindow(QStringLiteral("Score"), pictures, "score", QSize(500, 450), owner) {
    setWindowTitle(QStringLiteral("战绩板"));
    Draggable = true;
    PassingView = true;
    for (std::size_t v = 0; v < Columns.size(); ++v) {
        const Column &column = Columns[v];
        const int index = static_cast<int>(v);
        Tou[v] = new PictureBox(Indexed("Tou", index), this);
        Tou[v]->setGeometry(column.avatarX, 16, 45, 41);
        Tou[v]->show();
        ID[v] = PanelLabel(Indexed("ID", index), this, {column.nameX, 24}, LabelPoints);
        State[v] = PanelList(Indexed("State", index), this,
                             {column.listX, ResultTop, column.listWidth, ResultHeight}, ListPoints);
        // The final scores of view v go to index v + 4, which leaves index 3 free for the hidden
        // list.
        State[v + 4] =
            PanelList(Indexed("State", index + 4), this,
                      {column.listX, FinalTop, column.listWidth, FinalHeight}, ListPoints);
    }
    // A small list at the bottom left is hidden at once; it still takes part in AppendLines, Lists
    // and SetLists.
    State[3] = PanelList(QStringLiteral("State(3)"), this, {8, 424, 145, 14}, ListPoints);
    State[3]->hide();
    for (std::size_t i = 0; i < Image1.size(); ++i) {
        Image1[i] = new PictureBox(Indexed("Image1", static_cast<int>(i)), this);
        Image1[i]->setGeometry(448 + 24 * static_cast<int>(i), 0, 25, 25);
        Image1[i]->show();
        QObject::connect(Image1[i], &PictureBox::clicked, this, [this] { hide(); });
    }
}

void Score::SetName(int view, const QString &nickName, bool won) {
    // Views outside 0..2 are ignored.
    if (view < 0 || view >= static_cast<int>(ID.size()))
        return;
    QLabel *label = ID[static_cast<std::size_t>(view)];
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, won ? QColor(0, 255, 0) : QColor(255, 0, 0));
    label->setPalette(palette);
    SetPanelText(*label, nickName);
}

void Score::ClearResultLists() {
    for (std::size_t i = 0; i < State.size(); ++i) {
        if (i != 3)
            State[i]->clear();
    }
}

void Score::AppendLines(const ScoreLists &lines) {
    // Lines are added to what is already there, list 3 included; lines needs an entry for every
    // State index.
    for (std::size_t i = 0; i < State.size(); ++i)
        State[i]->addItems(lines[i]);
}

ScoreLists Score::Lists() const {
    ScoreLists lists;
    for (std::size_t i = 0; i < State.size(); ++i) {
        for (int row = 0; row < State[i]->count(); ++row)
            lists[i] << State[i]->item(row)->text();
    }
    return lists;
}

// Every list is replaced here, list 3 included, unlike in ClearResultLists.
void Score::SetLists(const ScoreLists &lists) {
    for (std::size_t i = 0; i < State.size(); ++i) {
        State[i]->clear();
        State[i]->addItems(lists[i]);
    }
}

} // namespace drovash
