#pragma once
// Writes kept hands after the event that finished them, never inside it:
// the pump's tick hands the hand over and returns, and the file is written
// once the event loop comes round.

#include "history/hand_file.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

namespace drovash {

class HandWriter : public QObject {
public:
    explicit HandWriter(QString folder, QObject *parent = nullptr);

    // `kept` gets the file's path once written (empty when it failed).
    void Keep(HandFile hand, std::function<void(const QString &path)> kept = {});
    // Writes what waits, now: the program is about to end.
    void Flush();

    const QString &Folder() const { return folder_; }

private:
    struct Waiting {
        HandFile hand;
        std::function<void(const QString &)> kept;
    };
    QString folder_;
    std::vector<Waiting> waiting_;
};

} // namespace drovash
