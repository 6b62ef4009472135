// The way to the game server through a SOCKS5 proxy: connect to the proxy,
// run the handshake on the arriving bytes, then log in through the tunnel.

#include "display/main_form.h"
#include "protocol/hall_messages.h"
#include "shell/table.h"
#include "shell/table_dialogs.h"
#include "shell/table_hall.h"

#include <QListWidget>

namespace drovash {
namespace {
// How long the proxy may take to accept the connection before the table
// stops waiting for it.
constexpr int ProxyWaitMs = 15000;
const auto ProxyWaitExpiredText = "连接代理服务器超时！";
} // namespace

void Table::StartProxy() {
    state.GameStream = false;
    ProxyTarget target;
    target.user = launch.ProxyUser.toLatin1().toStdString();
    target.password = launch.ProxyPassword.toLatin1().toStdString();
    target.serverHost = launch.ServerHost.toStdString();
    target.serverPort = static_cast<std::uint16_t>(launch.ServerPort);
    proxy_.Start(target);
    if (!timerProxyWait_) {
        timerProxyWait_ = std::make_unique<TableTimer>(ProxyWaitMs, options_.manualTimers);
        timerProxyWait_->Tick = [this] { Guarded([&] { ProxyWaitExpired(); }); };
        socket_->Connected = [this] { Guarded([&] { ProxyAccepted(); }); };
        connection_->ProxyBytes = [this](QByteArrayView bytes) { ProxyReply(bytes); };
    }
    socket_->Connect(launch.ProxyHost, static_cast<std::uint16_t>(launch.ProxyPort));
    timerProxyWait_->Start();
}

void Table::ProxyAccepted() {
    if (state.GameStream || proxy_.State() != ProxyHandshake::Step::Connecting)
        return; // a direct connection, or a handshake already under way
    timerProxyWait_->Stop();
    starting_ = false;
    state.AwaitingLogin = true;
    ProxySend(proxy_.Connected());
    state.TaskOn[Task::ConnectionWatch] = true;
    state.TaskTicks[Task::ConnectionWatch] = 0;
}

void Table::ProxyReply(QByteArrayView bytes) {
    using Kind = ProxyHandshake::Result::Kind;
    const auto result =
        proxy_.Receive(std::span(reinterpret_cast<const std::uint8_t *>(bytes.data()),
                                 static_cast<std::size_t>(bytes.size())));
    switch (result.kind) {
    case Kind::Pending:
        break;
    case Kind::Send:
        ProxySend(result.toProxy);
        break;
    case Kind::TunnelOpen: {
        ProxySend(result.toProxy);
        state.GameStream = true;
        hall_->PostToHall(HallMessage::Connected);
        mainForm_->Sysmsg[0]->clear();
        mainForm_->ShowSystemLine(0, QStringLiteral("连接代理服务器成功！"));
        connection_->SendDirect(state.LoginFrame);
        pump_->Start();
        if (!result.toGame.empty())
            connection_->DataArrival(
                QByteArrayView(reinterpret_cast<const char *>(result.toGame.data()),
                               static_cast<qsizetype>(result.toGame.size())));
        break;
    }
    case Kind::Refused:
        dialogs_->ShowMessage(QString::fromUtf8(result.message.data(),
                                                static_cast<qsizetype>(result.message.size())));
        socket_->Close();
        break;
    case Kind::BufferFull:
        hall_->RestoreHall();
        exits_->EndProgram();
    }
}

void Table::ProxySend(const std::vector<std::uint8_t> &bytes) {
    if (!bytes.empty())
        socket_->SendData(bytes);
}

void Table::ProxyWaitExpired() {
    timerProxyWait_->Stop();
    if (socket_->State() == SocketState::Connected)
        return;
    socket_->Close();
    // At start-up there is nothing to go back to but the hall; during a
    // reconnect the next attempt simply tries again.
    if (starting_) {
        dialogs_->ShowMessage(QString::fromUtf8(ProxyWaitExpiredText));
        hall_->RestoreHall();
        exits_->EndProgram();
    }
}

} // namespace drovash
