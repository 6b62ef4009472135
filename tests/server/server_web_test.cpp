// The practice table's web pages, as the kelvra-server program serves them.

#include "support/wait.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace drovash::server {
namespace {

// Holds what Fetch reads back from one request: the HTTP status, the Content-Type header, and the
// body as UTF-8 text.
struct Fetched {
    int status = 0;
    QByteArray type;
    QString body;
};

Fetched Fetch(QNetworkAccessManager &web, const QString &address) {
    // The reply is owned here and deleted when Fetch returns, after its fields have been read.
    std::unique_ptr<QNetworkReply> reply(web.get(QNetworkRequest(QUrl(address))));
    // A time-out is recorded as a failure, but the reply is still read, so the status comes back
    // as 0 if nothing arrived.
    EXPECT_TRUE(testing::WaitUntil([&] { return reply->isFinished(); }));
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(),
            QString::fromUtf8(reply->readAll())};
}

TEST(ServerWebPages, ServesTheAdPagesAndTheRulesAndNothingElse) {
    QProcess server;
    // Both listen ports are 0, so the test learns the web address from the line the program
    // prints.
    server.start(KELVRA_SERVER_PATH, {"--listen", "127.0.0.1:0", "--web", "127.0.0.1:0"});
    QByteArray out;
    const QRegularExpression line(u"web pages on (http://127\\.0\\.0\\.1:\\d+)/"_qs);
    QRegularExpressionMatch match;
    ASSERT_TRUE(testing::WaitUntil([&] {
        out += server.readAllStandardOutput();
        match = line.match(QString::fromUtf8(out));
        return match.hasMatch();
    })) << out.toStdString();
    const QString site = match.captured(1);

    QNetworkAccessManager web;
    // Each ad page must come back as UTF-8 HTML with status 200.
    for (const char *path : {"/ad/table.html", "/ad/adzop.php", "/ad/adzop_86.php"}) {
        const Fetched page = Fetch(web, site + QLatin1StringView(path));
        EXPECT_EQ(page.status, 200) << path;
        EXPECT_EQ(page.type, "text/html; charset=utf-8") << path;
        EXPECT_TRUE(page.body.contains(u"<html"_qs)) << path;
    }
    const Fetched rules = Fetch(web, site + u"/rules/kelvra.html"_qs);
    EXPECT_EQ(rules.status, 200);
    for (const QString &topic : {u"叫分"_qs, u"癞子"_qs, u"连对"_qs, u"硬炸弹"_qs, u"底注"_qs})
        EXPECT_TRUE(rules.body.contains(topic)) << topic.toStdString();
    // Paths outside the served pages must give 404, including one that climbs out of /ad with
    // "..".
    EXPECT_EQ(Fetch(web, site + u"/etc/passwd"_qs).status, 404);
    EXPECT_EQ(Fetch(web, site + u"/ad/../rules/kelvra.html.bak"_qs).status, 404);

    server.terminate();
    EXPECT_TRUE(server.waitForFinished(10000));
}

} // namespace
} // namespace drovash::server
