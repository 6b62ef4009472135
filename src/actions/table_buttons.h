#pragma once
// The nine table buttons AnNiu(0..8) in the lower right corner: chat, the
// start (or leave) button, the sound settings, minimising, the boards, the
// rules page and the leave dialog.

namespace drovash {

struct TableContext;

void TableButtonClick(TableContext &context, int index);

} // namespace drovash
