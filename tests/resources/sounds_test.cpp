// The build puts every sound where the client looks for it (<build>/common/)
// as a playable 16-bit PCM wave, and the phrase files beside the binaries.

#include <QFile>
#include <QStringDecoder>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Root of the build tree, fixed at compile time; sounds are read below its common directory and
// phrase files below its bin directory.
const QString kBuild = QStringLiteral(DROVASH_BUILD_DIR);

// Holds the format fields from the fmt chunk and the values of the data chunk. samples is filled
// only for 16-bit data and keeps file order, so with two channels the values alternate between
// them.
struct Wave {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<int16_t> samples;
};

// Assembles four bytes little-endian. Each byte goes through uint8_t first, so a byte of 0x80 or
// more does not sign-extend into the upper bits. Bytes 0x2C 0x01 0x00 0x00 give 300. The caller
// keeps at + 3 inside the array.
uint32_t Le32(const QByteArray &b, qsizetype at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
           uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}

// Two-byte little-endian read, built the same way as Le32: bytes 0x10 0x00 give 16.
uint16_t Le16(const QByteArray &b, qsizetype at) {
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

// Walks the RIFF chunks; nullopt for anything that is not a PCM wave whose
// chunks fit the file.
std::optional<Wave> ParseWave(const QByteArray &b) {
    // The size checks come first so that Le32 at offset 4 stays in range. The RIFF size field must
    // equal the file size minus its eight-byte header exactly, so a 44-byte file needs 36 there;
    // one missing or extra trailing byte fails.
    if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE" || Le32(b, 4) != b.size() - 8)
        return std::nullopt;
    Wave w;
    bool haveFormat = false;
    bool haveData = false;
    // Chunks are read while a whole 8-byte header (id and length) still fits; a shorter tail is
    // ignored.
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype length = Le32(b, at + 4);
        const qsizetype body = at + 8;
        // A chunk whose declared body runs past the end rejects the whole file instead of reading
        // a partial body.
        if (body + length > b.size())
            return std::nullopt;
        if (id == "fmt ") {
            // Format tag 1 is plain PCM; 16 bytes are needed to reach the bits-per-sample field at
            // offset 14.
            if (length < 16 || Le16(b, body) != 1)
                return std::nullopt;
            w.channels = Le16(b, body + 2);
            w.rate = int(Le32(b, body + 4));
            w.bits = Le16(b, body + 14);
            haveFormat = true;
        } else if (id == "data" && haveFormat && w.bits == 16) {
            // Only a data chunk seen after fmt and holding 16-bit values is taken; any other data
            // chunk is stepped over. length / 2 drops an odd trailing byte, and a later accepted
            // data chunk replaces the samples of an earlier one.
            w.samples.resize(size_t(length / 2));
            for (size_t i = 0; i < w.samples.size(); ++i)
                w.samples[i] = int16_t(Le16(b, body + qsizetype(2 * i)));
            haveData = true;
        }
        // Chunk bodies are padded to an even length: a 5-byte body starting at 20 puts the next
        // header at 26, not 25.
        at = body + length + (length & 1);
    }
    // A file with only one of the two chunks is rejected.
    if (!haveFormat || !haveData)
        return std::nullopt;
    return w;
}

// The path is relative to <build>/common. A file that cannot be opened and one that cannot be
// parsed both give nullopt, which the tests turn into a failed assertion.
std::optional<Wave> ReadWave(const QString &relative) {
    QFile f(kBuild + QStringLiteral("/common/") + relative);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ParseWave(f.readAll());
}

// Returns the largest absolute sample, or 0 when there are no samples. The int conversion comes
// before abs, so -32768 yields 32768.
int Peak(const Wave &w) {
    int peak = 0;
    for (int16_t s : w.samples)
        peak = std::max(peak, std::abs(int(s)));
    return peak;
}

// Samples divided by channels give frames, and frames divided by rate give seconds: 44100 stereo
// values at 22050 Hz last 1.0 s.
double Seconds(const Wave &w) {
    return double(w.samples.size()) / w.channels / w.rate;
}

// zop/v3zop<seat>0<male><kind>0<take>.wav
QString VoiceFile(int seat, int male, const char *kind, int take) {
    // For seat 2, male 1, kind "04" and take 2 this builds zop/v3zop2010402.wav.
    return QStringLiteral("zop/v3zop") + QString::number(seat) + QLatin1Char('0') +
           QString::number(male) + QLatin1String(kind) + QLatin1Char('0') + QString::number(take) +
           QStringLiteral(".wav");
}

// Two music files, eight effects and 3 seats × 2 genders × 3 kinds × 2 takes = 36 voices, 46 files
// in all. A sound not listed here goes untested.
std::vector<QString> AllSounds() {
    std::vector<QString> all = {QStringLiteral("music/majiang.wav"),
                                QStringLiteral("music/tishi.wav")};
    for (const char *effect :
         {"sys010", "sys020", "sys030", "sys070", "sys080", "sys110", "sys121", "sys150"})
        all.push_back(QStringLiteral("pk/%1.wav").arg(QLatin1String(effect)));
    for (int seat = 1; seat <= 3; ++seat)
        for (int male = 0; male <= 1; ++male)
            for (const char *kind : {"03", "04", "06"})
                for (int take = 1; take <= 2; ++take)
                    all.push_back(VoiceFile(seat, male, kind, take));
    return all;
}

class SoundFiles : public ::testing::TestWithParam<QString> {};

// Each sound needs 16-bit data at 16 kHz or more, lasting over 0.05 s, with a peak from 16384
// (half of full scale) to 32766. Peak takes absolute values, so a sample of -32768 also fails the
// upper bound.
TEST_P(SoundFiles, AreLoudUnclippedPcmWaves) {
    const std::optional<Wave> w = ReadWave(GetParam());
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->bits, 16);
    EXPECT_GE(w->rate, 16000);
    EXPECT_GT(Seconds(*w), 0.05);
    EXPECT_GE(Peak(*w), 16384) << "quieter than -6 dBFS";
    EXPECT_LT(Peak(*w), 32767) << "touches full scale";
}

INSTANTIATE_TEST_SUITE_P(resources, SoundFiles, ::testing::ValuesIn(AllSounds()),
                         [](const auto &info) {
                             // Test names may hold only letters, digits and underscores, so
                             // pk/sys010.wav becomes pk_sys010_wav. replace changes name in place
                             // and returns it, which lets the calls chain.
                             QString name = info.param;
                             return name.replace(QLatin1Char('/'), QLatin1Char('_'))
                                 .replace(QLatin1Char('.'), QLatin1Char('_'))
                                 .toStdString();
                         });

TEST(Sounds, VoicesOfDifferentSpeakersDiffer) {
    // The same line of each of the six seat-and-gender voices is a different recording.
    std::vector<std::vector<int16_t>> takes;
    // Seat is the outer loop, so voice i is seat i / 2 + 1 with male i % 2; these indexes are what
    // a failure message prints.
    for (int seat = 1; seat <= 3; ++seat)
        for (int male = 0; male <= 1; ++male) {
            const std::optional<Wave> w = ReadWave(VoiceFile(seat, male, "03", 1));
            ASSERT_TRUE(w.has_value());
            takes.push_back(w->samples);
        }
    // All 15 pairs of the six recordings are compared as whole sample sequences, so a difference
    // in any single value passes.
    for (size_t i = 0; i < takes.size(); ++i)
        for (size_t j = i + 1; j < takes.size(); ++j)
            EXPECT_NE(takes[i], takes[j]) << i << " and " << j;
}

TEST(Sounds, BackgroundMusicLoopsWithoutAClick) {
    const std::optional<Wave> w = ReadWave(QStringLiteral("music/majiang.wav"));
    ASSERT_TRUE(w.has_value());
    // Mono is required because the step check below treats neighbouring values as one channel;
    // ASSERT stops the test before that check runs.
    ASSERT_EQ(w->channels, 1);
    EXPECT_GE(Seconds(*w), 30.0);
    // The step from the last sample back to the first is no bigger than the
    // steps inside the music.
    int largestStep = 0;
    for (size_t i = 1; i < w->samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(int(w->samples[i]) - int(w->samples[i - 1])));
    // This is the loop seam. With a largest inner jump of 1200, a last sample of 500 and a first
    // sample of -300 give a step of 800 and pass.
    EXPECT_LE(std::abs(int(w->samples.back()) - int(w->samples.front())), largestStep);
}

TEST(Sounds, ParserRejectsDamagedFiles) {
    // The file must parse intact first, so each rejection below comes from the damage alone.
    const std::optional<Wave> good = ReadWave(QStringLiteral("pk/sys020.wav"));
    ASSERT_TRUE(good.has_value());
    QFile f(kBuild + QStringLiteral("/common/pk/sys020.wav"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Dropping one byte breaks the match between the RIFF size field and the file size.
    EXPECT_FALSE(ParseWave(bytes.left(bytes.size() - 1)).has_value()) << "truncated";
    QByteArray notWave = bytes;
    // Offset 8 holds the form type WAVE; overwriting it leaves a RIFF file of another form.
    notWave.replace(8, 4, "AVI ");
    EXPECT_FALSE(ParseWave(notWave).has_value());
    EXPECT_FALSE(ParseWave(QByteArray()).has_value());
}

// crlfOnly starts true and is cleared by any line feed that has no carriage return before it;
// lines holds the non-empty lines after decoding.
struct PhraseFile {
    QString section;
    QStringList lines;
    bool crlfOnly = true;
};

// When the file cannot be opened or decoded, lines stays empty, which the test rejects first.
PhraseFile ReadPhrases(const QString &name) {
    PhraseFile out;
    QFile f(kBuild + QStringLiteral("/bin/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QByteArray bytes = f.readAll();
    // A line feed at offset 0 has no byte before it and counts as bare.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            out.crlfOnly = false;
    // Any byte sequence that is not valid GBK ends the read with empty lines.
    QStringDecoder gbk("GBK");
    const QString text = gbk.decode(bytes);
    if (gbk.hasError())
        return out;
    // SkipEmptyParts drops blank lines and the empty tail after the final CRLF, so [chat1] CRLF
    // num=2 CRLF gives two lines.
    out.lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    return out;
}

// The key is the text before the first '=' and the value is everything after it, both trimmed, so
// an '=' inside a phrase stays. The first matching line wins. A line without '=' is compared
// whole, so the section header never matches a key. A missing key gives a null string, which toInt
// rejects.
QString Value(const QStringList &lines, const QString &key) {
    for (const QString &line : lines)
        if (line.section(QLatin1Char('='), 0, 0).trimmed() == key)
            return line.section(QLatin1Char('='), 1).trimmed();
    return {};
}

class PhraseFiles : public ::testing::TestWithParam<const char *> {};

TEST_P(PhraseFiles, HoldTenOrMoreGbkPhrases) {
    const QString section = QLatin1String(GetParam());
    const PhraseFile file = ReadPhrases(section + QStringLiteral(".txt"));
    ASSERT_FALSE(file.lines.isEmpty());
    EXPECT_TRUE(file.crlfOnly);
    // The first line must be exactly the bracketed section name, for example [chat1].
    EXPECT_EQ(file.lines.first(), QLatin1Char('[') + section + QLatin1Char(']'));
    bool ok = false;
    const int count = Value(file.lines, QStringLiteral("num")).toInt(&ok);
    ASSERT_TRUE(ok);
    EXPECT_GE(count, 10);
    // With num=12 the file must hold 14 lines, so a missing or extra phrase shows up here.
    EXPECT_EQ(file.lines.size(), count + 2) << "section, num and one line per phrase";
    for (int i = 1; i <= count; ++i) {
        const QString phrase = Value(file.lines, QString::number(i));
        EXPECT_FALSE(phrase.isEmpty()) << i;
        // U+4E00 starts the CJK Unified Ideographs block, so each phrase needs at least one
        // character at or above it.
        EXPECT_TRUE(std::any_of(phrase.begin(), phrase.end(),
                                [](QChar c) { return c.unicode() >= 0x4e00; }))
            << "phrase " << i << " has no Chinese";
    }
}

INSTANTIATE_TEST_SUITE_P(resources, PhraseFiles, ::testing::Values("chat1", "chat2"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
