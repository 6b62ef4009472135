#pragma once
// One run of the real client binary (build/bin/drovash) as a child process:
// headless, silent, with a hall folder of its own where a test hall listens,
// pointed by its launch line at a server on 127.0.0.1.

#include "support/fake_hall.h"

#include <QProcess>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

namespace drovash::testing {

class ClientUnderFire {
public:
    explicit ClientUnderFire(std::uint16_t serverPort);
    ~ClientUnderFire();

    bool Running() const { return process_.state() != QProcess::NotRunning; }
    // An orderly end: the program returned 0 by itself, no signal, no
    // sanitizer report (which exits non-zero).
    bool EndedInOrder() const;
    QString HowItEnded() const;
    // The child's own output (stdout and stderr), last part only.
    QByteArray Output();
    // Hall records heard from the client so far: a sign of life.
    std::size_t HallRecordsHeard() const { return hall_->heard.size(); }
    void SendHallOrder(std::uint32_t message) { hall_->Send(message); }
    // Ends a client the test gave up on (SIGKILL); not counted as its own end.
    void Kill();

private:
    QTemporaryDir runtime_;
    std::unique_ptr<FakeHall> hall_;
    QProcess process_;
    QByteArray output_;
};

} // namespace drovash::testing
