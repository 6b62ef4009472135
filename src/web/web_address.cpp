#include "web/web_address.h"

#include <QHostAddress>
#include <QUrl>

#include <algorithm>

namespace drovash {
namespace {

bool PrintableAscii(const QString &text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7F; });
}

} // namespace

bool IsWebUrl(const QUrl &url) {
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == u"http" || scheme == u"https"); // QUrl keeps schemes in lower case
}

bool IsLoopbackUrl(const QUrl &url) {
    if (!IsWebUrl(url))
        return false;
    const QString host = url.host();
    if (host == u"localhost")
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool IsDesktopLink(const QUrl &url) {
    return IsWebUrl(url) || (url.isValid() && url.scheme() == u"mailto" && !url.path().isEmpty());
}

bool IsWebAddress(const QString &address) {
    return PrintableAscii(address) && IsWebUrl(QUrl(address, QUrl::StrictMode));
}

} // namespace drovash
