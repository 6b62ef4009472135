#pragma once
// The debug log: one line per frame queued or dispatched, written only in
// builds made with DROVASH_LOG_ENABLED.

#include "protocol/frame.h"

#include <QString>

#include <memory>
#include <string_view>

class QFile;

namespace drovash {

#ifdef DROVASH_LOG_ENABLED
inline constexpr bool LogEnabled = true;
#else
inline constexpr bool LogEnabled = false;
#endif

class FrameLogFile {
public:
    FrameLogFile();
    ~FrameLogFile();
    // Opens (truncates) the file. The table opens it only in builds with
    // LogEnabled; nothing is written anywhere while it is closed.
    void Open(const QString &path);
    void Write(std::string_view prefix, const Frame &frame);
    void WriteLine(std::string_view line);
    bool IsOpen() const;
    void Close();

private:
    std::unique_ptr<QFile> file_;
};

} // namespace drovash
