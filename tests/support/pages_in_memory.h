#pragma once
// How many pages lying wholly inside a range of bytes are mapped into this
// process's memory, read from /proc/self/pagemap; -1 when it cannot be read.

#include <QFile>

#include <cstdint>

#include <unistd.h>

namespace drovash {

inline int PagesInMemory(const void *data, std::int64_t size) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + page - 1) / page;
    const std::uintptr_t last = (begin + static_cast<std::uintptr_t>(size)) / page;
    QFile map(QStringLiteral("/proc/self/pagemap"));
    if (!map.open(QIODevice::ReadOnly) || !map.seek(static_cast<qint64>(first * 8)))
        return -1;
    int present = 0;
    for (std::uintptr_t at = first; at < last; ++at) {
        std::uint64_t entry = 0;
        if (map.read(reinterpret_cast<char *>(&entry), 8) != 8)
            return -1;
        present += static_cast<int>(entry >> 63);
    }
    return present;
}

} // namespace drovash
