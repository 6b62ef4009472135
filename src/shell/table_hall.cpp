/*
 * Passes each hall request on to the HallLink, and runs `hallGone_` when restoring or minimising
 * the hall fails.
 */
#include "shell/table_hall.h"

#include "shell/hall_link.h"

namespace drovash {

bool TableHall::FindHall() {
    return link_.Find();
}

void TableHall::PostToHall(std::uint32_t message) {
    link_.Post(message);
}

void TableHall::RestoreHall() {
    if (!link_.Restore())
        hallGone_();
}

void TableHall::MinimizeHall() {
    if (!link_.Minimize())
        hallGone_();
}

} // namespace drovash
