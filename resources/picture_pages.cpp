#include "resources/picture_pages.h"

#include "resources/picture_path.h"

#include <QResource>

#include <cstdint>

#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct Pages {
    std::uintptr_t first = 0;
    std::uintptr_t end = 0;
};

struct Search {
    std::uintptr_t picture = 0; // the address of one picture's bytes
    Pages found;
};

// True when the loader had to write into the object's read-only segments.
bool HasTextRelocations(const dl_phdr_info *object) {
    for (int i = 0; i < object->dlpi_phnum; ++i) {
        const ElfW(Phdr) &header = object->dlpi_phdr[i];
        if (header.p_type != PT_DYNAMIC)
            continue;
        const auto *entry = reinterpret_cast<const ElfW(Dyn) *>(object->dlpi_addr + header.p_vaddr);
        for (; entry->d_tag != DT_NULL; ++entry)
            if (entry->d_tag == DT_TEXTREL ||
                (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL) != 0))
                return true;
    }
    return false;
}

// The read-only data segment of the loaded file that holds the picture.
int FindSegment(dl_phdr_info *object, std::size_t, void *data) {
    auto *search = static_cast<Search *>(data);
    for (int i = 0; i < object->dlpi_phnum; ++i) {
        const ElfW(Phdr) &header = object->dlpi_phdr[i];
        const std::uintptr_t begin = object->dlpi_addr + header.p_vaddr;
        if (header.p_type != PT_LOAD || search->picture < begin ||
            search->picture >= begin + header.p_memsz)
            continue;
        // Neither code nor data written at run time: pages that are the
        // file's bytes and nothing else.
        if (header.p_flags == PF_R && !HasTextRelocations(object))
            search->found = {begin, begin + header.p_filesz};
        return 1;
    }
    return 0;
}

// The pages lying wholly inside the read-only segment that holds the
// pictures. Finding it reads the program's headers only: no picture list.
Pages PictureSegment() {
    const QResource picture(PicturePath(3));
    if (!picture.isValid() || picture.compressionAlgorithm() != QResource::NoCompression)
        return {};
    Search search{reinterpret_cast<std::uintptr_t>(picture.data()), {}};
    dl_iterate_phdr(FindSegment, &search);
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    return {(search.found.first + page - 1) & ~(page - 1), search.found.end & ~(page - 1)};
}

} // namespace

void ReleasePictureFilePages() {
    static const Pages segment = PictureSegment();
    // The whole segment, not one file's pages: reading a file maps its
    // neighbours' pages along with its own. Other read-only data in it comes
    // back from the file when next read.
    if (segment.first < segment.end)
        madvise(reinterpret_cast<void *>(segment.first), segment.end - segment.first,
                MADV_DONTNEED);
}
