/*
 * Puts the table's Dialogs role on the main form, the side panels and the other-exit dialog.
 * Optional hooks (showMessage_, OpenUrl, CardFace, Guard, HideMoreSideWindows) take over when they
 * are set. When a hook is empty, the code falls back to a Qt message box, QDesktopServices, a null
 * pixmap, a direct call or nothing. The reading chooser is built on the first ChooseReading call
 * and then kept, so later offers reuse the same window.
 */
#include "shell/table_dialogs.h"

#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/table_windows.h"
#include "panels/chu_pai.h"
#include "panels/hero.h"
#include "panels/information.h"
#include "panels/score.h"
#include "panels/side_panels.h"
#include "shell/other_exit_dialog.h"
#include "shell/reading_chooser.h"
#include "state/table_state.h"
#include "web/web_address.h"

#include <QDesktopServices>
#include <QMessageBox>

namespace drovash {

TableDialogs::TableDialogs(TableState &state, MainForm &form, PictureCache &pictures,
                           const PictureIds &ids, SidePanels &panels,
                           MadeWhenWanted<OtherExitDialog> &otherExit,
                           std::function<void(const QString &)> showMessage)
    : state_(state), form_(form), pictures_(pictures), ids_(ids), panels_(panels),
      otherExit_(otherExit), showMessage_(std::move(showMessage)) {}

TableDialogs::~TableDialogs() = default;

void TableDialogs::ShowMessage(const QString &text) {
    // With no hook set, a blocking message box with no icon and no title shows the text.
    if (showMessage_)
        showMessage_(text);
    else
        QMessageBox(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok).exec();
}

void TableDialogs::ChooseReading(const std::vector<std::vector<ReadingCard>> &readings,
                                 std::function<void(int)> chosen) {
    if (!chooser_)
        chooser_ = std::make_unique<ReadingChooser>(form_.window());
    std::vector<std::vector<QPixmap>> rows;
    for (const auto &reading : readings) {
        std::vector<QPixmap> faces;
        for (const ReadingCard &card : reading)
            faces.push_back(CardFace ? CardFace(card.code, card.standsFor) : QPixmap());
        rows.push_back(std::move(faces));
    }
    // The play buttons as they stand this turn; the chooser keeps clear of them.
    QRect buttons;
    // Joins the rectangles of the visible ones among the first three Operation buttons, in
    // table-window coordinates. When none is visible, a 1×1 rectangle at player 0's hand position,
    // mapped from Pic1, stands in for them.
    for (int j = 0; j < 3; ++j) {
        const QWidget *button = form_.Operation[static_cast<std::size_t>(j)];
        if (button->isVisible())
            buttons |= InTableWindow(*button);
    }
    if (buttons.isNull())
        buttons =
            QRect(form_.Pic1->mapTo(form_.window(), QPoint(state_.Player[0].HandX, state_.HandTop)),
                  QSize(1, 1));
    chooser_->Offer(rows, buttons, form_.window()->rect(), form_.devicePixelRatioF(),
                    [this, chosen](int index) {
                        // The index the player chose reaches `chosen` through Guard when Guard is
                        // set, and directly otherwise.
                        if (Guard)
                            Guard([&] { chosen(index); });
                        else
                            chosen(index);
                    });
}

void TableDialogs::ShowIllegalPlayNotice() {
    ChuPai &notice = panels_.chuPai();
    notice.move(TableRectFor(notice, form_).center() - notice.rect().center());
    ShowOnTable(notice);
}

void TableDialogs::HideIllegalPlayNotice() {
    panels_.chuPai().hide();
}

void TableDialogs::ShowOtherExitNotice(const QString &text, bool modal) {
    otherExit_->ShowNotice(text, &form_, modal);
}

void TableDialogs::CloseOtherExitNotice() {
    otherExit_.HideIfMade();
}

void TableDialogs::ShowHistoryBoard() {
    ShowCentred(panels_.hero(), form_);
}

void TableDialogs::ShowScoreBoard() {
    ShowCentred(panels_.score(), form_);
}

// A visible score board is hidden. Otherwise the panels replay hand `handNo`.
void TableDialogs::ToggleScoreBoard(int handNo) {
    if (panels_.score().isVisible())
        return panels_.score().hide();
    panels_.ReplayHand(handNo);
}

void TableDialogs::ToggleHistoryBoard() {
    Hero &hero = panels_.hero();
    if (hero.isVisible())
        return hero.hide();
    ShowCentred(hero, form_);
    // Sets the board 50 units of UnitY below centre. For example, UnitY 1.5 gives 75 px, and the
    // cast truncates any fraction.
    hero.move(hero.pos() + QPoint(0, static_cast<int>(50 * state_.UnitY)));
}

bool TableDialogs::OpenInBrowser(const QString &address) {
    // Anything that is not a web address returns false without opening anything. The address is
    // parsed in strict mode before it is handed on.
    if (!IsWebAddress(address))
        return false;
    const QUrl url(address, QUrl::StrictMode);
    return OpenUrl ? OpenUrl(url) : QDesktopServices::openUrl(url);
}

void TableDialogs::HideSideWindows() {
    panels_.HideAll(false);
    if (HideMoreSideWindows)
        HideMoreSideWindows();
}

} // namespace drovash
