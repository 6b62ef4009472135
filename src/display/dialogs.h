#pragma once
// The table's notices and side windows as the handlers and actions use them.

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace drovash {

// A card of one reading of an ambiguous selection: the card itself and the
// rank it would count as in that reading.
struct ReadingCard {
    std::uint32_t code = 0;
    int standsFor = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A notice box with an OK button and no title.
    virtual void ShowMessage(const QString &text) = 0;
    // Asks which reading of an ambiguous selection to play, each given as its
    // cards in play order; the choice arrives later through `chosen` with its
    // index. The table stays usable meanwhile.
    virtual void ChooseReading(const std::vector<std::vector<ReadingCard>> &readings,
                               std::function<void(int index)> chosen) = 0;
    // The illegal-play notice ChuPai, centred over the table.
    virtual void ShowIllegalPlayNotice() = 0;
    virtual void HideIllegalPlayNotice() = 0;
    // The notice that the table ended under the player (frmOtherExit),
    // centred and topmost; a modal one takes the table's input until answered.
    virtual void ShowOtherExitNotice(const QString &text, bool modal) = 0;
    virtual void CloseOtherExitNotice() = 0;
    // The history board Hero and the score board Score, centred on the table.
    virtual void ShowHistoryBoard() = 0;
    virtual void ShowScoreBoard() = 0;
    // The table buttons' boards: shown where the table places them, or
    // hidden when they show. The score board first loads the record of
    // hand `handNo`.
    virtual void ToggleScoreBoard(int handNo) = 0;
    virtual void ToggleHistoryBoard() = 0;
    // A web page in the user's browser; only http and https are opened.
    // False when no program took the page (no browser installed).
    virtual bool OpenInBrowser(const QString &address) = 0;
    // The side windows a click on the table puts away.
    virtual void HideSideWindows() = 0;
};

} // namespace drovash
