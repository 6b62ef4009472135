#include "protocol/hall_socket.h"

#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace drovash {
namespace {

TEST(HallSocketPath, HashesTheTitleIntoTheName) {
    const QString titles[] = {u"Quenmere"_qs,     u"/"_qs,        u".."_qs, u"../../etc/passwd"_qs,
                              QString(300, u'x'), u"游戏大厅"_qs, u""_qs};
    QSet<QString> seen;
    for (const QString &title : titles) {
        const QString path = HallSocketPath(u"/run/q"_qs, title);
        EXPECT_TRUE(path.startsWith(u"/run/q/hall-"_qs)) << path.toStdString();
        EXPECT_TRUE(path.endsWith(u".sock"_qs));
        EXPECT_EQ(path.size(), QString(u"/run/q/hall-0123456789abcdef.sock"_qs).size());
        seen.insert(path);
    }
    EXPECT_EQ(seen.size(), static_cast<qsizetype>(std::size(titles)));
}

// Sets or unsets XDG_RUNTIME_DIR for one scope.
class RuntimeDir {
public:
    explicit RuntimeDir(const std::optional<QString> &value)
        : saved_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")
                     ? std::optional(qgetenv("XDG_RUNTIME_DIR"))
                     : std::nullopt) {
        if (value)
            qputenv("XDG_RUNTIME_DIR", value->toLocal8Bit());
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    ~RuntimeDir() {
        if (saved_)
            qputenv("XDG_RUNTIME_DIR", *saved_);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }

private:
    std::optional<QByteArray> saved_;
};

mode_t ModeOf(const QString &path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.toLocal8Bit().constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}

TEST(HallSocketDir, LivesInTheRuntimeFolderOwnerOnly) {
    QTemporaryDir runtime;
    const RuntimeDir set(runtime.path());
    const QString expected = runtime.path() + u"/quenmere"_qs;
    EXPECT_EQ(HallSocketDir(), expected);
    EXPECT_EQ(ModeOf(expected), 0700u);

    // A folder left with wider rights is narrowed again.
    ASSERT_EQ(::chmod(expected.toLocal8Bit().constData(), 0755), 0);
    EXPECT_EQ(HallSocketDir(), expected);
    EXPECT_EQ(ModeOf(expected), 0700u);
}

TEST(HallSocketDir, WithoutARuntimeFolderUsesOnePerUserInTmp) {
    const RuntimeDir unset(std::nullopt);
    const QString expected = QStringLiteral("/tmp/quenmere-%1").arg(::getuid());
    EXPECT_EQ(HallSocketDir(), expected);
    EXPECT_EQ(ModeOf(expected), 0700u);
}

} // namespace
} // namespace drovash
