/*
 * Checks where WritableFolderFor sends the client's writes. They go to the program folder itself
 * when it is writable and holds no InstalledCopyMarker file. Otherwise they go to a drovash folder
 * under XDG_DATA_HOME, which exists once the call returns. Folders gives each case a fresh
 * temporary root holding an empty bin folder, and points XDG_DATA_HOME at its data folder while
 * the case runs.
 */
#include "shell/program_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

namespace drovash {
namespace {

// A program folder and a data home of the test's own.
struct Folders {
    QTemporaryDir root;
    QString program = root.filePath(QStringLiteral("bin"));
    QString userData = root.filePath(QStringLiteral("data/drovash"));
    // Read in the member initialisers, before the constructor body overrides the variable, so the
    // destructor can put the old value back.
    QByteArray dataHomeBefore = qgetenv("XDG_DATA_HOME");
    Folders() {
        QDir().mkpath(program);
        qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit());
    }
    ~Folders() { qputenv("XDG_DATA_HOME", dataHomeBefore); }
};

TEST(ProgramFolder, TheClientWritesBesideItselfOnlyInABuildFolder) {
    {
        Folders f;
        EXPECT_EQ(WritableFolderFor(f.program), f.program);
        EXPECT_FALSE(QDir(f.userData).exists());
    }
    {
        // An installed copy is written to by nobody, root included.
        Folders f;
        QFile marker(f.program + u'/' + QString::fromLatin1(InstalledCopyMarker));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        EXPECT_EQ(WritableFolderFor(f.program), f.userData);
        EXPECT_TRUE(QDir(f.userData).exists());
    }
    if (geteuid() != 0) { // root writes anywhere
        Folders f;
        QFile::setPermissions(f.program, QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_EQ(WritableFolderFor(f.program), f.userData);
        QFile::setPermissions(f.program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

} // namespace
} // namespace drovash
