#pragma once
// Fontconfig's set-up (its configuration files and font caches) takes
// several milliseconds before the first control can measure text. It runs on
// a thread of its own while the toolkit starts, and the table waits for it
// before making its controls.

#include <thread>

namespace drovash {

class FontSetUp {
public:
    FontSetUp();
    ~FontSetUp() { Wait(); }
    FontSetUp(const FontSetUp &) = delete;
    FontSetUp &operator=(const FontSetUp &) = delete;

    void Wait();

private:
    std::thread thread_;
};

} // namespace drovash
