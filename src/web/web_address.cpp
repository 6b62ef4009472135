/*
 * Tests addresses by their text and by parsed URL: a web address must be printable ASCII, parse
 * strictly, and have an http or https scheme and a host.
 */
#include "web/web_address.h"

#include <QUrl>

#include <algorithm>

#include <arpa/inet.h>

namespace drovash {
namespace {

// 127.0.0.0/8, ::1, and 127.0.0.0/8 written as IPv6 (::ffff:127.x.y.z).
bool IsLoopbackAddress(const QString &host) {
    const QByteArray text = host.toLatin1();
    in_addr v4{};
    if (inet_pton(AF_INET, text.constData(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.constData(), &v6) != 1)
        return false;
    if (IN6_IS_ADDR_LOOPBACK(&v6))
        return true;
    // Bytes 12 to 15 of a mapped address hold the IPv4 address, so byte 12 is its first octet.
    return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
}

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
    return IsLoopbackAddress(host);
}

bool IsDesktopLink(const QUrl &url) {
    return IsWebUrl(url) || (url.isValid() && url.scheme() == u"mailto" && !url.path().isEmpty());
}

bool IsWebAddress(const QString &address) {
    return PrintableAscii(address) && IsWebUrl(QUrl(address, QUrl::StrictMode));
}

} // namespace drovash
