/*
 * Writes frame log lines to a file that is kept only while it is open; every write does nothing
 * without one.
 */
#include "net/frame_log_file.h"

#include "protocol/frame_log.h"

#include <QFile>

namespace drovash {

FrameLogFile::FrameLogFile() = default;
FrameLogFile::~FrameLogFile() = default;

void FrameLogFile::Open(const QString &path) {
    auto file = std::make_unique<QFile>(path);
    // A failed open keeps whatever file was open before.
    if (file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        file_ = std::move(file);
}

bool FrameLogFile::IsOpen() const {
    return file_ != nullptr;
}

void FrameLogFile::Write(std::string_view prefix, const Frame &frame) {
    if (file_)
        WriteLine(FrameLogLine(prefix, frame));
}

void FrameLogFile::WriteLine(std::string_view line) {
    if (!file_)
        return;
    file_->write(line.data(), static_cast<qint64>(line.size()));
    file_->write("\n", 1);
    // Each line is flushed at once rather than left in the file's buffer.
    file_->flush();
}

void FrameLogFile::Close() {
    file_.reset();
}

} // namespace drovash
