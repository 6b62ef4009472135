#pragma once
// The table's notices and side windows: message boxes, the reading chooser,
// the illegal-play notice, the other-exit notice and the side panels.

#include "display/dialogs.h"
#include "shell/made_when_wanted.h"

#include <QPixmap>
#include <QUrl>

#include <memory>

namespace drovash {

class MainForm;
class OtherExitDialog;
class PictureCache;
class ReadingChooser;
class SidePanels;
struct PictureIds;
struct TableState;

class TableDialogs final : public Dialogs {
public:
    // `showMessage` shows a notice; empty: a modal message box.
    TableDialogs(TableState &state, MainForm &form, PictureCache &pictures, const PictureIds &ids,
                 SidePanels &panels, MadeWhenWanted<OtherExitDialog> &otherExit,
                 std::function<void(const QString &)> showMessage);
    ~TableDialogs() override;

    void ShowMessage(const QString &text) override;
    void ChooseReading(const std::vector<std::vector<ReadingCard>> &readings,
                       std::function<void(int index)> chosen) override;
    void ShowIllegalPlayNotice() override;
    void HideIllegalPlayNotice() override;
    void ShowOtherExitNotice(const QString &text, bool modal) override;
    void CloseOtherExitNotice() override;
    void ShowHistoryBoard() override;
    void ShowScoreBoard() override;
    void ToggleScoreBoard(int handNo) override;
    void ToggleHistoryBoard() override;
    bool OpenInBrowser(const QString &address) override;

    // Opens an address outside the program, true when a program took it;
    // empty: the desktop's browser.
    std::function<bool(const QUrl &)> OpenUrl;
    // The side windows of other parts that go with the table's own.
    std::function<void()> HideMoreSideWindows;
    void HideSideWindows() override;

    // Runs a choice made in the chooser; the table guards it like any event.
    std::function<void(std::function<void()>)> Guard;
    // The face of a card as the table draws it, wild badge and all.
    std::function<QPixmap(std::uint32_t code, int standsFor)> CardFace;
    // The chooser while it was ever offered, else null.
    ReadingChooser *Chooser() const { return chooser_.get(); }

private:
    TableState &state_;
    MainForm &form_;
    PictureCache &pictures_;
    const PictureIds &ids_;
    SidePanels &panels_;
    MadeWhenWanted<OtherExitDialog> &otherExit_;
    std::function<void(const QString &)> showMessage_;
    std::unique_ptr<ReadingChooser> chooser_;
};

} // namespace drovash
