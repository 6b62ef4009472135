/*
 * Checks EngineFlags, which joins a user's flag line with the engine's own flags. Each flag the
 * user gave stays as written, and the renderer process limit is 1 unless the user set it. The
 * result has no empty entries from stray spaces, and passing the result back in returns it
 * unchanged.
 */
#include "web/engine_flags.h"

#include <QList>

#include <gtest/gtest.h>

namespace drovash {
namespace {

// Splitting on single spaces turns any run of spaces into empty entries, which is what lets the
// test catch an empty flag.
QList<QByteArray> Flags(const QByteArray &line) {
    return line.split(' ');
}

// The value of the last flag of that name; an empty array for a switch
// without a value, a null one for a flag that is not there.
QByteArray ValueOf(const QByteArray &line, const QByteArray &name) {
    // Later matches overwrite earlier ones, so in "--x=1 --x=2" the value of --x is 2.
    QByteArray value;
    for (const QByteArray &flag : Flags(line)) {
        // The bare name with no '=' counts as a switch and gives an empty value.
        if (flag == name)
            value = "";
        else if (flag.startsWith(name + '='))
            value = flag.mid(name.size() + 1);
    }
    return value;
}

struct UserCase {
    const char *name;
    QByteArray user;
    // Each of these must appear as a whole entry of the split result, not just as text somewhere
    // in the line.
    QList<QByteArray> kept; // each stands in the result as written
    QByteArray rendererLimit;
};

void PrintTo(const UserCase &c, std::ostream *os) {
    *os << c.name;
}

class EngineFlagsWith : public testing::TestWithParam<UserCase> {};

TEST_P(EngineFlagsWith, TheUsersFlagsStayAndTheirValuesWin) {
    const UserCase &c = GetParam();
    const QByteArray line = EngineFlags(c.user);
    for (const QByteArray &flag : c.kept)
        EXPECT_TRUE(Flags(line).contains(flag))
            << flag.toStdString() << " in " << line.toStdString();
    EXPECT_EQ(ValueOf(line, "--renderer-process-limit"), c.rendererLimit) << line.toStdString();
    EXPECT_FALSE(Flags(line).contains(QByteArray())) << "no empty flag: " << line.toStdString();
    // The result fed back as the user's line must come out the same, so no flag is added a second
    // time.
    EXPECT_EQ(EngineFlags(line), line) << "given again, nothing is added twice";
}

// Unrelated has leading, trailing and doubled spaces. The last case shows that a bare
// --renderer-process-limit counts as the user's own, so no value is added and ValueOf gives an
// empty one.
INSTANTIATE_TEST_SUITE_P(Cases, EngineFlagsWith,
                         testing::Values(UserCase{"NoneOfTheirOwn", "", {}, "1"},
                                         UserCase{"Unrelated",
                                                  " --ignore-gpu-blocklist   --lang=de ",
                                                  {"--ignore-gpu-blocklist", "--lang=de"},
                                                  "1"},
                                         UserCase{"TheirOwnRendererLimit",
                                                  "--renderer-process-limit=4 --disable-gpu",
                                                  {"--renderer-process-limit=4"},
                                                  "4"},
                                         UserCase{"ASwitchWithoutItsValue",
                                                  "--renderer-process-limit",
                                                  {"--renderer-process-limit"},
                                                  ""}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace drovash
