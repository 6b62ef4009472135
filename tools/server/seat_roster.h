#pragma once
// Who sits at the table, as the video relay asks it: a video login is
// admitted for a seated player with the session token of its game login.

#include <string>

namespace drovash::server {

enum class Admission { Seated, WrongToken, Absent };

class SeatRoster {
public:
    virtual ~SeatRoster() = default;
    virtual Admission VideoAdmission(const std::string &account,
                                     const std::string &token) const = 0;
    // Video links join only players seated at this table.
    virtual bool IsSeated(const std::string &account) const = 0;
};

} // namespace drovash::server
