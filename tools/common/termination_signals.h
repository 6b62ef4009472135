#pragma once
// SIGINT and SIGTERM for a Qt tool: the handler only writes a byte to a pipe,
// and the event loop runs the tool's own ending, where anything may be done.

#include <QObject>
#include <QSocketNotifier>

#include <csignal>
#include <functional>
#include <memory>

#include <unistd.h>

namespace drovash::tools {

namespace detail {
inline int terminationPipe[2] = {-1, -1};

inline void OnTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = write(terminationPipe[1], &byte, 1);
}
} // namespace detail

// Calls `onSignal` on the event loop when either signal arrives; null when
// the pipe cannot be made.
inline std::unique_ptr<QSocketNotifier> OnTerminationSignals(std::function<void()> onSignal) {
    if (pipe(detail::terminationPipe) != 0)
        return nullptr;
    std::signal(SIGINT, detail::OnTerminationSignal);
    std::signal(SIGTERM, detail::OnTerminationSignal);
    auto notifier =
        std::make_unique<QSocketNotifier>(detail::terminationPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [onSignal = std::move(onSignal)] {
        char byte = 0;
        [[maybe_unused]] const auto got = read(detail::terminationPipe[0], &byte, 1);
        onSignal();
    });
    return notifier;
}

} // namespace drovash::tools
