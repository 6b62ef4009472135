// The web panes in the real browser engine, against pages served on
// 127.0.0.1 by the test itself.

#include "page_server.h"
#include "support/wait.h"
#include "web/plugin_web_panes.h"
#include "webengine/ad_pane.h"
#include "webengine/engine_web_panes.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <csignal>

namespace drovash {
namespace {

constexpr int LoadMs = 30000; // the first page also starts the engine

// One profile folder for the whole run: the engine still writes to a
// profile's folder for a while after the panes are gone.
QString DataFolder() {
    static QTemporaryDir folder;
    return folder.path();
}

QRect PlaceOf(int pane) {
    return pane == 1 ? QRect(395, 18, 234, 60) : QRect(362, 280, 300, 100);
}

class EnginePanes : public ::testing::Test {
protected:
    EnginePanes() {
        surface.resize(1024, 768);
        surface.show();
        panes = std::make_unique<EngineWebPanes>(
            WebPaneSurface{&surface, PlaceOf, {}},
            WebPaneSettings{DataFolder(), [this](const QUrl &url) { opened << url; }, false});
    }

    // Navigates a pane and waits until its page is in or has failed.
    AdPane &Load(int pane, const QString &address) {
        panes->Navigate(pane, address);
        AdPane *ad = panes->pane(pane);
        EXPECT_NE(ad, nullptr);
        QSignalSpy settled(ad, &AdPane::Settled);
        EXPECT_TRUE(settled.wait(LoadMs)) << address.toStdString();
        return *ad;
    }

    testing::PageServer server;
    QWidget surface;
    QList<QUrl> opened;
    std::unique_ptr<EngineWebPanes> panes;
};

TEST_F(EnginePanes, ALoadedPageTakesItsPlaceInFront) {
    server.Page("/one", "<p>one</p>");
    server.Page("/two", "<p>two</p>");
    panes->Navigate(1, server.Url("/one"));
    auto *cover = new QWidget(&surface); // made after the pane: in front of it until it loads
    cover->setGeometry(surface.rect());
    cover->show();
    AdPane &one = *panes->pane(1);
    QSignalSpy settled(&one, &AdPane::Settled);
    ASSERT_TRUE(settled.wait(LoadMs));
    EXPECT_TRUE(settled.first().first().toBool());
    EXPECT_TRUE(one.view()->isVisible());
    EXPECT_EQ(one.view()->geometry(), PlaceOf(1));
    EXPECT_EQ(surface.children().last(), one.view()) << "in front of the cover";
    EXPECT_EQ(one.view()->objectName(), u"WebBrowser1"_qs);

    AdPane &two = Load(2, server.Url("/two"));
    EXPECT_TRUE(two.view()->isVisible());
    EXPECT_EQ(two.view()->geometry(), PlaceOf(2));
}

struct FailureCase {
    const char *name;
    std::function<QString(const testing::PageServer &)> address;
};

void PrintTo(const FailureCase &c, std::ostream *os) {
    *os << c.name;
}

class FailedPane : public EnginePanes, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedPane, StaysHiddenEvenWhenALaterPageLoads) {
    server.Page("/good", "<p>good</p>");
    AdPane &pane = Load(1, GetParam().address(server));
    EXPECT_TRUE(pane.Failed());
    EXPECT_FALSE(pane.view()->isVisible());

    Load(1, server.Url("/good"));
    EXPECT_FALSE(pane.view()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedPane,
    ::testing::Values(FailureCase{"NotFound",
                                  [](const testing::PageServer &s) { return s.Url("/missing"); }},
                      FailureCase{"Refused",
                                  [](const testing::PageServer &) {
                                      return testing::PageServer::Refused("/ad.html");
                                  }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EnginePanes, APageThatNeverAnswersStaysHidden) {
    server.Stall("/stall");
    server.Page("/good", "<p>good</p>");
    panes->Navigate(1, server.Url("/stall"));
    Load(2, server.Url("/good"));
    EXPECT_FALSE(panes->pane(1)->view()->isVisible());
    EXPECT_FALSE(panes->pane(1)->Failed());
}

struct RedirectCase {
    const char *name;
    QByteArray location;
};

void PrintTo(const RedirectCase &c, std::ostream *os) {
    *os << c.name;
}

class Redirected : public EnginePanes, public ::testing::WithParamInterface<RedirectCase> {};

TEST_P(Redirected, ToAnythingButTheWebShowsNothing) {
    server.Redirect("/go", GetParam().location);
    AdPane &pane = Load(1, server.Url("/go"));
    EXPECT_FALSE(pane.view()->isVisible());
    EXPECT_NE(pane.view()->url().scheme(), u"file"_qs);
    QString text;
    bool read = false;
    pane.view()->page()->toPlainText([&](const QString &plain) {
        text = plain;
        read = true;
    });
    ASSERT_TRUE(testing::WaitUntil([&] { return read; }, LoadMs));
    EXPECT_FALSE(text.contains(u"root:"_qs)) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, Redirected,
                         ::testing::Values(RedirectCase{"File", "file:///etc/passwd"},
                                           RedirectCase{"JavaScript",
                                                        "javascript:document.title='x'"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The page's own script says when it has seen the pointer: the first moves
// can arrive before the page takes input.
constexpr auto HearsThePointer =
    "<script>document.addEventListener('mousemove', () => document.title = 'ready',"
    " {once: true})</script>";

// The widget that takes the pane's input, with the pointer resting on it
// until the page has seen it move.
QWidget *PointAt(const AdPane &pane) {
    QWidget *input = pane.view()->focusProxy() ? pane.view()->focusProxy() : pane.view();
    const bool seen = testing::WaitUntil(
        [&] {
            QTest::mouseMove(input, input->rect().center() + QPoint(1, 0));
            QTest::mouseMove(input, input->rect().center());
            return pane.view()->title() == u"ready"_qs;
        },
        LoadMs);
    EXPECT_TRUE(seen) << "the page never saw the pointer";
    return input;
}

TEST_F(EnginePanes, ARightClickShowsNoMenu) {
    server.Page("/menu", QByteArray(HearsThePointer) +
                             "<script>document.addEventListener('contextmenu', () =>"
                             " document.title = 'asked')</script><p>ad</p>");
    AdPane &pane = Load(1, server.Url("/menu"));
    ASSERT_TRUE(pane.view()->isVisible());
    QWidget *input = PointAt(pane);
    // On a loaded machine the page can still miss a click; click again until
    // the page has heard one.
    const auto asked = [&] { return pane.view()->title() == u"asked"_qs; };
    for (int click = 0; click < LoadMs / 2000 && !asked(); ++click) {
        QTest::mouseClick(input, Qt::RightButton, {}, input->rect().center());
        testing::WaitUntil(asked, 2000);
    }
    ASSERT_TRUE(asked()) << "the right click reached the page";
    // One more round trip to the page, so a menu it asked for has arrived.
    bool answered = false;
    pane.view()->page()->runJavaScript(u"1"_qs, [&](const QVariant &) { answered = true; });
    ASSERT_TRUE(testing::WaitUntil([&] { return answered; }, LoadMs));
    for (QWidget *window : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QMenu *>(window) && window->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(EnginePanes, OnlyAWindowTheUserAsksForOpensInTheBrowser) {
    // The page tries to open windows by itself, over and over, then says so.
    server.Page("/loop", "<script>let n = 0; const t = setInterval(() => {"
                         " window.open('http://127.0.0.1:1/pop'); if (++n == 20) {"
                         " clearInterval(t); document.title = 'tried'; } }, 5);</script>");
    AdPane &loop = Load(1, server.Url("/loop"));
    QSignalSpy tried(loop.view(), &QWebEngineView::titleChanged);
    if (loop.view()->title() != u"tried"_qs) {
        ASSERT_TRUE(tried.wait(LoadMs));
    }
    EXPECT_TRUE(opened.isEmpty());

    server.Page("/link", QByteArray(HearsThePointer) +
                             "<a href='/target' target='_blank' style='display:block;"
                             "position:fixed;inset:0'>more</a>");
    AdPane &link = Load(2, server.Url("/link"));
    QWidget *input = PointAt(link);
    // On a loaded machine the page can still miss a first click; click again
    // until the window is asked for.
    for (int click = 0; click < LoadMs / 2000 && opened.isEmpty(); ++click) {
        QTest::mouseClick(input, Qt::LeftButton, {}, input->rect().center());
        testing::WaitUntil([&] { return !opened.isEmpty(); }, 2000);
    }
    ASSERT_FALSE(opened.isEmpty());
    for (const QUrl &url : opened)
        EXPECT_EQ(url, QUrl(server.Url("/target")));
}

struct LinkCase {
    const char *name;
    std::function<QByteArray(testing::PageServer &)> href;
    const char *desktop; // what the desktop's handler is given, or null
};

void PrintTo(const LinkCase &c, std::ostream *os) {
    *os << c.name;
}

class LinkAway : public EnginePanes, public ::testing::WithParamInterface<LinkCase> {};

// Where a click inside the pane leads never hides it: the table's next page
// shows in it.
TEST_P(LinkAway, NeverHidesThePane) {
    const LinkCase &c = GetParam();
    server.Page("/ad", QByteArray(HearsThePointer) + "<a href=\"" + c.href(server) +
                           "\" onclick=\"document.title='clicked'\" style='display:block;"
                           "position:fixed;inset:0'>away</a>");
    server.Page("/next", "<p>next</p>");
    AdPane &pane = Load(1, server.Url("/ad"));
    ASSERT_TRUE(pane.view()->isVisible());
    QWidget *input = PointAt(pane);
    QSignalSpy finished(pane.view(), &QWebEngineView::loadFinished);
    for (int click = 0; click < LoadMs / 2000 && pane.view()->title() != u"clicked"_qs; ++click) {
        QTest::mouseClick(input, Qt::LeftButton, {}, input->rect().center());
        testing::WaitUntil([&] { return pane.view()->title() == u"clicked"_qs; }, 2000);
    }
    ASSERT_EQ(pane.view()->title(), u"clicked"_qs);
    if (c.desktop) {
        ASSERT_TRUE(testing::WaitUntil([&] { return !opened.isEmpty(); }, LoadMs));
        EXPECT_EQ(opened, QList<QUrl>{QUrl(QString::fromLatin1(c.desktop))});
    } else {
        // The page's own load of the link ends, in failure.
        ASSERT_TRUE(testing::WaitUntil([&] { return !finished.isEmpty(); }, LoadMs));
        EXPECT_TRUE(opened.isEmpty());
    }
    EXPECT_FALSE(pane.Failed());
    // The page's own way may still be winding up and cut the table's load
    // short; the table's next address then shows at its next load.
    const QUrl next(server.Url("/next"));
    for (int load = 0; load < 5 && pane.view()->url() != next; ++load)
        Load(1, next.toString());
    EXPECT_TRUE(pane.view()->isVisible());
    EXPECT_FALSE(pane.Failed());
    EXPECT_EQ(pane.view()->url(), next);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkAway,
    ::testing::Values(LinkCase{"MailAddress",
                               [](testing::PageServer &) {
                                   return QByteArray("mailto:ads@example.com");
                               },
                               "mailto:ads@example.com"},
                      LinkCase{"Download",
                               [](testing::PageServer &s) {
                                   s.Download("/setup.bin", QByteArray(4096, 'x'));
                                   return s.Url("/setup.bin").toLatin1();
                               },
                               nullptr},
                      LinkCase{"DeadLink",
                               [](testing::PageServer &) {
                                   return testing::PageServer::Refused("/gone").toLatin1();
                               },
                               nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EnginePanes, APageWhoseProcessDiesHidesThePaneAndTheTablePlaysOn) {
    server.Page("/ad", "<p>ad</p>");
    AdPane &pane = Load(1, server.Url("/ad"));
    ASSERT_TRUE(pane.view()->isVisible());
    QWebEnginePage *page = pane.view()->page();
    QSignalSpy died(page, &QWebEnginePage::renderProcessTerminated);
    const qint64 pid = page->renderProcessPid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
    ASSERT_TRUE(died.wait(LoadMs));
    EXPECT_FALSE(pane.view()->isVisible());
    EXPECT_TRUE(pane.Failed());
    Load(1, server.Url("/ad"));
    EXPECT_FALSE(pane.view()->isVisible()) << "hidden for the run";
}

TEST_F(EnginePanes, APaneThatShowsLateOrReloadsStaysBehindTheCards) {
    auto *cloth = new QWidget(&surface);
    cloth->setGeometry(surface.rect());
    cloth->show();
    auto *hand = new QWidget(&surface);
    auto *played = new QWidget(&surface);
    for (QWidget *card : {hand, played}) {
        card->setGeometry(PlaceOf(2).adjusted(20, 20, -20, -20));
        card->show();
    }
    panes = std::make_unique<EngineWebPanes>(WebPaneSurface{&surface, PlaceOf, {hand, played}},
                                             WebPaneSettings{DataFolder(), {}, false});
    auto behind = [&](QWidget *back, QWidget *front) {
        const QObjectList order = surface.children();
        return order.indexOf(back) < order.indexOf(front);
    };
    server.Page("/ad", "<p>ad</p>");
    AdPane &pane = Load(2, server.Url("/ad"));
    ASSERT_TRUE(pane.view()->isVisible());
    EXPECT_TRUE(behind(cloth, pane.view())) << "in front of the table's pictures";
    EXPECT_TRUE(behind(pane.view(), hand));
    EXPECT_TRUE(behind(pane.view(), played));

    // The cards move to the front as they are dealt and played; the page
    // then reloads.
    played->raise();
    hand->raise();
    QSignalSpy reloaded(pane.view(), &QWebEngineView::loadFinished);
    pane.view()->reload();
    ASSERT_TRUE(reloaded.wait(LoadMs));
    EXPECT_TRUE(pane.view()->isVisible());
    EXPECT_TRUE(behind(pane.view(), hand));
    EXPECT_TRUE(behind(pane.view(), played));
}

TEST_F(EnginePanes, AReadyPlayersMiddlePaneShowsBehindEveryPieceOfTheTable) {
    server.Page("/two", "<p>two</p>");
    panes->ShowAtBack(2); // no page yet: nothing to show
    EXPECT_TRUE(surface.findChildren<QWebEngineView *>().isEmpty());
    AdPane &two = Load(2, server.Url("/two"));
    auto *card = new QWidget(&surface); // a card put on the table after the page came in
    card->setGeometry(PlaceOf(2));
    card->show();
    two.view()->hide();
    two.view()->raise();
    panes->ShowAtBack(2);
    EXPECT_TRUE(two.view()->isVisible());
    EXPECT_EQ(surface.children().first(), two.view()) << "behind everything on the surface";
}

TEST_F(EnginePanes, AddressesThatAreNotWebPagesMakeNoPane) {
    for (const QString &address :
         {u"file:///etc/passwd"_qs, u"javascript:alert(1)"_qs, u"http://a.example/\x01"_qs})
        panes->Navigate(1, address);
    panes->Navigate(3, server.Url("/good"));
    EXPECT_EQ(panes->pane(1), nullptr);
    EXPECT_TRUE(surface.findChildren<QWebEngineView *>().isEmpty());
}

// The client loads the engine from its plugin at the first page.
TEST(EnginePlugin, MakesPanesThatShowThePage) {
    testing::PageServer server;
    server.Page("/ad", "<p>ad</p>");
    QWidget surface;
    surface.resize(1024, 768);
    surface.show();
    PluginWebPanes panes(QString::fromUtf8(DROVASH_WEBENGINE_PLUGIN),
                         WebPaneSurface{&surface, PlaceOf, {}},
                         WebPaneSettings{DataFolder(), {}, false});
    panes.Navigate(2, server.Url("/ad"));
    ASSERT_TRUE(panes.Loaded());
    EXPECT_TRUE(testing::WaitUntil(
        [&] {
            const auto views = surface.findChildren<QWebEngineView *>();
            return views.size() == 1 && views[0]->isVisible();
        },
        LoadMs));
}

// As root the engine runs without its sandbox: only the practice table's
// own pages on this machine are shown, and a page from the network never
// starts the engine.
TEST(EnginePlugin, WithoutTheSandboxShowsOnlyThisMachinesPages) {
    testing::PageServer server;
    server.Page("/ad", "<p>ad</p>");
    QWidget surface;
    surface.resize(1024, 768);
    surface.show();
    PluginWebPanes panes(QString::fromUtf8(DROVASH_WEBENGINE_PLUGIN),
                         WebPaneSurface{&surface, PlaceOf, {}},
                         WebPaneSettings{DataFolder(), {}, /*withoutSandbox=*/true});
    for (const QString &address :
         {u"http://192.0.2.7/ad"_qs, u"https://ads.example/ad"_qs, u"http://127.0.0.1.example/"_qs})
        panes.Navigate(1, address);
    EXPECT_FALSE(panes.Loaded());
    panes.Navigate(2, server.Url("/ad"));
    ASSERT_TRUE(panes.Loaded());
    EXPECT_TRUE(testing::WaitUntil(
        [&] {
            const auto views = surface.findChildren<QWebEngineView *>();
            return views.size() == 1 && views[0]->isVisible();
        },
        LoadMs));
    EXPECT_EQ(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), "1");
}

} // namespace
} // namespace drovash
