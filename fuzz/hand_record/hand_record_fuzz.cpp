// Loads the hand record of hand 1 from an arbitrary record file, saves what
// it loaded as hand 2 into the same file and loads that back: the lines that
// a file can hold unchanged come back unchanged, and hand 1 is left alone.

#include "protocol/gbk_text.h"
#include "store/hand_record.h"
#include "store/ini_file.h"
#include "support/require.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

using drovash::ScoreLists;
using drovash::fuzz::Require;

// A line a settings file gives back as written: no blanks at the ends, no
// line break or NUL, no enclosing quotes and a GBK code for every character.
bool Storable(const QString &line) {
    if (line == QStringLiteral(" "))
        return true; // an empty line is stored as one blank
    const bool quoted = line.size() >= 2 && (line.front() == u'"' || line.front() == u'\'') &&
                        line.back() == line.front();
    return line == line.trimmed() && !quoted && !line.contains(u'\r') && !line.contains(u'\n') &&
           !line.contains(QChar(0)) && drovash::FromGbk(drovash::ToGbk(line)) == line;
}

void CheckLoaded(const ScoreLists &lists) {
    for (const QStringList &list : lists) {
        Require(list.size() <= 10000);
        for (const QString &line : list)
            Require(!line.isEmpty() && line.size() <= 1023);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static QTemporaryDir folder;
    drovash::classIniFile file;
    file.INIFileName = drovash::HandRecordFile(folder.path());
    {
        QFile out(file.INIFileName);
        Require(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }

    // Lists that were shown before the load, as the score panel's are.
    ScoreLists first;
    first.fill({QStringLiteral("shown before")});
    drovash::LoadHandRecord(file, 1, first);
    CheckLoaded(first);

    // Saving looks every line's key up in the whole section; the score panel
    // never holds more than a few hundred lines, so longer records are only
    // loaded.
    qsizetype lines = 0;
    for (const QStringList &list : first)
        lines += list.size();
    if (lines > 300)
        return 0;

    drovash::SaveHandRecord(file, 2, first);
    ScoreLists second;
    drovash::LoadHandRecord(file, 2, second);
    CheckLoaded(second);
    for (std::size_t i = 0; i < first.size(); ++i) {
        Require(second[i].size() == first[i].size());
        for (qsizetype j = 0; j < first[i].size(); ++j)
            if (Storable(first[i][j]))
                Require(second[i][j] == first[i][j]);
    }

    ScoreLists again;
    again.fill({QStringLiteral("shown before")});
    drovash::LoadHandRecord(file, 1, again);
    Require(again == first);
    return 0;
}
