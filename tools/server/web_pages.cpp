/*
 * Serves a fixed set of HTML pages from compiled-in Qt resources over HTTP. The constructor
 * registers the resource bundle and routes each GET path to a handler that reads its page file;
 * Listen binds the server, and Site builds the base address clients use.
 */
#include "server/web_pages.h"

#include <QFile>
#include <QHttpServerResponse>

// Outside any namespace, as Qt's resource registration wants it.
static void RegisterPages() {
    Q_INIT_RESOURCE(pages);
}

namespace drovash::server {
namespace {

// The file is opened anew on each request, so a missing resource gives 404 rather than failing at
// startup.
QHttpServerResponse Page(const QString &resource) {
    QFile file(QStringLiteral(":/pages/") + resource);
    if (!file.open(QIODevice::ReadOnly))
        return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
    return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"), file.readAll());
}

} // namespace

WebPages::WebPages() {
    RegisterPages();
    const struct {
        const char *path;
        const char *resource;
    } pages[] = {
        {kTableAdPath, "table-ad.html"},
        {"/ad/adzop.php", "adzop.html"},
        {"/ad/adzop_86.php", "adzop_86.html"},
        {"/rules/kelvra.html", "rules.html"},
    };
    for (const auto &page : pages) {
        const QString resource = QString::fromLatin1(page.resource);
        // The resource name is captured by value, so each route keeps its own name after the loop
        // ends.
        server_.route(QString::fromLatin1(page.path), QHttpServerRequest::Method::Get,
                      [resource] { return Page(resource); });
    }
}

quint16 WebPages::Listen(const QHostAddress &host, quint16 port) {
    return server_.listen(host, port);
}

QString WebPages::Site(const QHostAddress &host, quint16 port) {
    const QString address = host.protocol() == QAbstractSocket::IPv6Protocol
                                ? '[' + host.toString() + ']'
                                : host.toString();
    return QStringLiteral("http://%1:%2").arg(address).arg(port);
}

} // namespace drovash::server
