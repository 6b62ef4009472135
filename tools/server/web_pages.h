#pragma once
// The practice table's web site on Qt HTTP Server: the first ad pane's page
// (its address goes out in the login reply), the operator's two ad pages for
// the second pane and the rules page. Every other path is not found.

#include <QHostAddress>
#include <QHttpServer>
#include <QString>

namespace drovash::server {

inline constexpr auto kTableAdPath = "/ad/table.html";

class WebPages {
public:
    WebPages();

    // The port it listens on, or 0 when it cannot listen there.
    quint16 Listen(const QHostAddress &host, quint16 port);

    // "http://host:port": the operator's site as the client's setting takes it.
    static QString Site(const QHostAddress &host, quint16 port);

private:
    QHttpServer server_;
};

} // namespace drovash::server
