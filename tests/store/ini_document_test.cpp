/*
 * Tests IniDocument's round trip of parse, edit and serialize. A seeded generator builds thousands
 * of junk files weighted toward the characters the format treats as special. Each file must take a
 * value that still reads back after the document is serialized and parsed again. A second test
 * checks that bytes outside an edited line come back unchanged.
 */
#include "store/ini_document.h"

#include <gtest/gtest.h>

#include <random>

namespace drovash {
namespace {

// Files of random bytes, rich in the characters the format gives meaning to.
QByteArray JunkFile(std::mt19937 &random) {
    static const char kMeaningful[] = {'[', ']', '=', '\r', '\n', ';', '#', '\0', ' ',
                                       '"', 'c', 'h', 'a',  't',  '1', 'n', 'u',  'm'};
    QByteArray bytes;
    const int size = std::uniform_int_distribution(0, 3000)(random);
    for (int i = 0; i < size; ++i) {
        // Two picks in three come from the special characters, so headers, equals signs, line ends
        // and the names chat1 and num form often.
        const int pick = std::uniform_int_distribution(0, 2)(random);
        bytes += pick == 0 ? static_cast<char>(std::uniform_int_distribution(0, 255)(random))
                           : kMeaningful[std::uniform_int_distribution<std::size_t>(
                                 0, sizeof kMeaningful - 1)(random)];
    }
    // One file in four starts with a UTF-8 byte-order mark.
    if (std::uniform_int_distribution(0, 3)(random) == 0) {
        bytes.prepend("\xEF\xBB\xBF");
    }
    return bytes;
}

TEST(IniDocument, AnyFileTakesAnEditThatReadsBack) {
    // The fixed seed gives every run the same files, so a failing round number can be replayed.
    std::mt19937 random(1212);
    for (int round = 0; round < 3000; ++round) {
        IniDocument document = IniDocument::Parse(JunkFile(random));
        // The read before the edit and the removals after it only have to run to completion on any
        // input; their results are not checked.
        document.Value("chat1", "num");
        document.SetValue("chat1", "num", "42");
        EXPECT_EQ(document.Value("chat1", "num"), QString("42"));
        const IniDocument reread = IniDocument::Parse(document.Serialize());
        EXPECT_EQ(reread.Value("chat1", "num"), QString("42")) << "round " << round;
        document.RemoveKey("chat1", "num");
        document.RemoveSection("chat1");
        document.SectionValues("chat1");
    }
}

TEST(IniDocument, UntouchedBytesSurviveAnEdit) {
    const QByteArray original = "\x81\x30junk\n[a]\nk=1\n\xff\xfe\r\n[b]\nz=2";
    IniDocument document = IniDocument::Parse(original);
    EXPECT_EQ(document.Serialize(), original);
    document.SetValue("a", "k", "3");
    // Only the edited line changes, and it takes a CR LF end; its neighbours keep their LF ends
    // and the other bytes stay as they were.
    EXPECT_EQ(document.Serialize(), "\x81\x30junk\n[a]\nk=3\r\n\xff\xfe\r\n[b]\nz=2");
}

} // namespace
} // namespace drovash
