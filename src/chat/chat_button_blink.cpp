/*
 * Registers a pump task that blinks the quick chat button. Each run alternates its two faces while
 * the table state's BlinkCount counts down. When the count runs out, the task puts the button at
 * rest and switches itself off.
 */
#include "chat/chat_button_blink.h"

#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"
#include "net/pump.h"
#include "state/table_state.h"

namespace drovash {
namespace {

constexpr int ChatButtonRest = 2;  // AnNiuPicId entry of the chat button at rest
constexpr int ChatButtonBlink = 3; // and of its blinking face

} // namespace

void AddChatButtonBlink(Pump &pump, TableState &state, MainForm &form, PictureCache &pictures,
                        const PictureIds &ids) {
    // The task keeps references, so the state, form, pictures and ids must outlive it.
    pump.AddTask(Task::ChatBlink, TaskPeriod::ChatBlink, [&state, &form, &pictures, &ids] {
        const auto face = [&](int entry) {
            form.AnNiu[TableButton::QuickChat]->SetPicture(
                pictures.Picture(PictureAt(ids.AnNiuPicId, entry)));
        };
        if (state.BlinkCount < 1) {
            face(ChatButtonRest);
            state.TaskOn[Task::ChatBlink] = false;
        } else {
            // A count of 4 shows blink, rest, blink and rest over four runs. The fifth run finds
            // 0, rests the button and stops the task.
            face(state.BlinkCount % 2 ? ChatButtonRest : ChatButtonBlink);
            --state.BlinkCount;
        }
        // The task's tick count is reset after every run, whichever branch ran.
        state.TaskTicks[Task::ChatBlink] = 0;
    });
}

} // namespace drovash
