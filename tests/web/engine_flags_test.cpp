#include "web/engine_flags.h"

#include <QList>

#include <gtest/gtest.h>

#include <algorithm>

namespace drovash {
namespace {

QList<QByteArray> Flags(const QByteArray &line) {
    return line.split(' ');
}

QByteArray ValueOf(const QByteArray &line, const QByteArray &name) {
    QByteArray value;
    for (const QByteArray &flag : Flags(line))
        if (flag.startsWith(name + '='))
            value = flag.mid(name.size() + 1);
    return value;
}

TEST(EngineFlags, WithNoneOfTheUsersThePanesOwnAreGiven) {
    const QByteArray line = EngineFlags({});
    EXPECT_EQ(ValueOf(line, "--renderer-process-limit"), "1");
    EXPECT_FALSE(Flags(line).contains(QByteArray()));
}

struct UserCase {
    const char *name;
    QByteArray user;
    // Each of these must stand in the result as written.
    QList<QByteArray> kept;
    QByteArray rendererLimit;
};

void PrintTo(const UserCase &c, std::ostream *os) {
    *os << c.name;
}

class WithTheUsersFlags : public testing::TestWithParam<UserCase> {};

TEST_P(WithTheUsersFlags, TheUsersStayAndTheirValuesWin) {
    const UserCase &c = GetParam();
    const QByteArray line = EngineFlags(c.user);
    for (const QByteArray &flag : c.kept)
        EXPECT_TRUE(Flags(line).contains(flag))
            << flag.toStdString() << " in " << line.toStdString();
    EXPECT_EQ(ValueOf(line, "--renderer-process-limit"), c.rendererLimit) << line.toStdString();
    EXPECT_FALSE(Flags(line).contains(QByteArray())) << "no empty flag: " << line.toStdString();
    EXPECT_EQ(EngineFlags(line), line) << "given twice, nothing is added twice";
}

INSTANTIATE_TEST_SUITE_P(Cases, WithTheUsersFlags,
                         testing::Values(UserCase{"Unrelated",
                                                  "--ignore-gpu-blocklist  --lang=de ",
                                                  {"--ignore-gpu-blocklist", "--lang=de"},
                                                  "1"},
                                         UserCase{"OwnRendererLimit",
                                                  "--renderer-process-limit=4",
                                                  {"--renderer-process-limit=4"},
                                                  "4"},
                                         UserCase{"SwitchWithoutValue",
                                                  "--renderer-process-limit",
                                                  {"--renderer-process-limit"},
                                                  ""}),
                         [](const auto &info) { return std::string(info.param.name); });

// The engine keeps one list of features switched off: the panes' join the
// user's own rather than replacing it.
TEST(EngineFlags, FeaturesSwitchedOffJoinTheUsersList) {
    const QByteArray ours = ValueOf(EngineFlags({}), "--disable-features");
    ASSERT_FALSE(ours.isEmpty());
    for (const QByteArray &user :
         {QByteArray("--disable-features=Foo,Bar"),
          QByteArray("--disable-features=Old --disable-features=Foo,Bar")}) {
        const QByteArray line = EngineFlags(user);
        const auto lists = [](const QByteArray &flags) {
            const QList<QByteArray> each = Flags(flags);
            return std::count_if(each.cbegin(), each.cend(), [](const QByteArray &f) {
                return f.startsWith("--disable-features");
            });
        };
        EXPECT_EQ(lists(line), lists(user)) << "no second list";
        EXPECT_EQ(ValueOf(line, "--disable-features"), "Foo,Bar," + ours) << line.toStdString();
    }
    EXPECT_EQ(ValueOf(EngineFlags("--disable-features="), "--disable-features"), ours);
    EXPECT_EQ(ValueOf(EngineFlags("--disable-features=" + ours), "--disable-features"), ours);
}

} // namespace
} // namespace drovash
