/*
 * Tests how a hand's score lists are saved to the settings file through classIniFile and loaded
 * back, using the temporary-folder fixture. SaveHandRecord writes one section per hand, with a
 * count key for each list and one key for each line. LoadHandRecord reads these back into the
 * caller's lists and resizes each one to its stored count. The cases cover hand 0, missing
 * sections and keys, counts that are not line counts, and a file the save cannot read. That last
 * case runs without root rights so that the permission bits apply.
 */
#include "store/hand_record.h"
#include "store/ini_file.h"

#include "store/ini_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace drovash {
namespace {

class HandRecordTest : public test::IniFileTest {
protected:
    // Lists whose lines name their list, so a list that was not loaded is easy to see.
    static ScoreLists Lists(int lines) {
        ScoreLists lists;
        for (int i = 0; i < kScoreLists; ++i) {
            for (int j = 0; j < lines; ++j) {
                lists[static_cast<std::size_t>(i)].append(
                    QStringLiteral("list %1 line %2").arg(i).arg(j));
            }
        }
        return lists;
    }
};

TEST_F(HandRecordTest, SavesOneSectionPerHand) {
    ScoreLists lists = Lists(2);
    // List 3 gets three lines, one of them empty, so its count reads 3 and its Chinese text must
    // come back unchanged through the file's encoding.
    lists[3] = QStringList{QString::fromUtf8("农民"), QString(), QStringLiteral("+20")};
    SaveHandRecord(ini, 1, lists);

    EXPECT_EQ(ini.GetIniKey("juNum:1", "count( 0 )"), "2");
    EXPECT_EQ(ini.GetIniKey("juNum:1", "count( 0 )( 1 )"), "list 0 line 1");
    EXPECT_EQ(ini.GetIniKey("juNum:1", "count( 3 )"), "3");
    EXPECT_EQ(ini.GetIniKey("juNum:1", "count( 3 )( 0 )"), QString::fromUtf8("农民"));
    EXPECT_EQ(ini.GetIniKey("juNum:1", "count( 6 )( 1 )"), "list 6 line 1");
    // The save writes no count key for list 7, so that key reads back as empty.
    EXPECT_EQ(ini.GetIniKey("juNum:1", "count( 7 )"), QString());
    EXPECT_TRUE(
        Bytes().startsWith("[juNum:1]\r\ncount( 0 )=2\r\ncount( 0 )( 0 )=list 0 line 0\r\n"));
}

TEST_F(HandRecordTest, LoadsTheSavedLinesBack) {
    ScoreLists saved = Lists(3);
    saved[2][1] = QString(); // an empty line comes back as one blank
    SaveHandRecord(ini, 4, saved);
    // A second hand is saved after it, so the load of hand 4 must read its own section and not the
    // later one.
    SaveHandRecord(ini, 5, Lists(1));

    // Longer lists lose lines from the end; shorter ones gain blank lines.
    ScoreLists shown = Lists(10);
    shown[5].clear();
    LoadHandRecord(ini, 4, shown);
    ScoreLists expected = Lists(3);
    // The empty line was stored as a blank value and loads as a single space, not as an empty
    // string.
    expected[2][1] = QStringLiteral(" ");
    EXPECT_EQ(shown, expected);
}

TEST_F(HandRecordTest, HandZeroIsNeitherSavedNorLoaded) {
    SaveHandRecord(ini, 0, Lists(2));
    EXPECT_FALSE(Exists());

    WriteBytes("[juNum:0]\r\ncount( 0 )=0\r\n");
    ScoreLists shown = Lists(2);
    LoadHandRecord(ini, 0, shown);
    // The hand-written section for hand 0 is ignored, so the lists keep what they had.
    EXPECT_EQ(shown, Lists(2));
}

TEST_F(HandRecordTest, AHandWithoutRecordLeavesTheLists) {
    SaveHandRecord(ini, 1, Lists(1));
    ScoreLists shown = Lists(2);
    LoadHandRecord(ini, 2, shown);
    EXPECT_EQ(shown, Lists(2));
}

TEST_F(HandRecordTest, AMissingLineKeyLoadsAsOneBlank) {
    WriteBytes("[juNum:3]\r\ncount( 0 )=2\r\ncount( 0 )( 1 )=second\r\n");
    ScoreLists shown = Lists(4);
    LoadHandRecord(ini, 3, shown);
    EXPECT_EQ(shown[0], (QStringList{" ", "second"}));
    EXPECT_EQ(shown[1], Lists(4)[1]); // no count for list 1: loading stopped there
}

TEST_F(HandRecordTest, LoadingStopsAtTheFirstCountThatIsNotALineCount) {
    struct Case {
        const char *name;
        QByteArray count;
        bool loads;
        int lines;
    };
    // A count loads only when it reads as a whole number of lines that a list can hold: blanks are
    // trimmed and a fraction is cut, so 2.9 loads 2 lines. Any other count stops the load at list
    // 1, so lists 1 and 2 keep the four lines they had.
    const std::vector<Case> cases = {
        {"decimal", "2", true, 2},
        {"blanks around it", "  2  ", true, 2},
        {"fraction dropped", "2.9", true, 2},
        {"empty", "", false, 0},
        {"letters", "two", false, 0},
        {"negative", "-1", false, 0},
        {"exponent", "1e9", false, 0},
        {"more lines than any list holds", "99999999999", false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes("[juNum:1]\r\ncount( 0 )=1\r\ncount( 0 )( 0 )=only\r\ncount( 1 )=" + c.count +
                   "\r\ncount( 2 )=0\r\ncount( 7 )=3\r\n");
        ScoreLists shown = Lists(4);
        LoadHandRecord(ini, 1, shown);
        EXPECT_EQ(shown[0], QStringList{"only"});
        EXPECT_EQ(shown[1].size(), c.loads ? c.lines : 4);
        // Loading stopped at list 1 also skips list 2, even though its count 0 is valid.
        EXPECT_EQ(shown[2].size(), c.loads ? 0 : 4);
        // List 3 has no count key, so it keeps its four lines in every case.
        EXPECT_EQ(shown[3], Lists(4)[3]);
    }
}

// Runs `work` where file permissions hold: in a child without root's rights
// when the tests run as root. The child's exit code is work's answer.
bool RunUnprivileged(const std::function<bool()> &work) {
    // Without root, the permission bits already apply, so work runs in this process.
    if (geteuid() != 0)
        return work();
    const pid_t child = fork();
    if (child == 0) {
        // The group is dropped before the user because setresgid is refused once the process is no
        // longer root. Exit code 2 marks a failed drop, and the parent counts it as a failure.
        const uid_t nobody = 65534;
        if (setresgid(nobody, nobody, nobody) != 0 || setresuid(nobody, nobody, nobody) != 0)
            _exit(2);
        // _exit ends the child without running the exit handlers and static destructors it copied
        // from the test process.
        _exit(work() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Only a normal exit with code 0 counts as success; a crash or a signal gives false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(HandRecordTest, AFileThatCannotBeReadIsLeftAsItWas) {
    const QByteArray earlier = "[juNum:1]\r\ncount( 0 )=1\r\ncount( 0 )( 0 )=kept\r\n";
    WriteBytes(earlier);
    // Write-only for everybody: the save can open it for writing but not read it first.
    ASSERT_EQ(chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
    ASSERT_EQ(chmod(QFile::encodeName(ini.INIFileName).constData(), 0222), 0);
    // The child can only check the size, since it cannot read the write-only file; the contents
    // are compared once the mode has been restored.
    EXPECT_TRUE(RunUnprivileged([this, size = earlier.size()] {
        SaveHandRecord(ini, 2, Lists(1));
        struct stat info {};
        return stat(QFile::encodeName(ini.INIFileName).constData(), &info) == 0 &&
               info.st_size == size;
    }));
    ASSERT_EQ(chmod(QFile::encodeName(ini.INIFileName).constData(), 0644), 0);
    EXPECT_EQ(Bytes(), earlier);
}

TEST(HandRecordFile, LivesInTheGivenFolder) {
    // The folder's trailing separator is not doubled at the join.
    EXPECT_EQ(HandRecordFile("/opt/drovash/"), "/opt/drovash/info.qx");
}

} // namespace
} // namespace drovash
