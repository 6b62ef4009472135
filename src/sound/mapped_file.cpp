/*
 * Maps a whole file read-only with mmap and hands pages back with madvise. Open closes its
 * descriptor right after mapping, since the mapping stays valid without it; the destructor unmaps,
 * and the move constructor leaves its source empty.
 */
#include "sound/mapped_file.h"

#include <QFile>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

namespace drovash {
namespace {

std::uintptr_t PageFloor(const std::byte *at) {
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // Rounds down to a page start: with 4096-byte pages, 0x1234 becomes 0x1000.
    return reinterpret_cast<std::uintptr_t>(at) / page * page;
}

} // namespace

MappedFile MappedFile::Open(const QString &path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat status {};
    void *data = MAP_FAILED;
    // Empty files and anything not a regular file give an empty mapping, as mmap takes no zero
    // length.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
        data = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, fd,
                      0);
    ::close(fd);
    if (data == MAP_FAILED)
        return {};
    return {static_cast<const std::byte *>(data), static_cast<std::size_t>(status.st_size)};
}

MappedFile::~MappedFile() {
    if (data_)
        ::munmap(const_cast<std::byte *>(data_), size_);
}

MappedFile::MappedFile(MappedFile &&other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile &MappedFile::operator=(MappedFile &&other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    return *this;
}

void MappedFile::LetGo(const std::byte *from, const std::byte *to) const {
    const std::byte *end = data_ + size_;
    if (!data_ || from < data_ || to > end || from >= to)
        return;
    const std::uintptr_t first = PageFloor(from);
    // Floored, the page holding to stays mapped; at the end of the mapping the last partial page
    // goes too.
    const std::uintptr_t last = to == end ? reinterpret_cast<std::uintptr_t>(end) : PageFloor(to);
    if (last > first)
        ::madvise(reinterpret_cast<void *>(first), last - first, MADV_DONTNEED);
}

} // namespace drovash
