#pragma once
// The one entry through which every received frame acts on the table: it
// keeps the session tag, logs the frame, and hands it to its family.

#include "protocol/frame.h"
#include "protocol/inbound_commands.h"
#include "table/table_context.h"

#include <functional>

namespace drovash {

class FrameLogFile;

// The handlers of the message families, filled in as the table grows.
// A family without a handler takes its frames without effect.
struct MessageFamilies {
    using Handler = std::function<void(const Frame &)>;
    // The deal may take its time on screen; it calls `done` when it is over.
    std::function<void(const Frame &, std::function<void()> done)> HandleDeal;
    Handler HandleBidding;
    Handler HandlePlayFrame; // the turn and, for a play, HandlePlay
    Handler ShowSettlement;
    Handler HandleTableStatus;
    Handler HandleChat;
    Handler HandleSeatInfo;
    Handler HandlePlayerLeft;
    Handler EndTable;
    Handler HandlePlayerReady;
};

class Dispatcher {
public:
    Dispatcher(TableContext context, FrameLogFile &log);

    MessageFamilies families;

    // Handles one frame. A fault while handling it ends the handling,
    // restores the hall and ends the client.
    void DispatchFrame(const Frame &frame);

    // The end of a deal: the table may be left again and the pump goes on.
    void FinishDeal();

private:
    void Route(const Frame &frame);
    void Deal(const Frame &frame);
    void Settlement(const Frame &frame);
    static void Call(const MessageFamilies::Handler &handler, const Frame &frame);

    TableContext context_;
    FrameLogFile &log_;
};

} // namespace drovash
