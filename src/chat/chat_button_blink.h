#pragma once
// The chat button AnNiu(1) blinks when a line arrives while the chat window
// is closed: BlinkCount changes of picture, 400 ms apart, in the pump's
// chat slot, then it rests on its normal face.

namespace drovash {

class MainForm;
class PictureCache;
class Pump;
struct PictureIds;
struct TableState;

void AddChatButtonBlink(Pump &pump, TableState &state, MainForm &form, PictureCache &pictures,
                        const PictureIds &ids);

} // namespace drovash
