// Runs a fuzz target on seeded random inputs of every length up to a few
// frames, so the target stays buildable and sane without libFuzzer.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) __attribute__((weak));

int main(int argc, char **argv) {
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    const long runs = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000;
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
