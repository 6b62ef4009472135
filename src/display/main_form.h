#pragma once
// The table window and every control the rest of the client reaches by name.
// The controls are children of the table surface Pic1, so their positions are
// table coordinates; the layout passes place them.

#include "display/frame_geometry.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;

namespace drovash {

class PictureBox;

inline constexpr int CardImages = 21; // 0..20; 0..19 carry cards

class MainForm : public QWidget {
    Q_OBJECT
public:
    explicit MainForm(QWidget *parent = nullptr);

    PictureBox *Pic1 = nullptr; // the table surface
    PictureBox *Pic2 = nullptr; // the small table, hidden; lends Pic1 its picture
    PictureBox *imgDilan = nullptr;
    PictureBox *imgDinglan = nullptr;

    std::array<PictureBox *, 3> Tou{};
    std::array<PictureBox *, 3> ImgKuang{}; // 1 and 2
    std::array<QLabel *, 3> Nid{};
    std::array<QLabel *, 3> Cash{};
    std::array<QLabel *, 3> Level{};
    std::array<PictureBox *, 3> OK{};
    std::array<PictureBox *, 9> AnNiu{};
    std::array<PictureBox *, 6> Operation{};
    std::array<PictureBox *, 4> btnJiaofen{};
    std::array<PictureBox *, 4> imgDipai{};
    std::array<PictureBox *, CardImages> cardImage0{};
    std::array<PictureBox *, CardImages> cardImage1{};
    std::array<PictureBox *, CardImages> cardImage2{};
    std::array<PictureBox *, 2> shanImage{};
    std::array<PictureBox *, 3> Speak{};
    std::array<PictureBox *, 3> imgCard{}; // 1 and 2
    PictureBox *Time_Img = nullptr;
    QLabel *Number = nullptr;
    PictureBox *imgDizhu = nullptr;
    PictureBox *imgDifen = nullptr;
    QLabel *lblDifen = nullptr;
    PictureBox *ImgWin = nullptr;
    PictureBox *ImgFaPai = nullptr;
    PictureBox *imgCardMove = nullptr;
    PictureBox *imgLocation = nullptr;
    QLabel *Location = nullptr;
    PictureBox *imgword1 = nullptr;
    PictureBox *imgword2 = nullptr;
    std::array<QListWidget *, 2> Sysmsg{};
    QLineEdit *Chat = nullptr;
    QLabel *Lbchat = nullptr;
    // The line a screen reader hears the table's announcements on; it shows
    // nothing.
    QLabel *Announcement = nullptr;

    // The window's own frame and title bar (the desktop draws none): the
    // visible close and minimise buttons ImgClose(0) and ImgMin(0), the
    // window's icon, the transparent drag strip and the caption.
    PictureBox *ImgClose = nullptr;
    PictureBox *ImgMin = nullptr;
    PictureBox *imgIcon = nullptr;
    PictureBox *LbMove = nullptr;
    QLabel *lcaption = nullptr;

    // The card images of a view: 0 the hand, 1 and 2 the opponents' plays.
    std::array<PictureBox *, CardImages> &CardImagesOf(int view);

    // Adds a line to a system message list.
    void ShowSystemLine(int list, const QString &text);
    // The two-line message area: a line fills the upper list, then the lower
    // one; once both hold a line the lower one moves up for the new one.
    void ShowSystemLine(const QString &text);
    // The frame painted from these pieces of the skin picture, from now on.
    void SetFrame(const QPixmap &skin, std::vector<FramePiece> pieces);
    const std::vector<FramePiece> &FramePieces() const { return framePieces_; }

    // Keys pressed on the table, as key codes (F1 112, F2 113, Esc 27, Alt 18, C 67, ...).
    std::function<void(int)> KeyDown;
    // Every key pressed on the table first, as a Qt key with Shift held or
    // not and the text it types; true keeps it from KeyDown.
    std::function<bool(int key, bool shift, const QString &text)> PlayKey;
    // The desktop asks the window to close (its close button, Alt+F4): the
    // table decides; the window stays.
    std::function<void()> CloseRequested;

Q_SIGNALS:
    // The pointer moves over the bare form (the frame), not over a control.
    void mouseMoved();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Tab goes between the table and the chat input, nowhere else.
    bool focusNextPrevChild(bool next) override;

private:
    QPixmap frameSkin_;
    std::vector<FramePiece> framePieces_;
};

} // namespace drovash
