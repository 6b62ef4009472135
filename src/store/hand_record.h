#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace drovash {

class classIniFile;

// The seven lists of the score panel, one settlement line per entry.
inline constexpr int kScoreLists = 7;
using ScoreLists = std::array<QStringList, kScoreLists>;

// The record file beside the program: "info.qx" in the given folder.
QString HandRecordFile(const QString &folder);

// Saves the lists as the section of hand `hand` (keys "count( i )" and "count( i )( j )").
// Hand 0 is never loaded, so it is not saved either.
void SaveHandRecord(classIniFile &file, int hand, const ScoreLists &lists);

// Replaces the lists with the record of hand `hand`. Hand 0 does nothing. Loading stops at the
// first list whose count is missing or is no decimal number of lines (the lists from there on
// keep their content); a missing or empty line loads as one blank.
void LoadHandRecord(const classIniFile &file, int hand, ScoreLists &lists);

} // namespace drovash
