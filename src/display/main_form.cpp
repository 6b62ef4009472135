/*
 * Builds the table window, a frameless form that paints its own frame. Every named control is a
 * child of the table surface Pic1, except the title-bar controls, which belong to the form itself.
 * Picture boxes start hidden until the layout places them. The form paints frame pieces from a
 * skin handed to SetFrame. Each key press goes first to PlayKey and then to KeyDown as a key code.
 * Tab moves only between the table and the chat input, and a close request goes to CloseRequested
 * instead of closing the window. The two system-message lists are fed either one list at a time or
 * as a two-line scrolling area.
 */
#include "display/main_form.h"

#include "display/picture_box.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

#include <initializer_list>

namespace drovash {
namespace {

// Makes the "name(index)" form the controls are looked up by; Indexed("AnNiu", 3) gives
// "AnNiu(3)".
QString Indexed(const char *name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1StringView(name)).arg(index);
}

// Fills items[first..N-1] only, so with first = 1 (ImgKuang, imgCard) slot 0 stays nullptr.
template <std::size_t N>
void MakePictures(std::array<PictureBox *, N> &items, const char *name, QWidget *parent,
                  int first = 0) {
    for (int i = first; i < static_cast<int>(N); ++i)
        items[static_cast<std::size_t>(i)] = new PictureBox(Indexed(name, i), parent);
}

// Mouse-transparent, so presses and moves over the text go to the control underneath rather than
// stopping at the label.
QLabel *MakeLabel(const QString &name, QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText); // names and notices come from the network
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

template <std::size_t N>
void MakeLabels(std::array<QLabel *, N> &items, const char *name, QWidget *parent) {
    for (int i = 0; i < static_cast<int>(N); ++i)
        items[static_cast<std::size_t>(i)] = MakeLabel(Indexed(name, i), parent);
}

// Text on the wooden strips: warm cream, readable on the dark wood.
constexpr QRgb StripText = 0xF3E3B5;
// Filled in behind everything by the palette and setAutoFillBackground, so it shows wherever no
// frame piece is drawn.
constexpr QRgb WindowGround = 0x24170F;
constexpr QRgb CaptionText = 0xFFFFFF;

// Changes only the WindowText role of a copy of the widget's palette, so the other roles keep what
// the widget inherited.
void UseTextColour(QWidget *widget, QRgb colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor(colour));
    widget->setPalette(palette);
}

} // namespace

MainForm::MainForm(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowFlag(Qt::FramelessWindowHint);
    // With tracking on, mouseMoveEvent fires without a button held, so mouseMoved reports plain
    // hovering over the frame.
    setMouseTracking(true);
    setWindowTitle(QStringLiteral("Drovash"));
    QPalette ground = palette();
    ground.setColor(QPalette::Window, QColor(WindowGround));
    setPalette(ground);
    setAutoFillBackground(true);
    Pic1 = new PictureBox(QStringLiteral("Pic1"), this);
    // Shown explicitly because the PictureBox constructor hides every picture box; Pic2 stays
    // hidden.
    Pic1->show();
    Pic2 = new PictureBox(QStringLiteral("Pic2"), this);
    QWidget *table = Pic1;

    imgDinglan = new PictureBox(QStringLiteral("imgDinglan"), table);
    imgDilan = new PictureBox(QStringLiteral("imgDilan"), table);
    MakePictures(Tou, "Tou", table);
    // Starts at 1: only ImgKuang(1) and ImgKuang(2) exist.
    MakePictures(ImgKuang, "ImgKuang", table, 1);
    MakeLabels(Nid, "Nid", table);
    MakeLabels(Cash, "Cash", table);
    MakeLabels(Level, "Level", table);
    MakePictures(OK, "OK", table);
    MakePictures(AnNiu, "AnNiu", table);
    MakePictures(Operation, "Operation", table);
    MakePictures(btnJiaofen, "btnJiaofen", table);
    MakePictures(imgDipai, "imgDipai", table);
    MakePictures(cardImage0, "cardImage0", table);
    MakePictures(cardImage1, "cardImage1", table);
    MakePictures(cardImage2, "cardImage2", table);
    MakePictures(shanImage, "shanImage", table);
    MakePictures(Speak, "Speak", table);
    MakePictures(imgCard, "imgCard", table, 1);
    Time_Img = new PictureBox(QStringLiteral("Time_Img"), table);
    Number = MakeLabel(QStringLiteral("Number"), table);
    Number->setAlignment(Qt::AlignCenter);
    imgDizhu = new PictureBox(QStringLiteral("imgDizhu"), table);
    imgDifen = new PictureBox(QStringLiteral("imgDifen"), table);
    lblDifen = MakeLabel(QStringLiteral("lblDifen"), table);
    lblDifen->setAlignment(Qt::AlignCenter);
    ImgWin = new PictureBox(QStringLiteral("ImgWin"), table);
    ImgFaPai = new PictureBox(QStringLiteral("ImgFaPai"), table);
    imgCardMove = new PictureBox(QStringLiteral("imgCardMove"), table);
    imgLocation = new PictureBox(QStringLiteral("imgLocation"), table);
    Location = MakeLabel(QStringLiteral("Location"), table);
    imgword1 = new PictureBox(QStringLiteral("imgword1"), table);
    imgword2 = new PictureBox(QStringLiteral("imgword2"), table);
    for (int i = 0; i < 2; ++i) {
        auto *list = new QListWidget(table);
        list->setObjectName(Indexed("Sysmsg", i));
        list->setFrameShape(QFrame::NoFrame);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setFocusPolicy(Qt::NoFocus);
        Sysmsg[static_cast<std::size_t>(i)] = list;
    }
    Chat = new QLineEdit(table);
    Chat->setObjectName(QStringLiteral("Chat"));
    // The table keeps the keyboard when its window comes forward; the chat
    // input takes it by a click or Tab.
    Chat->setFocusPolicy(Qt::ClickFocus);
    Lbchat = MakeLabel(QStringLiteral("Lbchat"), table);
    Announcement = MakeLabel(QStringLiteral("Announcement"), table);
    // Unlike the other controls it is shown, at one pixel, so it can carry the announcements while
    // taking no room on the table.
    Announcement->setGeometry(0, 0, 1, 1);
    Announcement->setAccessibleDescription(QStringLiteral("牌桌播报"));
    Announcement->show();
    // The name, cash and level strips of all three seats.
    for (std::size_t v = 0; v < 3; ++v)
        for (QLabel *label : {Nid[v], Cash[v], Level[v]})
            UseTextColour(label, StripText);
    UseTextColour(Location, StripText);
    UseTextColour(lblDifen, StripText);

    // The title bar: the caption under the drag strip, which takes the
    // presses; the buttons in front of both.
    imgIcon = new PictureBox(QStringLiteral("imgIcon"), this);
    imgIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    lcaption = MakeLabel(QStringLiteral("lcaption"), this);
    UseTextColour(lcaption, CaptionText);
    // Needed because the title set earlier in the constructor was changed before lcaption existed,
    // when changeEvent could not pass it on.
    lcaption->setText(windowTitle());
    LbMove = new PictureBox(QStringLiteral("LbMove"), this);
    ImgMin = new PictureBox(QStringLiteral("ImgMin(0)"), this);
    ImgClose = new PictureBox(QStringLiteral("ImgClose(0)"), this);
    // The two buttons show their picture at its own size rather than stretched to their geometry.
    for (PictureBox *button : {ImgMin, ImgClose})
        button->SetStretch(false);
    // A window too low for the top band has no title bar: nothing of it may
    // stand over the table until the frame places it.
    for (QWidget *control :
         std::initializer_list<QWidget *>{imgIcon, lcaption, LbMove, ImgMin, ImgClose})
        control->hide();
}

// Takes the pieces by value and moves them in; update() only schedules a repaint, so the new frame
// appears at the next paint.
void MainForm::SetFrame(const QPixmap &skin, std::vector<FramePiece> pieces) {
    frameSkin_ = skin;
    framePieces_ = std::move(pieces);
    update();
}

void MainForm::paintEvent(QPaintEvent *) {
    // With no pieces, only the palette's background fill shows.
    if (framePieces_.empty())
        return;
    QPainter painter(this);
    // The sources are in pixels of the picture at scale 1; a sharper twin
    // holds more pixels for the same piece.
    const qreal scale = frameSkin_.devicePixelRatio();
    // For example, a piece with source (10, 0, 20, 30) on a skin of ratio 2 reads (20, 0, 40, 60)
    // from the pixmap into the same target rectangle.
    for (const FramePiece &piece : framePieces_) {
        const QRectF source(piece.source.x() * scale, piece.source.y() * scale,
                            piece.source.width() * scale, piece.source.height() * scale);
        painter.drawPixmap(QRectF(piece.target), frameSkin_, source);
    }
}

void MainForm::mouseMoveEvent(QMouseEvent *event) {
    Q_EMIT mouseMoved();
    QWidget::mouseMoveEvent(event);
}

// The lcaption check matters because setWindowTitle runs in the constructor before the caption
// label is made.
void MainForm::changeEvent(QEvent *event) {
    // The caption of the painted title bar follows the window's title.
    if (event->type() == QEvent::WindowTitleChange && lcaption)
        lcaption->setText(windowTitle());
    QWidget::changeEvent(event);
}

std::array<PictureBox *, CardImages> &MainForm::CardImagesOf(int view) {
    // Any view other than 1 or 2, negatives included, gives the hand's images.
    return view == 1 ? cardImage1 : view == 2 ? cardImage2 : cardImage0;
}

void MainForm::keyPressEvent(QKeyEvent *event) {
    // A true result consumes the key: neither KeyDown nor the base handler sees it.
    if (PlayKey &&
        PlayKey(event->key(), event->modifiers().testFlag(Qt::ShiftModifier), event->text()))
        return;
    // The table speaks in the key codes of its keyboard handling.
    int code = 0;
    switch (event->key()) {
    case Qt::Key_F1:
        code = 112;
        break;
    case Qt::Key_F2:
        code = 113;
        break;
    case Qt::Key_Escape:
        code = 27;
        break;
    case Qt::Key_Alt:
        code = 18;
        break;
    default:
        // Qt's letter keys have the values of the capital letters 65 to 90, so C arrives as 67;
        // every other key becomes 0.
        code = event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z ? event->key() : 0;
        break;
    }
    // Called even when the code is 0.
    if (KeyDown)
        KeyDown(code);
    QWidget::keyPressEvent(event);
}

// The direction is ignored, so Tab and Shift+Tab both toggle. Returning true always keeps Qt from
// moving the focus itself. If the chat input is hidden or disabled, the focus stays where it was.
bool MainForm::focusNextPrevChild(bool) {
    if (Chat->hasFocus())
        setFocus(Qt::TabFocusReason);
    else if (Chat->isVisible() && Chat->isEnabled())
        Chat->setFocus(Qt::TabFocusReason);
    return true;
}

void MainForm::ShowSystemLine(int list, const QString &text) {
    // Indexes outside 0 and 1 are dropped without effect.
    if (list < 0 || list > 1)
        return;
    QListWidget *lines = Sysmsg[static_cast<std::size_t>(list)];
    lines->addItem(text);
    lines->scrollToBottom();
}

// Each list is cleared before its add, so each holds at most one line. For example, "a" goes to
// the upper list. Then "b" goes to the lower list, since it is empty and the upper one is not.
// Then "c" moves "b" up and puts "c" below. Reading item(0) is valid only because the lower list's
// count is non-zero here.
void MainForm::ShowSystemLine(const QString &text) {
    QListWidget *upper = Sysmsg[0];
    QListWidget *lower = Sysmsg[1];
    if (lower->count() == 0) {
        QListWidget *target = upper->count() == 0 ? upper : lower;
        target->clear();
        target->addItem(text);
        return;
    }
    const QString moved = lower->item(0)->text();
    upper->clear();
    upper->addItem(moved);
    lower->clear();
    lower->addItem(text);
}

// Without a handler, the window closes as usual. With one, the event is ignored first, so the
// window stays unless the handler closes it some other way.
void MainForm::closeEvent(QCloseEvent *event) {
    if (!CloseRequested)
        return QWidget::closeEvent(event);
    event->ignore();
    CloseRequested();
}

} // namespace drovash
