#pragma once
// Handlers over a real table window and state, with a shell that records.

#include "display/main_form.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"
#include "display/table_layout.h"
#include "net/connection.h"
#include "net/table_timer.h"
#include "state/clock.h"
#include "state/table_state.h"
#include "table/dispatcher.h"
#include "table/table_context.h"
#include "table/table_shell.h"

#include <QListWidget>

#include <string>
#include <vector>

namespace drovash {

struct ProgramEndedForTest {};

class RecordingShell : public TableShell {
public:
    std::vector<std::string> events;
    std::vector<std::uint32_t> hallPosts;
    std::vector<std::pair<int, QString>> navigations;
    QStringList messages;
    bool keepAlive = false;

    void PostToHall(std::uint32_t message) override { hallPosts.push_back(message); }
    void RestoreHall() override { events.push_back("RestoreHall"); }
    void EndProgram() override {
        events.push_back("EndProgram");
        throw ProgramEndedForTest{};
    }
    void ShowMessage(const QString &text) override { messages << text; }
    void NavigateWebPane(int pane, const QString &address) override {
        navigations.emplace_back(pane, address);
    }
    void SetKeepAlive(bool on) override { keepAlive = on; }
    void StopMusic() override { events.push_back("StopMusic"); }
    void HoldPump(bool hold) override { events.push_back(hold ? "hold" : "release"); }
    void PlayEffect(const QString &file) override { sounds << file; }
    void PlayVoice(const QString &file, int channel) override {
        sounds << QStringLiteral("%1@%2").arg(file).arg(channel);
    }
    void ShowIllegalPlayNotice() override { events.push_back("notice"); }
    void ChooseReading(const std::vector<std::vector<int>> &rankLists,
                       std::function<void(int)> chosen) override {
        offered = rankLists;
        choose = std::move(chosen);
    }

    QStringList sounds;
    std::vector<std::vector<int>> offered;
    std::function<void(int)> choose;
};

struct HandlerFixture {
    TableState state;
    MemorySocket socket;
    FrameLogFile log;
    Connection connection{state, socket, log};
    MainForm form;
    RecordingShell shell;
    PictureCache pictures;
    PictureIds ids = InitPictureIds(true);
    ManualClock clock;
    TableTimer trmMovePai{20, /*manual=*/true};
    TableContext context{state, connection, form, shell, pictures, ids, clock, trmMovePai};
    Dispatcher dispatcher{context, log};

    // The table laid out at full size, as start-up leaves it.
    void LayOut() {
        LayoutSurface(form, Units{}, pictures);
        LayoutFirstPass(form, Units{}, pictures, ids);
        LayoutSecondPass(form, Units{}, pictures, ids);
    }

    // Dispatches, letting the end of the program stop the handling as it would.
    bool Dispatch(const Frame &frame) {
        try {
            dispatcher.DispatchFrame(frame);
            return true;
        } catch (const ProgramEndedForTest &) {
            return false;
        }
    }

    QStringList Lines(int list) const {
        QStringList lines;
        for (int i = 0; i < form.Sysmsg[static_cast<std::size_t>(list)]->count(); ++i)
            lines << form.Sysmsg[static_cast<std::size_t>(list)]->item(i)->text();
        return lines;
    }
};

inline Frame CommandFrame(std::uint8_t command, std::uint8_t subCode = 0) {
    Frame frame{};
    frame[3] = command;
    frame[15] = subCode;
    return frame;
}

} // namespace drovash
