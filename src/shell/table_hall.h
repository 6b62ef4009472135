#pragma once
// The hall as the table uses it: the hall link under the current hall title,
// and the end of the program when the hall has gone.

#include "net/hall.h"

#include <functional>

namespace drovash {

class HallLink;

class TableHall final : public Hall {
public:
    TableHall(HallLink &link, std::function<void()> hallGone)
        : link_(link), hallGone_(std::move(hallGone)) {}

    bool FindHall() override;
    void PostToHall(std::uint32_t message) override;
    void RestoreHall() override;
    void MinimizeHall() override;

private:
    HallLink &link_;
    std::function<void()> hallGone_;
};

} // namespace drovash
