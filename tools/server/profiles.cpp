/*
 * Makes the public profiles for human and computer seats from fixed lists of nick names, places
 * and titles, with random statistics drawn from the caller's generator. It also turns points into
 * levels and levels into Chinese level titles. The coins are always passed in and never drawn.
 */
#include "server/profiles.h"

#include <algorithm>
#include <array>

namespace drovash::server {
namespace {

constexpr std::array<const char16_t *, 10> kNickNames = {
    u"快乐小猪", u"牌桌老手", u"清风明月", u"江南才子", u"红尘过客",
    u"一代宗师", u"天天向上", u"小桥流水", u"金牌玩家", u"东方不败"};
constexpr std::array<const char16_t *, 6> kPlaces = {u"北京", u"上海", u"广州",
                                                     u"杭州", u"成都", u"西安"};
constexpr std::array<const char16_t *, 4> kTitles = {u"新手", u"高手", u"大师", u"牌王"};
constexpr std::array<const char16_t *, 10> kNumerals = {u"",   u"一", u"二", u"三", u"四",
                                                        u"五", u"六", u"七", u"八", u"九"};

template <typename List> QString Pick(const List &list, std::mt19937_64 &rng) {
    return QString::fromUtf16(list[rng() % list.size()]);
}

// Writes 1..99 in Chinese numerals. For 25, tens is 2, giving the digit for two, then ten, then
// five. For 10, tens is 1, so only ten is written, since a leading one is left out. For 0 the
// result is empty.
QString ChineseNumber(int n) {
    const int tens = n / 10;
    const int ones = n % 10;
    QString text;
    if (tens > 1)
        text += QString::fromUtf16(kNumerals[static_cast<std::size_t>(tens)]);
    if (tens > 0)
        text += QString::fromUtf16(u"十");
    if (ones > 0)
        text += QString::fromUtf16(kNumerals[static_cast<std::size_t>(ones)]);
    return text;
}

// Draws happen in a fixed order, so the same generator state gives the same profile.
PlayerProfile DrawnProfile(std::int64_t coins, std::mt19937_64 &rng) {
    PlayerProfile profile;
    profile.male = rng() % 2 == 0;
    profile.face = (profile.male ? "m" : "w") + std::to_string(1 + rng() % 10);
    profile.nickName = Pick(kNickNames, rng);
    profile.homePlace = Pick(kPlaces, rng);
    profile.points = static_cast<std::int64_t>(rng() % 20000);
    profile.coins = coins;
    profile.title = Pick(kTitles, rng);
    profile.logins = static_cast<std::uint32_t>(1 + rng() % 500);
    profile.wins = static_cast<std::uint32_t>(rng() % 300);
    profile.losses = static_cast<std::uint32_t>(rng() % 300);
    profile.tag1 = "kelvra";
    profile.tag2 = "local";
    return profile;
}

} // namespace

// Each 500 points add a level. For 1200 points, 1 + 1200/500 gives level 3. Negative points clamp
// to 1, and very large totals clamp to kHighestLevel.
int LevelOfPoints(std::int64_t points) {
    constexpr std::int64_t kPointsPerLevel = 500;
    return static_cast<int>(
        std::clamp<std::int64_t>(1 + points / kPointsPerLevel, 1, kHighestLevel));
}

// The level is clamped, so every title names a level from 1 to kHighestLevel.
QString LevelTitle(int level) {
    return QString::fromUtf16(u"第") + ChineseNumber(std::clamp(level, 1, kHighestLevel)) +
           QString::fromUtf16(u"级");
}

PlayerProfile HumanProfile(const std::string &account, std::int64_t coins, std::mt19937_64 &rng) {
    PlayerProfile profile = DrawnProfile(coins, rng);
    // Accounts longer than 16 characters are cut to 16.
    profile.account = account.substr(0, 16);
    return profile;
}

PlayerProfile ComputerProfile(int seat, std::int64_t coins, std::mt19937_64 &rng) {
    PlayerProfile profile = DrawnProfile(coins, rng);
    // Seat 0 becomes robot1, so robot names count from 1.
    profile.account = "robot" + std::to_string(seat + 1);
    profile.title = QString::fromUtf16(u"电脑");
    profile.tag2 = "robot";
    return profile;
}

} // namespace drovash::server
