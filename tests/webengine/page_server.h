#pragma once
// A small web server on 127.0.0.1 for the panes' tests. Each path answers
// with the whole HTTP response it was given; a stalled path never answers;
// every other path is not found.

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QTcpServer>

namespace drovash::testing {

class PageServer {
public:
    PageServer();

    void Page(const QByteArray &path, const QByteArray &html);
    void Redirect(const QByteArray &path, const QByteArray &location);
    // A file the browser saves rather than shows.
    void Download(const QByteArray &path, const QByteArray &bytes);
    void Stall(const QByteArray &path);

    QString Url(const QByteArray &path) const;
    // An address on this host where nothing listens.
    static QString Refused(const QByteArray &path);

private:
    void Answer(QTcpSocket *socket);

    QTcpServer server_;
    QHash<QByteArray, QByteArray> responses_;
    QSet<QByteArray> stalled_;
};

} // namespace drovash::testing
