#include "web/ad_pane_places.h"
#include "web/plugin_web_panes.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace drovash {
namespace {

TEST(AdPanePlaces, PaneOneStandsTwoPixelsInsideBird) {
    const QRect full = AdPanePlace(1, 1.0f, 1.0f);
    EXPECT_EQ(full, QRect(395, 18, 234, 60));
    const QRect small = AdPanePlace(1, 0.78125f, 0.78125f);
    // Two surface pixels inside the scaled frame, at every scale.
    EXPECT_EQ(small.topLeft(), QPoint(307 + 2, 13 + 2));
    EXPECT_LT(small.width(), full.width());
}

TEST(AdPanePlaces, PaneTwoStandsOnTheAdPicture) {
    EXPECT_EQ(AdPanePlace(2, 1.0f, 1.0f), QRect(362, 280, 300, 100));
    EXPECT_EQ(AdPanePlace(2, 0.78125f, 0.78125f).size(), QSize(234, 78));
}

TEST(AdPanePlaces, OtherPanesHaveNoPlace) {
    for (int pane : {-1, 0, 3, 255})
        EXPECT_TRUE(AdPanePlace(pane, 1.0f, 1.0f).isNull()) << pane;
}

// Without the engine plugin the panes stay empty and the table plays on.
TEST(PluginWebPanes, AMissingPluginLeavesThePanesEmpty) {
    QWidget surface;
    PluginWebPanes panes(u"/nonexistent/drovash-webengine.so"_qs,
                         WebPaneSurface{&surface, [](int) { return QRect(); }, {}}, {});
    panes.Navigate(1, u"http://127.0.0.1:1/ad.html"_qs);
    panes.Navigate(2, u"http://127.0.0.1:1/ad.html"_qs);
    EXPECT_FALSE(panes.Loaded());
    EXPECT_TRUE(surface.children().isEmpty());
}

// The engine ends the whole process when its helper program is missing; the
// panes look for it first, stay empty, and the table plays on.
TEST(PluginWebPanes, AMissingBrowserHelperLeavesThePanesEmpty) {
    const QByteArray before = qgetenv("QTWEBENGINEPROCESS_PATH");
    QTemporaryDir dir;
    qputenv("QTWEBENGINEPROCESS_PATH", dir.filePath(u"QtWebEngineProcess"_qs).toLocal8Bit());
    QWidget surface;
    PluginWebPanes panes(QString::fromUtf8(DROVASH_WEBENGINE_PLUGIN),
                         WebPaneSurface{&surface, [](int) { return QRect(); }, {}}, {});
    panes.Navigate(1, u"http://127.0.0.1:1/ad.html"_qs);
    EXPECT_FALSE(panes.Loaded());
    EXPECT_TRUE(surface.children().isEmpty());
    if (before.isEmpty())
        qunsetenv("QTWEBENGINEPROCESS_PATH");
    else
        qputenv("QTWEBENGINEPROCESS_PATH", before);
}

} // namespace
} // namespace drovash
