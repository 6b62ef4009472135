#include "resources/picture_pages.h"

#include <QDirIterator>
#include <QResource>

#include <algorithm>
#include <cstdint>
#include <limits>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct Pages {
    std::uintptr_t first = 0;
    std::uintptr_t end = 0;
};

// The pages lying wholly between the first and the last byte of the picture
// files: only picture bytes, never a neighbour's.
Pages PictureBlock() {
    std::uintptr_t low = std::numeric_limits<std::uintptr_t>::max(), high = 0;
    for (const QString &folder : {QStringLiteral(":/pictures"), QStringLiteral(":/skins")}) {
        QDirIterator files(folder, QDir::Files);
        while (files.hasNext()) {
            const QResource file(files.next());
            if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression)
                continue;
            const auto at = reinterpret_cast<std::uintptr_t>(file.data());
            low = std::min(low, at);
            high = std::max(high, at + static_cast<std::uintptr_t>(file.size()));
        }
    }
    Dl_info inFile{};
    // Anonymous memory would lose its bytes: only a block mapped from a file.
    if (low >= high || dladdr(reinterpret_cast<const void *>(low), &inFile) == 0)
        return {};
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    return {(low + page - 1) & ~(page - 1), high & ~(page - 1)};
}

} // namespace

void ReleasePictureFilePages() {
    static const Pages block = PictureBlock();
    // The whole block, not one file's pages: reading a file maps its
    // neighbours' pages along with its own.
    if (block.first < block.end)
        madvise(reinterpret_cast<void *>(block.first), block.end - block.first, MADV_DONTNEED);
}
