#include "actions/table_buttons.h"

#include "actions/start_button.h"
#include "chat/chat.h"
#include "display/dialogs.h"
#include "display/main_form.h"
#include "sound/sound.h"
#include "state/table_state.h"
#include "table/exits.h"
#include "table/table_context.h"

namespace drovash {

void TableButtonClick(TableContext &context, int index) {
    switch (index) {
    case TableButton::Send:
        return context.chat.SendInputLine();
    case TableButton::QuickChat:
        return context.chat.ToggleTalkWindow();
    case TableButton::Start:
        return StartButtonClick(context);
    case TableButton::Settings:
        return context.sound.ToggleSettingsWindow();
    case TableButton::Minimise:
        // Unlike the boss key, the hall stays as it is and nothing plays for
        // the player.
        context.form.showMinimized();
        context.dialogs.HideSideWindows();
        context.chat.HideWindows();
        context.exits.HideLeaveDialog();
        return;
    case TableButton::Record:
        return context.dialogs.ToggleScoreBoard(context.state.HandNo);
    case TableButton::Level:
        return context.dialogs.ToggleHistoryBoard();
    case TableButton::Rules:
        // Without a browser the click would seem to do nothing at all.
        if (context.site.Known() && !context.dialogs.OpenInBrowser(context.site.RulesPage()))
            context.form.ShowSystemLine(QStringLiteral("没有找到网页浏览器，无法打开游戏规则。"));
        return;
    case TableButton::Leave:
        return context.exits.ToggleLeaveDialog();
    default:
        return;
    }
}

} // namespace drovash
