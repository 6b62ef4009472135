#include "web/engine_flags.h"

#include <QList>

#include <algorithm>

namespace drovash {
namespace {

constexpr QByteArrayView DisableFeatures = "--disable-features";

// Both panes show the operator's ads: one page process serves them both.
constexpr QByteArrayView PanesFlags[] = {
    "--renderer-process-limit=1",
    "--process-per-site",
};

// Background work an ad never needs.
constexpr QByteArrayView PanesFeaturesOff = "SpareRendererForSitePerProcess";

QByteArrayView NameOf(QByteArrayView flag) {
    const qsizetype equals = flag.indexOf('=');
    return equals < 0 ? flag : flag.first(equals);
}

} // namespace

QByteArray EngineFlags(const QByteArray &userFlags) {
    QList<QByteArray> flags = userFlags.simplified().split(' ');
    flags.removeAll(QByteArray());
    const auto given = [&](QByteArrayView name) {
        return std::any_of(flags.cbegin(), flags.cend(),
                           [&](const QByteArray &flag) { return NameOf(flag) == name; });
    };
    QList<QByteArray> added;
    for (QByteArrayView flag : PanesFlags)
        if (!given(NameOf(flag)))
            added << flag.toByteArray();
    // The engine reads one list of features switched off (the last given):
    // ours join the user's.
    const auto userOff = std::find_if(flags.rbegin(), flags.rend(), [](const QByteArray &flag) {
        return NameOf(flag) == DisableFeatures;
    });
    const QByteArray off = PanesFeaturesOff.toByteArray();
    if (userOff == flags.rend()) {
        added << DisableFeatures.toByteArray() + '=' + off;
    } else {
        QByteArray &list = *userOff;
        if (!list.contains('='))
            list += '=';
        if (!list.mid(list.indexOf('=') + 1).split(',').contains(off))
            list += (list.endsWith('=') ? QByteArray() : QByteArray(",")) + off;
    }
    return (flags + added).join(' ');
}

} // namespace drovash
