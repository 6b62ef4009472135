/*
 * Queues hands and saves them from the event loop. The first Keep into an empty queue schedules
 * one queued Flush, and that Flush writes every hand added before it runs.
 */
#include "history/hand_writer.h"

#include "history/hand_folder.h"

#include <utility>

namespace drovash {

HandWriter::HandWriter(QString folder, QObject *parent)
    : QObject(parent), folder_(std::move(folder)) {}

void HandWriter::Keep(HandFile hand, std::function<void(const QString &)> kept) {
    waiting_.push_back({std::move(hand), std::move(kept)});
    if (waiting_.size() == 1)
        QMetaObject::invokeMethod(this, &HandWriter::Flush, Qt::QueuedConnection);
}

void HandWriter::Flush() {
    // exchange empties the queue before writing, so a Keep made from a callback starts a new batch
    // and schedules its own Flush.
    for (Waiting &waiting : std::exchange(waiting_, {})) {
        const QString path = SaveHand(folder_, waiting.hand);
        if (waiting.kept)
            waiting.kept(path);
    }
}

} // namespace drovash
