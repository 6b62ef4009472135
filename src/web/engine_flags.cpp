#include "web/engine_flags.h"

#include <QList>

#include <algorithm>

namespace drovash {
namespace {

// Both panes show the operator's pages: one page process serves them both
// (a second one cost about 10 MB more). Other flags were measured and left
// out, as they saved nothing: no GPU work and no GPU compositing (the pages
// are drawn in software, X11's GL is not opened), V8's lite mode, the low-end
// device mode (smaller caches and heaps), no spare page process.
constexpr QByteArrayView PanesFlags[] = {
    "--renderer-process-limit=1",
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
