// Runs a fuzz target without libFuzzer: first every file of the target's seed
// corpus (when one is given), then seeded random inputs of every length up to
// a few frames, so the target stays buildable and sane in the normal build.
//
// Usage: fuzz_<name> [runs] [corpus folder]

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) __attribute__((weak));

namespace {

void ReplayCorpus(const std::filesystem::path &folder) {
    std::vector<std::filesystem::path> files;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    for (const auto &file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> input{std::istreambuf_iterator<char>(in), {}};
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
}

} // namespace

int main(int argc, char **argv) {
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    const long runs = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000;
    // Flags (libFuzzer's, which a target may add for itself) are no folder.
    if (argc > 2 && argv[2][0] != '-')
        ReplayCorpus(argv[2]);
    std::mt19937 random(20261212);
    std::vector<std::uint8_t> input;
    for (long run = 0; run < runs; ++run) {
        input.resize(random() % 1200);
        // Mostly small values, sometimes any byte, so short codes and
        // extremes both show up.
        for (std::uint8_t &byte : input)
            byte = static_cast<std::uint8_t>(random() % 4 ? random() % 32 : random());
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    return 0;
}
