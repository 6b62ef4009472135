/*
 * Tests classIniFile's reads, writes and deletes of keys against the bytes on disk, using the
 * temporary-folder fixture. The expected format is: CR LF ends on the lines it writes, names
 * matched without regard to case, and values trimmed and unquoted. Text is stored in GBK unless
 * the file starts with a UTF-8 mark, and every untouched line is kept byte for byte. Files written
 * by other programs, including binary junk and very long lines, must still read correctly and
 * accept writes. JoinPath is checked for the separators it drops where a folder and a file name
 * meet.
 */
#include "store/ini_file.h"

#include "store/ini_fixture.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

#include <vector>

namespace drovash {
namespace {

using test::IniFileTest;

QString Text(const char *utf8) {
    // The Chinese literals are decoded from UTF-8 source text, so they do not depend on the
    // execution character set.
    return QString::fromUtf8(utf8);
}

TEST_F(IniFileTest, MissingFileReadsAsEmptyTextAndIsNotCreated) {
    // Reads and deletes on a file that does not exist must not create it.
    EXPECT_EQ(ini.GetIniKey("chat1", "num"), QString());
    ini.DelIniKey("chat1", "num");
    ini.DelIniSec("chat1");
    EXPECT_FALSE(Exists());
}

TEST_F(IniFileTest, WritesCreateTheFileAndSectionsWithCrLfLines) {
    ini.WriteIniKey("chat1", "num", "2");
    // The first write creates both the section header and the key, each ending in CR LF.
    EXPECT_EQ(Bytes(), "[chat1]\r\nnum=2\r\n");
    ini.WriteIniKey("chat1", "1", "hello");
    ini.WriteIniKey("chat2", "num", "0");
    ini.WriteIniKey("chat1", "num", "3");
    // Rewriting num keeps its place; a new key goes after the last key of its section, and a new
    // section goes at the end of the file.
    EXPECT_EQ(Bytes(), "[chat1]\r\nnum=3\r\n1=hello\r\n[chat2]\r\nnum=0\r\n");
    EXPECT_EQ(ini.GetIniKey("chat1", "1"), "hello");
    EXPECT_EQ(ini.GetIniKey("chat1", "2"), QString());
    EXPECT_EQ(ini.GetIniKey("chat3", "num"), QString());
}

TEST_F(IniFileTest, NamesAreFoundWithoutRegardToCase) {
    WriteBytes("[Chat1]\r\nNUM=3\r\n");
    EXPECT_EQ(ini.GetIniKey("chat1", "num"), "3");
    ini.WriteIniKey("CHAT1", "Num", "4");
    // The write keeps the stored spelling of both names and changes only the value.
    EXPECT_EQ(Bytes(), "[Chat1]\r\nNUM=4\r\n");
}

TEST_F(IniFileTest, ValuesComeBackAsCallersExpect) {
    struct Case {
        const char *name;
        QByteArray line;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"blanks at both ends are dropped", "key=  abc  ", "abc"},
        {"blanks around the key are ignored", "  key  =abc", "abc"},
        {"enclosing quotes are dropped", "key=\" abc \"", "abc"},
        {"a lone quote stays", "key=\"abc", "\"abc"},
        {"NUL characters are removed", QByteArray("key=a\0b\0", 8), "ab"},
        {"the first equals sign splits", "key=a=b", "a=b"},
        {"long values are cut to 1023 characters", "key=" + QByteArray(2000, 'x'),
         QString(1023, u'x')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rewrites the whole file, so no case sees another case's keys.
        WriteBytes("[s]\r\n" + c.line + "\r\n");
        EXPECT_EQ(ini.GetIniKey("s", "key"), c.expected);
    }
}

TEST_F(IniFileTest, TextIsStoredInGbk) {
    const QString phrase = Text("出牌非法，快点吧");
    ini.WriteIniKey(Text("聊天"), "1", phrase);
    QStringEncoder gbk("GBK");
    // The expected bytes come from Qt's own GBK encoder, so the header, the line ends and the text
    // are all encoded the same way.
    const QByteArray expected = gbk.encode(Text("[聊天]\r\n1=出牌非法，快点吧\r\n"));
    EXPECT_EQ(Bytes(), expected);
    EXPECT_EQ(ini.GetIniKey(Text("聊天"), "1"), phrase);
}

TEST_F(IniFileTest, EditsKeepEveryOtherLineAsItWas) {
    // A file written by hand: LF line ends, comments, blank lines, no line end at the end.
    const QByteArray original = "; quick phrases\n"
                                "[chat1]\n"
                                "num = 2\n"
                                "\n"
                                "# kept\n"
                                "1=first\n"
                                "[other]\n"
                                "x=1";
    WriteBytes(original);
    // The rewritten num line loses its blanks around the equals sign and takes CR LF; 3=third goes
    // after 1=first, the last key of chat1, and before the next header.
    ini.WriteIniKey("chat1", "num", "3");
    ini.WriteIniKey("chat1", "3", "third");
    // The file's last line had no line end, so appending y to other first ends x=1 with CR LF.
    ini.WriteIniKey("other", "y", "2");
    EXPECT_EQ(Bytes(), "; quick phrases\n"
                       "[chat1]\n"
                       "num=3\r\n"
                       "\n"
                       "# kept\n"
                       "1=first\n"
                       "3=third\r\n"
                       "[other]\n"
                       "x=1\r\n"
                       "y=2\r\n");

    ini.DelIniKey("chat1", "1");
    // Deleting a section removes its header and every line under it, here up to the end of the
    // file.
    ini.DelIniSec("other");
    EXPECT_EQ(Bytes(), "; quick phrases\n"
                       "[chat1]\n"
                       "num=3\r\n"
                       "\n"
                       "# kept\n"
                       "3=third\r\n");
    EXPECT_EQ(ini.GetIniKey("other", "x"), QString());
    EXPECT_EQ(ini.GetIniKey("chat1", "3"), "third");
}

TEST_F(IniFileTest, DeletingWhatIsNotThereLeavesTheFileAlone) {
    const QByteArray original = "[a]\r\nk=1\r\n";
    WriteBytes(original);
    ini.DelIniKey("a", "missing");
    ini.DelIniKey("missing", "k");
    ini.DelIniSec("missing");
    EXPECT_EQ(Bytes(), original);
}

TEST_F(IniFileTest, ReadsFilesFromOtherPrograms) {
    struct Case {
        const char *name;
        QByteArray bytes;
        QString expected; // value of [chat1] num
    };
    // Each file must yield num=2 from the first chat1 section, or an empty value where there is
    // none; comments, stray lines and junk are passed over. The byte arrays built with explicit
    // lengths keep their NUL bytes.
    const std::vector<Case> cases = {
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF[chat1]\nnum=2\n", "2"},
        {"comment lines are no keys", "[chat1]\n;num=9\n#num=8\nnum=2\n", "2"},
        {"first of two equal keys", "[chat1]\nnum=2\nnum=5\n", "2"},
        {"first of two equal sections", "[chat1]\nnum=2\n[chat1]\nnum=5\n", "2"},
        {"header without its bracket", "[chat1\nnum=2\n", "2"},
        {"header with text after the bracket", "[chat1] trailing\r\nnum=2\r\n", "2"},
        {"line without equals sign", "[chat1]\nnum\nnum=2\n", "2"},
        {"a key outside any section", "num=7\n[chat1]\nnum=2\n", "2"},
        {"a line of 100 000 characters", "[chat1]\n" + QByteArray(100000, 'z') + "\nnum=2\n", "2"},
        {"binary junk before the section",
         QByteArray("\x00\xff\xfe[\x81\x00=\x80\r\r\n", 11) + "[chat1]\nnum=2\n", "2"},
        {"junk after the value", QByteArray("[chat1]\nnum=2\n\xff\xfe\x00", 17), "2"},
        {"empty file", "", ""},
        {"only a bracket", "[", ""},
        {"bracket and equals", "[=]\n=\n[]\n==\n", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(c.bytes);
        EXPECT_EQ(ini.GetIniKey("chat1", "num"), c.expected);
        // Writing into such a file keeps it readable.
        ini.WriteIniKey("chat1", "extra", "1");
        EXPECT_EQ(ini.GetIniKey("chat1", "extra"), "1");
    }
}

TEST_F(IniFileTest, AFileWithAByteOrderMarkStaysUtf8) {
    // A file that starts with a byte-order mark is read as UTF-8, and a write keeps both the mark
    // and UTF-8 for the new value.
    WriteBytes("\xEF\xBB\xBF[chat1]\r\n1=" + Text("你好").toUtf8() + "\r\n");
    EXPECT_EQ(ini.GetIniKey("chat1", "1"), Text("你好"));
    ini.WriteIniKey("chat1", "2", Text("再见"));
    EXPECT_EQ(Bytes(), "\xEF\xBB\xBF[chat1]\r\n1=" + Text("你好").toUtf8() +
                           "\r\n2=" + Text("再见").toUtf8() + "\r\n");
}

TEST_F(IniFileTest, AValueStaysOnOneLine) {
    // A line break inside a value becomes blanks, so CR LF gives two spaces, and the write with an
    // empty key leaves no line in the file.
    ini.WriteIniKey("s", "k", "two\r\nlines");
    ini.WriteIniKey("s", "", "no key");
    EXPECT_EQ(Bytes(), "[s]\r\nk=two  lines\r\n");
}

TEST_F(IniFileTest, AWriteIntoAMissingFolderChangesNothing) {
    // The fixture's folder exists but its child folder missing does not, so the write must fail
    // without creating the folder or the file.
    ini.SetIniFile(folder.filePath("missing"), "settings.ini");
    ini.WriteIniKey("s", "k", "v");
    EXPECT_FALSE(Exists());
    EXPECT_EQ(ini.GetIniKey("s", "k"), QString());
}

TEST(JoinPath, DropsSeparatorsAtTheJoin) {
    struct Case {
        const char *name;
        QString folder;
        QString file;
        QString expected;
    };
    // Separators are removed on both sides of the join and backslashes count as separators; the
    // join becomes one slash. Separators inside either part are left alone, and the root folder
    // gives /info.qx.
    const std::vector<Case> cases = {
        {"plain", "/opt/game", "info.qx", "/opt/game/info.qx"},
        {"two trailing and two leading separators", "/opt/game//", "//info.qx",
         "/opt/game/info.qx"},
        {"backslashes as the program's own paths write them", "/opt/game\\\\", "\\\\info.qx",
         "/opt/game/info.qx"},
        {"root folder", "/", "info.qx", "/info.qx"},
        {"inner separators stay", "/opt//game/", "sub/info.qx", "/opt//game/sub/info.qx"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JoinPath(c.folder, c.file), c.expected);
    }
}

} // namespace
} // namespace drovash
