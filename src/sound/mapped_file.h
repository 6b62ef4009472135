#pragma once
// A file's bytes mapped read-only into memory: its pages are read from the
// file as they are touched, and pages let go come back from the file (or the
// system's file cache) when touched again.

#include <QString>

#include <cstddef>
#include <span>

namespace drovash {

class MappedFile {
public:
    MappedFile() = default;
    // The whole file, or an empty mapping when it cannot be opened or mapped.
    static MappedFile Open(const QString &path);
    ~MappedFile();
    MappedFile(MappedFile &&other) noexcept;
    MappedFile &operator=(MappedFile &&other) noexcept;
    MappedFile(const MappedFile &) = delete;
    MappedFile &operator=(const MappedFile &) = delete;

    explicit operator bool() const { return data_ != nullptr; }
    std::span<const std::byte> Bytes() const { return {data_, size_}; }
    // Lets this process's hold on the pages from the one holding `from` up to
    // the one holding `to` go (that one stays), or to the end of the mapping
    // when `to` is its end.
    void LetGo(const std::byte *from, const std::byte *to) const;

private:
    MappedFile(const std::byte *data, std::size_t size) : data_(data), size_(size) {}
    const std::byte *data_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace drovash
