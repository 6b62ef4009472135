#pragma once
// The public profile a seat shows at the table, and where the server gets one.

#include <QString>

#include <cstdint>
#include <random>
#include <string>

namespace drovash::server {

struct PlayerProfile {
    std::string account; // ASCII, at most 16 characters
    QString nickName;
    std::string face = "m1"; // m1..m10 male pictures, w1..w10 female
    bool male = true;
    QString homePlace;
    std::int64_t points = 0;
    std::int64_t credit = 100;
    std::int64_t coins = 0;
    QString title;
    std::uint32_t logins = 1;
    std::uint32_t drops = 0;
    std::uint32_t wins = 0;
    std::uint32_t losses = 0;
    std::string tag1;
    std::string tag2;
};

inline constexpr int kHighestLevel = 40;

// Levels 1..40 grow with the points a player has won.
int LevelOfPoints(std::int64_t points);
// "第一级" .. "第四十级", as the client shows level titles.
QString LevelTitle(int level);

// A player who logged in: its own account with a nick name and picture drawn
// from the server's lists.
PlayerProfile HumanProfile(const std::string &account, std::int64_t coins, std::mt19937_64 &rng);
// A computer player of seat `seat`.
PlayerProfile ComputerProfile(int seat, std::int64_t coins, std::mt19937_64 &rng);

} // namespace drovash::server
