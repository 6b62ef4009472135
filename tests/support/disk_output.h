#pragma once
// SDL's disk audio driver for one test: the mixed output lands in a file of a
// temporary folder, where a test reads what was heard.

#include "support/wait.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace drovash::testing {

constexpr qint64 BytesPerSecond = 22050 * 2; // the device's 16-bit mono

// The disk driver in a folder of its own for one test; it writes far faster
// than real time, so a second of sound takes a few milliseconds to appear.
struct DiskOutput {
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("output.raw"));
    QByteArray driverBefore = qgetenv("SDL_AUDIODRIVER");

    DiskOutput() {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", file.toLocal8Bit());
        qputenv("SDL_DISKAUDIODELAY", "1");
    }
    ~DiskOutput() {
        if (driverBefore.isEmpty())
            qunsetenv("SDL_AUDIODRIVER");
        else
            qputenv("SDL_AUDIODRIVER", driverBefore);
    }

    qint64 Written() const { return QFileInfo(file).size(); }
    // Waits until the device has mixed `seconds` more of output; returns
    // where that stretch starts.
    qint64 Mix(double seconds) const {
        const qint64 from = Written();
        const auto until = from + static_cast<qint64>(seconds * BytesPerSecond);
        EXPECT_TRUE(WaitUntil([&] { return Written() >= until; }, 20000));
        return from;
    }
    // The 16-bit samples written so far.
    std::vector<std::int16_t> Samples() const {
        QFile raw(file);
        EXPECT_TRUE(raw.open(QIODevice::ReadOnly));
        const QByteArray bytes = raw.readAll();
        std::vector<std::int16_t> samples(static_cast<std::size_t>(bytes.size()) / 2);
        std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
        return samples;
    }
};

// Samples whose level stands clear of silence, between two byte offsets.
inline std::vector<qint64> Loud(const std::vector<std::int16_t> &samples, qint64 from, qint64 to) {
    std::vector<qint64> loud;
    const auto end = std::min<qint64>(to / 2, static_cast<qint64>(samples.size()));
    for (qint64 i = from / 2; i < end; ++i)
        if (std::abs(samples[static_cast<std::size_t>(i)]) > 200)
            loud.push_back(i);
    return loud;
}

} // namespace drovash::testing
