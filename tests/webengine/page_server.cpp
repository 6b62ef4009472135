/*
 * Serves canned HTTP responses on a loopback port picked at start. Page, Redirect and Download
 * store a full response under a path, and Stall marks a path that gets no answer. Each new
 * connection feeds Answer as bytes arrive. Answer waits for the whole request head, reads the path
 * from the request line and writes the stored response or a 404. Every response closes the
 * connection.
 */
#include "page_server.h"

#include <QTcpSocket>

namespace drovash::testing {
namespace {

// Each header passed in must already end in CRLF, since the fixed headers follow it directly.
// Content-Length and Connection: close let the client know where the body ends.
QByteArray Response(const QByteArray &status, const QByteArray &headers, const QByteArray &body) {
    return "HTTP/1.1 " + status + "\r\n" + headers +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" +
           body;
}

} // namespace

PageServer::PageServer() {
    // With no port given, the system picks a free one, which Url reads back.
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
        // Drains every pending connection, since one signal can stand for several.
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, socket] { Answer(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

void PageServer::Page(const QByteArray &path, const QByteArray &html) {
    responses_[path] = Response("200 OK", "Content-Type: text/html; charset=utf-8\r\n", html);
}

void PageServer::Redirect(const QByteArray &path, const QByteArray &location) {
    responses_[path] = Response("302 Found", "Location: " + location + "\r\n", {});
}

void PageServer::Download(const QByteArray &path, const QByteArray &bytes) {
    responses_[path] = Response("200 OK",
                                "Content-Type: application/octet-stream\r\n"
                                "Content-Disposition: attachment; filename=\"setup.bin\"\r\n",
                                bytes);
}

void PageServer::Stall(const QByteArray &path) {
    stalled_.insert(path);
}

QString PageServer::Url(const QByteArray &path) const {
    return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()) +
           QString::fromLatin1(path);
}

// Listens just long enough to learn a free port, then closes it, so a connection there is refused.
QString PageServer::Refused(const QByteArray &path) {
    QTcpServer probe; // a port that was free a moment ago, closed again
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port) + QString::fromLatin1(path);
}

void PageServer::Answer(QTcpSocket *socket) {
    // Peeks rather than reads, so a partial request stays buffered and is looked at again whole on
    // the next readyRead.
    const QByteArray head = socket->peek(socket->bytesAvailable());
    if (!head.contains("\r\n\r\n"))
        return; // the request is not complete yet
    socket->readAll();
    // For "GET /ad HTTP/1.1" the second word is "/ad"; any query string stays part of the path, so
    // it must match a stored path exactly.
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QByteArray path = requestLine.size() > 1 ? requestLine[1] : QByteArray();
    // The socket is left open with no reply, so the client waits until it gives up.
    if (stalled_.contains(path))
        return;
    socket->write(responses_.value(
        path, Response("404 Not Found", "Content-Type: text/html\r\n", "<h1>not here</h1>")));
    // Queued bytes are written before the connection closes; the disconnect then deletes the
    // socket.
    socket->disconnectFromHost();
}

} // namespace drovash::testing
