/*
 * Checks where the hall's socket lives: the socket path built from a folder and a title, the
 * choice of folder from the environment, and the check that refuses a folder other users could
 * reach. Each case sets its environment variables through ScopedVariable, which restores them
 * afterwards, and works in its own temporary folder, so no case leaks into the next. HallSocketDir
 * returns a path together with a refusal text, which is empty when the folder can be used.
 */
#include "protocol/hall_socket.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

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
        // The pattern here only fixes the length: "hall-" plus sixteen characters plus ".sock",
        // whatever the title's length, content or path-like form.
        EXPECT_EQ(path.size(), QString(u"/run/q/hall-0123456789abcdef.sock"_qs).size());
        seen.insert(path);
    }
    // All seven titles, the empty one included, must give different paths.
    EXPECT_EQ(seen.size(), static_cast<qsizetype>(std::size(titles)));
}

// Sets or unsets an environment variable for one scope.
class ScopedVariable {
public:
    // The constructor saves the current value, or the fact that the variable was unset, before
    // changing anything, so the destructor can restore exactly that state.
    ScopedVariable(const char *name, const std::optional<QString> &value)
        : name_(name),
          saved_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
        if (value)
            qputenv(name, value->toLocal8Bit());
        else
            qunsetenv(name);
    }
    ~ScopedVariable() {
        if (saved_)
            qputenv(name_, *saved_);
        else
            qunsetenv(name_);
    }

private:
    const char *name_;
    std::optional<QByteArray> saved_;
};

// lstat reports a link's own mode rather than its target's. The mask keeps the permission, setuid,
// setgid and sticky bits.
mode_t ModeOf(const QString &path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.toLocal8Bit().constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}

void SetMode(const QString &path, mode_t mode) {
    ASSERT_EQ(::chmod(path.toLocal8Bit().constData(), mode), 0) << path.toStdString();
}

struct FolderChoice {
    const char *name;
    std::optional<QString> chosen;  // QUENMERE_SOCKET_DIR, under the temporary folder
    std::optional<QString> runtime; // XDG_RUNTIME_DIR, under the temporary folder
    QString expected;               // under the temporary folder, unless absolute
};

TEST(HallSocketDir, TheChosenFolderComesFirstThenTheRuntimeFolderThenOnePerUserInTmp) {
    const QString perUser = QStringLiteral("/tmp/quenmere-%1").arg(::getuid());
    // An empty QUENMERE_SOCKET_DIR counts as unset. The runtime folder is used through a
    // "quenmere" folder inside it, and without either variable a per-user folder under /tmp is
    // used.
    for (const FolderChoice &c : {
             FolderChoice{"chosen", u"mine"_qs, u"run"_qs, u"mine"_qs},
             FolderChoice{"chosen without a runtime folder", u"mine"_qs, std::nullopt, u"mine"_qs},
             FolderChoice{"an empty choice is no choice", u""_qs, u"run"_qs, u"run/quenmere"_qs},
             FolderChoice{"the runtime folder", std::nullopt, u"run"_qs, u"run/quenmere"_qs},
             FolderChoice{"neither", std::nullopt, std::nullopt, perUser},
         }) {
        SCOPED_TRACE(c.name);
        QTemporaryDir temporary;
        // Only "run" exists beforehand, so "mine" and "run/quenmere" must be created by
        // HallSocketDir, with mode 0700.
        ASSERT_TRUE(QDir(temporary.path()).mkdir(u"run"_qs));
        // A relative name is placed under the temporary folder. Unset, empty and absolute names
        // pass through unchanged, so an empty choice reaches the environment as empty, and the
        // absolute per-user path stays as it is.
        const auto under = [&](const std::optional<QString> &name) -> std::optional<QString> {
            if (!name || name->isEmpty() || name->startsWith(u'/'))
                return name;
            return temporary.filePath(*name);
        };
        const ScopedVariable chosen("QUENMERE_SOCKET_DIR", under(c.chosen));
        const ScopedVariable runtime("XDG_RUNTIME_DIR", under(c.runtime));
        const HallSocketFolder folder = HallSocketDir();
        EXPECT_EQ(folder.path, *under(c.expected));
        EXPECT_TRUE(folder.Usable()) << folder.refusal.toStdString();
        EXPECT_EQ(ModeOf(folder.path), 0700u) << "made closed to others";
    }
}

struct FolderCheck {
    const char *name;
    std::function<void(const QString &path)> make; // makes the folder at path, or not
    const char *refusedFor;                        // a part of the refusal; null: used
    std::optional<mode_t> modeAfter;               // the folder's mode after the check
};

TEST(HallSocketDir, OnlyAFolderOfTheUsersOwnThatNobodyElseMayEnterIsUsed) {
    const auto folderWithMode = [](mode_t mode) {
        return [mode](const QString &path) {
            ASSERT_TRUE(QDir().mkdir(path));
            SetMode(path, mode);
        };
    };
    // Another user's folder can be made only by root; for anyone else the
    // file system's root stands in.
    const bool root = ::getuid() == 0;
    // Only a missing folder, which the check creates with mode 0700, and an own folder with mode
    // 0700 pass. Any group or other bit is refused, even execute alone (0701). A link is refused
    // even though its target would pass, and so is a plain file.
    const std::vector<FolderCheck> cases = {
        {"missing: made closed", [](const QString &) {}, nullptr, 0700},
        {"own and closed", folderWithMode(0700), nullptr, 0700},
        {"open to the group", folderWithMode(0750), "open to other users (mode 0750", 0750},
        {"open to everybody", folderWithMode(0777), "open to other users (mode 0777", 0777},
        {"entered by others only", folderWithMode(0701), "open to other users", 0701},
        {"a link to an own closed folder",
         [](const QString &path) {
             ASSERT_TRUE(QDir().mkdir(path + u".target"_qs));
             SetMode(path + u".target"_qs, 0700);
             ASSERT_TRUE(QFile::link(path + u".target"_qs, path));
         },
         "is not a folder", std::nullopt},
        {"a file",
         [](const QString &path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         },
         "is not a folder", std::nullopt},
        {"another user's",
         [root](const QString &path) {
             if (!root)
                 return;
             ASSERT_TRUE(QDir().mkdir(path));
             SetMode(path, 0700);
             ASSERT_EQ(::chown(path.toLocal8Bit().constData(), 65534, 65534), 0);
         },
         "belongs to another user", std::nullopt},
    };
    for (const FolderCheck &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir temporary;
        // A non-root user cannot give a folder away, so the root of the file system, which belongs
        // to root, stands in as another user's folder.
        const bool standIn = !root && std::string(c.name) == "another user's";
        const QString path = standIn ? u"/"_qs : temporary.filePath(u"hall"_qs);
        c.make(path);
        const QString refusal = CheckSocketFolder(path);
        if (!c.refusedFor) {
            EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        } else {
            EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.refusedFor))) << refusal.toStdString();
            EXPECT_TRUE(refusal.contains(path)) << "the refusal names the folder";
        }
        if (c.modeAfter) {
            // A refused folder keeps its mode. The link, file and other-user cases set no mode to
            // compare.
            EXPECT_EQ(ModeOf(path), *c.modeAfter) << "a refused folder is left as it is";
        }
        // The same check holds for the folder named in the environment.
        const ScopedVariable chosen("QUENMERE_SOCKET_DIR", path);
        // In the missing case, the check above has already created the folder, so HallSocketDir
        // now finds it existing and must still report no refusal.
        EXPECT_EQ(HallSocketDir().refusal, refusal);
    }
}

} // namespace
} // namespace drovash
