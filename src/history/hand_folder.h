#pragma once
// Where kept hands live and how the folder is kept small: one file per hand
// in $XDG_DATA_HOME/drovash/hands, the oldest removed first once they are
// older than the kept days or together larger than the kept size.

#include "history/hand_file.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace drovash {

QString HandsFolder();

// "20261213-204501-房间1.hand": the deal's local date and time and the room,
// with whatever a file name should not hold replaced.
QString HandFileName(std::int64_t startedMs, const QString &room);

// Writes the hand whole or not at all; returns its path, empty on failure.
QString SaveHand(const QString &folder, const HandFile &hand);

struct KeptFile {
    QString path;
    std::int64_t modifiedMs = 0;
    std::int64_t bytes = 0;
};

struct KeepLimits {
    int days = 90;
    std::int64_t bytes = std::int64_t{200} * 1024 * 1024;
};

// The files to remove, oldest first: all older than the days, then more of
// the oldest until the rest fit the size.
QStringList FilesToPrune(std::vector<KeptFile> files, std::int64_t nowMs, const KeepLimits &limits);

// The limits from "history.ini" in the settings folder ([hands] days=,
// megabytes=); a missing or unreadable value keeps its default.
KeepLimits ReadKeepLimits(const QString &settingsFolder);

// Removes what FilesToPrune chooses among the folder's hand files.
void PruneHands(const QString &folder, std::int64_t nowMs, const KeepLimits &limits);

// The hand files of the folder, oldest name first.
QStringList HandFiles(const QString &folder);

struct KeptHeader {
    QString path;
    HandHeader header;
};
// Every readable header of the folder's hands, reading only each file's front.
std::vector<KeptHeader> ReadHandHeaders(const QString &folder);

} // namespace drovash
