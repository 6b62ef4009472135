// The two message lines under the table, as a logged-in player sees them on
// each screen: every line whole, descenders and all, and their white ground
// filling the chat box drawn on the bottom strip up to its gold rim.

#include "display/main_form.h"
#include "display/picture_box.h"
#include "support/table_fixture.h"

#include <QImage>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::TableFixture;

// The gold of the chat box's rim against the dark wood inside it, also where
// a small screen's scaled strip blends the thin rim into its neighbours.
bool IsRim(QColor pixel) {
    return pixel.red() > 60 && pixel.red() - pixel.blue() > 30;
}

// Pixels from `from` walking by `step` until the rim; -1 when none within 40.
int GapToRim(const QImage &table, QPoint from, QPoint step) {
    for (int gap = 0; gap < 40; ++gap) {
        const QPoint at = from + step * gap;
        if (!table.rect().contains(at))
            return -1;
        if (IsRim(table.pixelColor(at)))
            return gap;
    }
    return -1;
}

TEST(MessageLines, ShowEachLineWholeAndFillTheChatBox) {
    for (const QSize screen :
         {QSize(1280, 1024), QSize(1366, 768), QSize(1024, 768), QSize(800, 600)}) {
        SCOPED_TRACE(screen.width());
        TableFixture t(QStringLiteral("Quenmere"), false, screen);
        t.table->Start(testing::LaunchLineFor(t.server.Port()));
        t.TickUntil([&] { return t.server.Frames().size() == 1; });
        t.server.Send(testing::AdmittedFrame());
        ASSERT_TRUE(t.TickUntil([&] { return t.table->state.LoginOk; }));
        MainForm &form = t.table->mainForm();
        form.show();
        for (QListWidget *list : form.Sysmsg) {
            ASSERT_EQ(list->count(), 1); // "连接服务器成功！" and the welcome with its "p"
            const QRect row = list->visualItemRect(list->item(0));
            EXPECT_TRUE(list->viewport()->rect().contains(row))
                << list->objectName().toStdString() << " cuts its line";
        }
        // The lists' ground runs to the rim on both sides and at the top.
        const QImage table = form.Pic1->grab().toImage();
        const QRect upper = form.Sysmsg[0]->geometry();
        const QRect lower = form.Sysmsg[1]->geometry();
        const int middle = lower.center().y();
        EXPECT_LE(GapToRim(table, {upper.left() - 1, middle}, {-1, 0}), 1);
        EXPECT_GE(GapToRim(table, {upper.left() - 1, middle}, {-1, 0}), 0);
        EXPECT_LE(GapToRim(table, {upper.right() + 1, middle}, {1, 0}), 1);
        EXPECT_GE(GapToRim(table, {upper.right() + 1, middle}, {1, 0}), 0);
        EXPECT_LE(GapToRim(table, {upper.center().x(), upper.top() - 1}, {0, -1}), 1);
        EXPECT_GE(GapToRim(table, {upper.center().x(), upper.top() - 1}, {0, -1}), 0);
        EXPECT_LE(lower.bottom(), form.Chat->geometry().top()) << "above the input box";
    }
}

} // namespace
} // namespace drovash
