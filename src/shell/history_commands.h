#pragma once
// The history's own command lines: `drovash --replay FILE` and
// `drovash --chart [FOLDER]`, each with `--speed S` (the replay's) and
// `--shot PNG` (save the window once it is drawn, and end).

#include <QString>
#include <QStringList>

#include <optional>

namespace drovash {

struct HistoryCommand {
    enum class Kind { Replay, Chart } kind = Kind::Replay;
    QString file; // the hand to replay, or the chart's folder (empty: the kept hands')
    double speed = 1.0;
    QString shot;
};

// The command of these arguments (without the program's name), or nothing
// when they are not one.
std::optional<HistoryCommand> ParseHistoryCommand(const QStringList &arguments);

// Runs it inside the application; returns the exit code. A file that cannot
// be replayed gets a message box saying why and the exit code 2.
int RunHistoryCommand(const HistoryCommand &command);

} // namespace drovash
