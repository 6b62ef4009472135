/*
 * Runs the command-line history modes: --replay plays a recorded hand on the table, --chart shows
 * a coins chart of the stored hand headers. After the mode and its file, arguments must be --speed
 * or --shot pairs; anything else fails the parse. Each mode runs the Qt event loop and, with
 * --shot, saves a picture after a settling delay, then exits with 0 if it was saved and 1 if not.
 */
#include "shell/history_commands.h"

#include "display/main_form.h"
#include "history/hand_folder.h"
#include "history_views/coins_chart.h"
#include "shell/replay_session.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace drovash {
namespace {

// Lets the window draw what it was last given before it is photographed.
constexpr int DrawSettleMs = 600;

// The whole screen where there is one (side windows included), else the window.
bool SaveShot(QWidget &window, const QString &path) {
    QPixmap shot;
    // On the xcb platform the whole primary screen is grabbed; elsewhere, or when that grab is
    // empty, only the window is.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        if (QScreen *screen = QGuiApplication::primaryScreen())
            shot = screen->grabWindow(0);
    if (shot.isNull())
        shot = window.grab();
    return shot.save(path);
}

int Replay(const HistoryCommand &command) {
    HandFile hand;
    const QString problem = ReadReplayFile(command.file, hand);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "drovash: %s: %s\n", command.file.toLocal8Bit().constData(),
                     problem.toLocal8Bit().constData());
        QMessageBox::warning(nullptr, QStringLiteral("牌局回放"), problem);
        // Exit code 2 marks an unreadable replay file, apart from the 0 and 1 of a run.
        return 2;
    }
    // The hand's length comes from the last entry's millisecond stamp, e.g. 95400 ms gives 95.4 s;
    // an empty hand counts as 0.
    const double handSeconds = hand.entries.empty() ? 0 : hand.entries.back().ms / 1000.0;
    TableOptions options;
    options.terminate = [] { QApplication::exit(0); };
    ReplaySession session(std::move(hand), std::move(options));
    session.Start();
    QElapsedTimer replaying; // from the table's first frame on
    replaying.start();
    session.SetSpeed(command.speed);
    // Without --shot no Finished handler is set, and the loop ends only through terminate.
    if (!command.shot.isEmpty())
        session.Finished = [&session, &replaying, handSeconds, shot = command.shot] {
            std::printf("replay: a hand of %.1f s played in %.1f s\n", handSeconds,
                        static_cast<double>(replaying.elapsed()) / 1000.0);
            // The timer's context is the session, so the shot is not taken after the session has
            // gone.
            QTimer::singleShot(DrawSettleMs, &session, [&session, shot] {
                const bool saved = SaveShot(session.table().mainForm(), shot);
                std::printf("replay: %s %s\n", saved ? "saved" : "could not save",
                            shot.toLocal8Bit().constData());
                std::fflush(stdout);
                QApplication::exit(saved ? 0 : 1);
            });
        };
    return QApplication::exec();
}

int Chart(const HistoryCommand &command) {
    std::vector<HandHeader> headers;
    // Without a file the default hands folder is read; only the headers are kept.
    for (KeptHeader &kept : ReadHandHeaders(command.file.isEmpty() ? HandsFolder() : command.file))
        headers.push_back(std::move(kept.header));
    CoinsChart chart;
    chart.ShowHands(headers);
    // Closing the chart quits the application with code 0.
    QObject::connect(chart.closeButton, &QPushButton::clicked, qApp, &QApplication::quit);
    chart.show();
    if (!command.shot.isEmpty())
        QTimer::singleShot(DrawSettleMs, &chart, [&chart, shot = command.shot] {
            const bool saved = chart.grab().save(shot);
            std::printf("chart: %s %s\n", saved ? "saved" : "could not save",
                        shot.toLocal8Bit().constData());
            std::fflush(stdout);
            QApplication::exit(saved ? 0 : 1);
        });
    return QApplication::exec();
}

} // namespace

std::optional<HistoryCommand> ParseHistoryCommand(const QStringList &arguments) {
    if (arguments.isEmpty())
        return std::nullopt;
    HistoryCommand command;
    // at is the index of the first option: 1 after a bare --chart, 2 once a file has been taken.
    qsizetype at = 1;
    if (arguments[0] == QLatin1String("--replay")) {
        if (arguments.size() < 2)
            return std::nullopt;
        command.file = arguments[1];
        at = 2;
    } else if (arguments[0] == QLatin1String("--chart")) {
        command.kind = HistoryCommand::Kind::Chart;
        // An argument starting with -- after --chart is an option, so the chart then reads the
        // default folder.
        if (arguments.size() > 1 && !arguments[1].startsWith(QLatin1String("--"))) {
            command.file = arguments[1];
            at = 2;
        }
    } else {
        return std::nullopt;
    }
    for (; at + 1 < arguments.size(); at += 2) {
        const QString &option = arguments[at];
        const QString &value = arguments[at + 1];
        if (option == QLatin1String("--speed")) {
            bool ok = false;
            command.speed = value.toDouble(&ok);
            if (!ok || command.speed <= 0)
                return std::nullopt;
        } else if (option == QLatin1String("--shot")) {
            command.shot = value;
        } else {
            return std::nullopt;
        }
    }
    // A single argument left over, e.g. --shot with no value, fails the parse.
    if (at != arguments.size())
        return std::nullopt;
    return command;
}

int RunHistoryCommand(const HistoryCommand &command) {
    return command.kind == HistoryCommand::Kind::Replay ? Replay(command) : Chart(command);
}

} // namespace drovash
