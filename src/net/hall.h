#pragma once
// What the table asks of the hall it was started from. The hall is found by
// its window title; restoring or minimising a hall that is gone ends the
// program, as a client without its hall has no way back.

#include <cstdint>

namespace drovash {

class Hall {
public:
    virtual ~Hall() = default;

    // Looks for the hall afresh.
    virtual bool FindHall() = 0;
    // Posts (message, 0, 0); dropped when the hall is not found.
    virtual void PostToHall(std::uint32_t message) = 0;
    virtual void RestoreHall() = 0;
    virtual void MinimizeHall() = 0;
};

} // namespace drovash
