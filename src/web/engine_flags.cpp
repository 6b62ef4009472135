#include "web/engine_flags.h"

#include <QList>

#include <algorithm>

namespace drovash {
namespace {

constexpr QByteArrayView PanesFlags[] = {
    // Both panes show the operator's pages: one page process serves them both
    // (a second one cost about 10 MB more).
    "--renderer-process-limit=1",
    // The pages are drawn in software: no GPU work for them in the engine.
    "--disable-gpu",
};

QByteArrayView NameOf(QByteArrayView flag) {
    const qsizetype equals = flag.indexOf('=');
    return equals < 0 ? flag : flag.first(equals);
}

} // namespace

QByteArray EngineFlags(const QByteArray &userFlags) {
    QList<QByteArray> flags = userFlags.simplified().split(' ');
    flags.removeAll(QByteArray());
    QList<QByteArray> added;
    for (QByteArrayView flag : PanesFlags) {
        const bool given = std::any_of(flags.cbegin(), flags.cend(), [&](const QByteArray &own) {
            return NameOf(own) == NameOf(flag);
        });
        if (!given)
            added << flag.toByteArray();
    }
    return (flags + added).join(' ');
}

} // namespace drovash
